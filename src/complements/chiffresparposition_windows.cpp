// The main row's keys as Windows names them: set 1 scan codes, 2 to 10 for the keys 1 to 9 and
// 11 for 0, whatever the layout.
#include "complements/chiffresparposition.h"

#include <windows.h>

const quint32 CodeTouche1 = 2;

QString CaractereDuChiffre(int chiffre)
{
    if (chiffre < 1 || chiffre > 9)
        return {};
    // The layout of the thread that runs the window, asked at each call: the user may switch.
    const HKL disposition = ::GetKeyboardLayout(0);
    const UINT code = CodeTouche1 + static_cast<UINT>(chiffre - 1);
    const UINT touche = ::MapVirtualKeyExW(code, MAPVK_VSC_TO_VK, disposition);
    if (touche == 0)
        return {};
    // No modifier down: what the key types alone. Flag 4 leaves a dead key's state alone,
    // where Windows knows it.
    const BYTE clavier[256] = {};
    wchar_t texte[8] = {};
    const int n = ::ToUnicodeEx(touche, code, clavier, texte, 8, 4, disposition);
    return n > 0 ? QString::fromWCharArray(texte, n) : QString();
}
