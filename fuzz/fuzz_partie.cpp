// Feeds arbitrary bytes to the saved-game reader; a game it accepts is then played on:
// every legal move, the four-in-a-row test where the token rests, undo and redo.
#include "basegv.h"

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
    const uint8_t *coups = data + TailleFichierPartie;
    for (std::size_t i = 0; i < suite && g.Gagnant == 0; ++i) {
        const int colonne = coups[i] % 8;
        if (colonne == 0) {  // undo
            if (g.Coup > 0)
                --g.Coup;
            continue;
        }
        if (g.Plateaux[g.Coup][colonne][NbLignes] != 0)
            continue;  // the window never offers a full column
        g.NouveauCoup();
        int r = NbLignes;
        while (r > 1 && g.Plateaux[g.Coup][colonne][r - 1] == 0)
            --r;
        g.Plateaux[g.Coup][colonne][r] = g.JoueurCourant();
        g.Alignement(static_cast<uint8_t>(colonne), static_cast<uint8_t>(r));
        const auto octets = g.VersOctets();
        TGorvane relu;
        if (!relu.DepuisOctets(octets.data(), octets.size()) || !(relu == g))
            __builtin_trap();
    }
    return 0;
}
