// couleurs: the four colours of the game as the settings file keeps them, and their keys
// there. On QtGui alone, so that whatever paints a board, with or without a window, reads
// them the same way.
#ifndef GRV_PEINTURE_COULEURS_H
#define GRV_PEINTURE_COULEURS_H

#include <QColor>
#include <array>
#include <cstdint>

class TFichierIni;

// A colour as the settings file keeps it: 0x00BBGGRR (255 is red, 0xFF0000 blue). The value
// read is kept whole, so that writing it back changes no byte of the file.
using TValeurCouleur = int32_t;
QColor VersQColor(TValeurCouleur valeur);
TValeurCouleur DepuisQColor(const QColor &couleur);

// The colours in use: the background (also the holes and the tokens' rims) and, by cell
// value, [0] the board, [1] player 1's tokens, [2] player 2's tokens.
struct TCouleurs {
    TValeurCouleur Fond = 0x000000;
    std::array<TValeurCouleur, 3> Table = {0xFF0000, 0x00FFFF, 0x0000FF};
    bool operator==(const TCouleurs &) const = default;
};

// The settings file's four keys, each missing or unreadable one giving its default.
TCouleurs LireCouleurs(const TFichierIni &fichier);
// Writes the four keys in order; throws as TFichierIni::EcrireEntier does, at the first failure.
void EcrireCouleurs(TFichierIni &fichier, const TCouleurs &couleurs);

#endif
