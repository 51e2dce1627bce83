// Where the settings file lies on Linux and the like.
#include "desktop/parametres.h"

#include "desktop/identite.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString CheminParametres(const QString &nom, const QString &dossierProgramme)
{
    const QString aCote = QDir(dossierProgramme).filePath(nom);
    // A file put there (a portable copy, a shared install whose administrator handed it to
    // the users) is the one. None is made under /usr, which belongs to the package manager,
    // even when the user (root) could write there.
    const bool installe =
        (QFileInfo(dossierProgramme).canonicalFilePath() + QLatin1Char('/')).startsWith(QLatin1String("/usr/"));
    if (QFileInfo::exists(aCote) || (!installe && QFileInfo(dossierProgramme).isWritable()))
        return aCote;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
        IdentiteGorvane().DossierConfiguration + QLatin1Char('/') + nom;
}
