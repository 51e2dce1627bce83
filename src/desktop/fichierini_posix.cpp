#include "desktop/fichierini.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString CheminParametres(const QString &programme, const QString &nom, const QString &dossier)
{
    const QFileInfo fichierProgramme(programme);
    const QString aCote = fichierProgramme.absoluteDir().filePath(nom);
    // A file put there (a portable copy, a shared install whose administrator handed it to
    // the users) is the one. None is made under /usr, which belongs to the package manager,
    // even when the user (root) could write there.
    const bool installe = fichierProgramme.canonicalFilePath().startsWith(QLatin1String("/usr/"));
    if (QFileInfo::exists(aCote) || (!installe && QFileInfo(fichierProgramme.absolutePath()).isWritable()))
        return aCote;
    const QString utilisateur =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + dossier;
    QDir().mkpath(utilisateur);
    return utilisateur + QLatin1Char('/') + nom;
}
