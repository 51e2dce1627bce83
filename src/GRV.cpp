// The program's main block.
#include "forms/demarrage.h"

#ifdef _WIN32
#include "complements/console_windows.h"
#endif

// Runs the Windows console step first, then returns LancerGorvane's result as exit code.
int main(int argc, char **argv)
{
#ifdef _WIN32
    RattacherConsoleParente();
#endif
    return LancerGorvane(argc, argv);
}
