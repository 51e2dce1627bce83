// The game's names, its identity on the desktop, and its start-up.
#ifndef GRV_FORMS_GORVANE_H
#define GRV_FORMS_GORVANE_H

#include "desktop/identite.h"

#include <QString>
#include <functional>

class QApplication;
class TFichierIni;
class TFormMain;

inline const QString TitreProgramme = QStringLiteral("Zorvel's Gorvane");

const TIdentite &IdentiteGorvane();

// Path of the settings file named nom: beside the program when it is there already, or when
// the program's folder can take it outside /usr, as in a portable copy or a build tree;
// otherwise, as for a program installed in a system folder, in the user's configuration folder.
QString CheminParametres(const QString &nom);

// Start-up's colours: read from the settings file, put in use by the window and written back.
// A failure to write goes to the failure handler; the colours stay in use.
void DemarrerCouleurs(TFormMain &fenetre, const TFichierIni &fichier);

// The program: the terminal's options, the application with its catalogues, the settings
// file and the file-type registration handed to the main window, the colours applied, and
// the message loop. avantBoucle, when given, sees the application just before the window shows.
int LancerGorvane(int argc, char **argv, const std::function<void(QApplication &)> &avantBoucle = {});

#endif
