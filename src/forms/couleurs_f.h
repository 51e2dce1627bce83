// couleurs_f: the colours in use, and the dialog in which the players choose them.
#ifndef GRV_FORMS_COULEURS_F_H
#define GRV_FORMS_COULEURS_F_H

#include "types.h"

#include <array>

// Colours by cell value: [0] the board, [1] player 1's tokens, [2] player 2's tokens.
extern std::array<TColor, 3> TableCouleurs;

#endif
