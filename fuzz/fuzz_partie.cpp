// Feeds arbitrary bytes to the saved-game reader; a game it accepts is then played on, the
// bytes after the first 1822 choosing each step: a move in any playable column, undo or redo.
#include "model/basegv.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    TGorvane g;
    if (!g.DepuisOctets(data, size))
        return 0;
    // What the window reads from a loaded game must stay in its tables.
    if (g.Coup > NbCoupsMax || g.CoupMax > NbCoupsMax || g.Gagnant > 2)
        __builtin_trap();
    const std::size_t suite = size > TailleFichierPartie ? size - TailleFichierPartie : 0;
    const uint8_t *pas = data + TailleFichierPartie;
    for (std::size_t i = 0; i < suite; ++i) {
        const int choix = pas[i] % 9;
        if (choix == 0) {  // undo, as the window asks for it
            g.Defaire();
        } else if (choix == 8) {  // redo
            g.Refaire();
        } else if (g.ColonneJouable(choix)) {  // the window offers no other column
            g.JouerCoup(choix);
        }
        if (g.Coup > NbCoupsMax || g.CoupMax > NbCoupsMax || g.Gagnant > 2)
            __builtin_trap();
        const auto octets = g.VersOctets();
        TGorvane relu;
        if (!relu.DepuisOctets(octets.data(), octets.size()) || !(relu == g))
            __builtin_trap();
    }
    return 0;
}
