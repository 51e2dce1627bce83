// The program: the application, the main window, then the colour dialog, and the message loop.
#include "application.h"
#include "main_f.h"

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    application.Title = TitreProgramme;
    application.CreateForm<TFormMain>();
    return application.Run();
}
