// parametres: where the settings file lies, on each platform. On QtCore alone, shared by the
// game and its thumbnailer, which find the same colours.
#ifndef GRV_DESKTOP_PARAMETRES_H
#define GRV_DESKTOP_PARAMETRES_H

#include <QString>

// Path of the settings file named nom for the program in dossierProgramme: beside it when it is
// there already, or when that folder can take it outside /usr, as in a portable copy or a build
// tree; otherwise, as for a program installed in a system folder, in the user's configuration
// folder ($XDG_CONFIG_HOME; on Windows, where no folder is the package manager's, the
// application data folder). Makes nothing: the folder may be missing.
QString CheminParametres(const QString &nom, const QString &dossierProgramme);

#endif
