// Boards drawn as pictures in tests: six strings, top row (6) first, one character
// per column: '.' empty, '1' or '2' a token.
#ifndef GRV_TESTS_PLATEAU_ASCII_H
#define GRV_TESTS_PLATEAU_ASCII_H

#include "model/basegv.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

inline TPlateau plateauDepuis(const std::vector<std::string> &lignes)
{
    if (lignes.size() != NbLignes)
        throw std::invalid_argument("a board has six rows");
    TPlateau p;
    for (int r = 1; r <= NbLignes; ++r) {
        const std::string &ligne = lignes[NbLignes - r];
        if (ligne.size() != NbColonnes)
            throw std::invalid_argument("a row has seven cells: " + ligne);
        for (int c = 1; c <= NbColonnes; ++c)
            p[c][r] = ligne[c - 1] == '.' ? 0 : static_cast<uint8_t>(ligne[c - 1] - '0');
    }
    return p;
}

// Plays the moves as the window would once each token has come to rest. Stops at a win.
inline TGorvane partieJouee(std::initializer_list<int> colonnes, TGorvane g = {})
{
    for (int c : colonnes) {
        if (g.Gagnant != 0)
            break;
        g.JouerCoup(c);
    }
    return g;
}

#endif
