// dessinplateau: the board's layout in a given area and its painting, grid, holes and
// tokens, from a board and the colours. The board widget and the thumbnailer both paint
// with it, so that a thumbnail is the board as the window shows it.
#ifndef GRV_PEINTURE_DESSINPLATEAU_H
#define GRV_PEINTURE_DESSINPLATEAU_H

#include "model/basegv.h"
#include "peinture/couleurs.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

class QPainter;

// On each axis a token's disc reaches from 1 - RapportPion to RapportPion of its cell.
// Painting uses the exact integer forms of that rounding, in tenths.
constexpr int RapportPionDixiemes = 9;

// The board laid out in an area: the side of a cell, the board's width and height, its
// top-left corner. The grid's last lines lie one pixel past that width and height.
struct TDisposition {
    int TailleCase = 0;
    int Largeur = 0;
    int Hauteur = 0;
    int OrigineX = 0;
    int OrigineY = 0;

    // cases cells along the smaller side of a largeur x hauteur area, the board at its centre.
    static TDisposition Calculer(int largeur, int hauteur, int cases);
    // The column (1..7) under the point, 0 off the board.
    int ColonneEn(QPoint point) const;
    // A cell's pitch.
    QRect RectCase(TCase c) const;
    // The cell's square inside its pitch: the pitch's last pixel row and column are the
    // background's, its first the grid line's.
    QRect RectCarre(TCase c) const;
};

// The colour a cell holding valeur (0 to 2) shows: the background when empty.
QColor CouleurCase(const TCouleurs &couleurs, uint8_t valeur);

// The grid and every cell of the board the game shows, those listed in cachees painted empty
// whatever they hold. Paints nothing of the background between the lines.
void DessinerPlateau(QPainter &p, const TDisposition &d, const TGorvane &partie, const TCouleurs &couleurs,
                     const std::vector<TCase> &cachees = {});

#endif
