#include "couleurs_f.h"

std::array<TColor, 3> TableCouleurs = {clBlue, clYellow, clRed};
