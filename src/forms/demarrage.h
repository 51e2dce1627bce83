// The game's start-up.
#ifndef GRV_FORMS_DEMARRAGE_H
#define GRV_FORMS_DEMARRAGE_H

#include <QByteArrayList>
#include <QString>

class TAssociation;
class TFichierIni;
class TFormMain;
class TModales;

// Start-up's colours: read from the settings file, put in use by the window and written back.
// A failure to write goes to the failure handler; the colours stay in use.
void DemarrerCouleurs(TFormMain &fenetre, const TFichierIni &fichier);

// Start-up's work on the window before it shows: the file type registered for this program
// file (a failure told in a box), the window's create step with the program's arguments,
// and the desktop's cache tools started once the window has been painted.
void DemarrerFenetre(TFormMain &fenetre, TModales &modales, TAssociation &association,
                     const QByteArrayList &parametres);

// The program: the terminal's options, the application with its catalogues, the settings
// file and the file-type registration handed to the main window, the colours applied, and
// the message loop.
int LancerGorvane(int argc, char **argv);

#endif
