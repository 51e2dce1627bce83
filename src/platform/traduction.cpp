#include "platform/traduction.h"

#include <cstring>

namespace {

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

}  // namespace

QString TComplementFrancais::translate(const char *contexte, const char *source, const char *precision, int) const
{
    for (const TTexte &texte : Textes)
        if (egaux(contexte, texte.Contexte) && egaux(source, texte.Source) &&
            (!texte.Precision || egaux(precision, texte.Precision)))
            return QString::fromUtf8(texte.Traduction);
    return {};
}
