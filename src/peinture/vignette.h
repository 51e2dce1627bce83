// vignette: a saved game's thumbnail, the board shown painted as the window paints it,
// without a window: for the file manager's thumbnail services.
#ifndef GRV_PEINTURE_VIGNETTE_H
#define GRV_PEINTURE_VIGNETTE_H

#include "peinture/couleurs.h"

#include <QByteArray>
#include <QImage>

class TGorvane;

// The sizes a thumbnail may be asked in, in pixels a side.
constexpr int TailleVignetteMin = 1;
constexpr int TailleVignetteMax = 1024;

// The game's board shown (Plateaux[Coup]) in a taille x taille image: seven cells across,
// at the centre, transparent around it. taille within TailleVignetteMin..TailleVignetteMax.
QImage PeindreVignette(const TGorvane &partie, int taille, const TCouleurs &couleurs);

// The image as a PNG file's bytes, in memory; empty when it cannot be encoded.
QByteArray EnPng(const QImage &image);

#endif
