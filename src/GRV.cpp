// The program: the application, the main window, then the colour dialog, and the message loop.
#include "application.h"
#include "couleurs_f.h"
#include "main_f.h"

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.Title = TitreProgramme;
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(IdBureau);
    application.CreateForm<TFormMain>();
    application.CreateForm<TFormCouleurs>();
    return application.Run();
}
