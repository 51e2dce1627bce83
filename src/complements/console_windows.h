// console_windows: a program of Windows' desktop subsystem has no console of its own. Started
// from one (cmd, PowerShell) with nothing redirected, it writes its standard output and errors
// there, as on Linux a program writes to the terminal it was started from.
#ifndef GRV_COMPLEMENTS_CONSOLE_WINDOWS_H
#define GRV_COMPLEMENTS_CONSOLE_WINDOWS_H

// Attaches stdout and stderr that lead nowhere to the parent process's console, whose code
// page is UTF-8 until the program ends; leaves redirected streams as they are. Call first.
void RattacherConsoleParente();

#endif
