#include "complements/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

void InstallerTraductions(QCoreApplication &application)
{
    // Ours is installed last, so that it wins.
    const auto traduire = [&application](const QString &nom, const QString &dossier) {
        auto traducteur = std::make_unique<QTranslator>();
        if (!traducteur->load(nom, dossier))
            return;
        traducteur->setParent(&application);
        QCoreApplication::installTranslator(traducteur.release());
    };
    traduire(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    traduire(QStringLiteral("grv_fr"), QStringLiteral(":/i18n"));
}
