// The game's names, its identity on the desktop, and its start-up.
#ifndef GRV_FORMS_GORVANE_H
#define GRV_FORMS_GORVANE_H

#include "desktop/programme.h"

#include <QString>
#include <functional>

class QApplication;
class TFichierIni;
class TFormMain;

inline const QString TitreProgramme = QStringLiteral("Zorvel's Gorvane");

// Start-up's colours: read from the settings file, put in use by the window and written back.
// A failure to write goes to the failure handler; the colours stay in use.
void DemarrerCouleurs(TFormMain &fenetre, const TFichierIni &fichier);

// The program: the terminal's options, the application with its catalogues, the settings
// file and the file-type registration handed to the main window, the colours applied, and
// the message loop. avantBoucle, when given, sees the application just before the window shows.
int LancerGorvane(int argc, char **argv, const std::function<void(QApplication &)> &avantBoucle = {});

#endif
