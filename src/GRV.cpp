// The program: the terminal's options, the application, the main window, then the colour
// dialog, and the message loop.
#include "application.h"
#include "couleurs_f.h"
#include "lignecommande.h"
#include "main_f.h"

#include <iostream>

int main(int argc, char **argv)
{
    // Before the application: --help and --version need no display and leave no trace.
    const TLigneCommande ligne = LireLigneCommande(argc, argv, std::cout);
    if (ligne.CodeSortie)
        return *ligne.CodeSortie;
    // After "--" nothing is an option, Qt's own (-style, -reverse...) included: Qt sees none
    // of those arguments, and the game gets them as they stand.
    int argcQt = ligne.PremierArgument == 1 ? argc : 1;
    TApplication application(argcQt, argv);
    if (ligne.PremierArgument != 1) {
        application.Parametres = {application.Parametres.value(0)};
        for (int i = ligne.PremierArgument; i < argc; ++i)
            application.Parametres << QString::fromLocal8Bit(argv[i]);
    }
    application.Title = TitreProgramme;
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(IdBureau);
    application.CreateForm<TFormMain>();
    application.CreateForm<TFormCouleurs>();
    return application.Run();
}
