#include "complements/console_windows.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <io.h>

#include <windows.h>

namespace {

UINT pageOrigine = 0;

// A stream redirected to a file or a pipe. One that leads nowhere, or to a console (a handle
// of the parent's that Windows may hand down as it is), is not.
bool redirige(DWORD flux)
{
    const HANDLE h = ::GetStdHandle(flux);
    if (h == nullptr || h == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = ::GetFileType(h);
    return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

}  // namespace

void RattacherConsoleParente()
{
    const bool sortie = redirige(STD_OUTPUT_HANDLE);
    const bool erreurs = redirige(STD_ERROR_HANDLE);
    if (sortie && erreurs)
        return;
    // The parent's console, unless the program is in one already.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::GetLastError() != ERROR_ACCESS_DENIED)
        return;
    // In binary mode: the C runtime's text mode would read the bytes in the ANSI code page,
    // and the console ends a line at '\n' by itself. Buffered: a character's UTF-8 bytes
    // reach the console in one write, not byte by byte.
    for (auto [relie, flux] : {std::pair{sortie, stdout}, std::pair{erreurs, stderr}})
        if (!relie && std::freopen("CONOUT$", "w", flux)) {
            ::_setmode(::_fileno(flux), _O_BINARY);
            std::setvbuf(flux, nullptr, _IOFBF, BUFSIZ);
        }
    // The texts are UTF-8; the console's own code page is given back to it at the end, for
    // the programs the user starts next from it.
    pageOrigine = ::GetConsoleOutputCP();
    ::SetConsoleOutputCP(CP_UTF8);
    std::atexit([] { ::SetConsoleOutputCP(pageOrigine); });
}
