#include "complements/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace {

// The French for the few texts of Qt's file dialog that Qt's own catalogue leaves in English.
// Installed after Qt's catalogue, so that its answers win; it answers nothing else.
class TComplementFrancais : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *contexte, const char *source, const char *precision = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

struct TTexte {
    const char *Contexte;
    const char *Source;
    const char *Precision;  // Qt's disambiguation, or nullptr for any (as a catalogue falls back)
    const char *Traduction;
};

// The wording is the one Qt's catalogue gives the same words elsewhere in the file dialog.
constexpr TTexte Textes[] = {
    {"QAbstractFileIconProvider", "Folder", "All other platforms", "Dossier"},
    {"QAbstractFileIconProvider", "Drive", nullptr, "Disque"},
    {"QAbstractFileIconProvider", "Shortcut", nullptr, "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", nullptr, "Inconnu"},
};

bool egaux(const char *a, const char *b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

QString TComplementFrancais::translate(const char *contexte, const char *source, const char *precision, int) const
{
    for (const TTexte &texte : Textes)
        if (egaux(contexte, texte.Contexte) && egaux(source, texte.Source) &&
            (!texte.Precision || egaux(precision, texte.Precision)))
            return QString::fromUtf8(texte.Traduction);
    return {};
}

}  // namespace

void InstallerTraductions(QCoreApplication &application)
{
    auto qt = std::make_unique<QTranslator>(&application);
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    // Ours is installed last, so that it wins.
    QCoreApplication::installTranslator(new TComplementFrancais(&application));
}
