#include "peinture/dessinplateau.h"

#include "model/basegv.h"

#include <QPainter>

#include <algorithm>

TDisposition TDisposition::Calculer(int largeur, int hauteur, int cases)
{
    TDisposition d;
    d.TailleCase = std::min(largeur, hauteur) / cases;
    d.Hauteur = NbLignes * d.TailleCase;
    d.Largeur = NbColonnes * d.TailleCase;
    d.OrigineX = (largeur - d.Largeur) / 2;
    d.OrigineY = (hauteur - d.Hauteur) / 2;
    return d;
}

int TDisposition::ColonneEn(QPoint point) const
{
    const bool surPlateau = OrigineX <= point.x() && point.x() < OrigineX + NbColonnes * TailleCase &&
        OrigineY <= point.y() && point.y() < OrigineY + NbLignes * TailleCase;
    return surPlateau ? (point.x() - OrigineX) / TailleCase + 1 : 0;
}

QRect TDisposition::RectCase(TCase c) const
{
    return QRect(OrigineX + (c.Colonne - 1) * TailleCase, OrigineY + (NbLignes - c.Ligne) * TailleCase, TailleCase,
                 TailleCase);
}

QRect TDisposition::RectCarre(TCase c) const { return RectCase(c).adjusted(1, 1, -1, -1); }

QColor CouleurCase(const TCouleurs &couleurs, uint8_t valeur)
{
    // Cells hold 0 to 2 (the reader refuses any other value), the indices of Table.
    return VersQColor(valeur == CaseVide ? couleurs.Fond : couleurs.Table[valeur]);
}

namespace {

// The square, the hole or the token of a cell, as if it held valeur.
void dessinerCase(QPainter &p, const TDisposition &d, const TCouleurs &couleurs, TCase cellule, uint8_t valeur)
{
    const int t = d.TailleCase;
    const QRect carre = d.RectCarre(cellule);
    if (carre.isEmpty())
        return;
    p.fillRect(carre, VersQColor(couleurs.Table[0]));
    // round((c - 0.9) T) and its kin, an exact half rounded away from the cell's centre.
    constexpr int k = RapportPionDixiemes;
    const int c = cellule.Colonne;
    const int r = cellule.Ligne;
    const int gauche = d.OrigineX + 1 + ((10 * c - k) * t + 4) / 10;
    const int haut = d.OrigineY + 1 + ((10 * (NbLignes + 1) - k - 10 * r) * t + 4) / 10;
    const int droite = d.OrigineX - 1 + ((10 * c - (10 - k)) * t + 5) / 10;
    const int bas = d.OrigineY - 1 + ((10 * NbLignes + k - 10 * r) * t + 5) / 10;
    if (droite - gauche < 2 || bas - haut < 2)
        return;
    // The disc with the box (gauche, haut)-(droite, bas): both pen and brush, for symmetry.
    p.setPen(QPen(VersQColor(couleurs.Fond), 1));
    p.setBrush(CouleurCase(couleurs, valeur));
    p.drawEllipse(QRect(gauche, haut, droite - gauche - 1, bas - haut - 1));
}

}  // namespace

void DessinerPlateau(QPainter &p, const TDisposition &d, const TGorvane &partie, const TCouleurs &couleurs,
                     const std::vector<TCase> &cachees)
{
    // Lines stop one pixel short of their end point.
    const int t = d.TailleCase;
    p.setPen(QPen(VersQColor(couleurs.Table[0]), 1));
    for (int i = 0; i <= NbColonnes; ++i) {
        if (d.Hauteur > 0)
            p.drawLine(d.OrigineX + i * t, d.OrigineY, d.OrigineX + i * t, d.OrigineY + d.Hauteur - 1);
        if (i < NbColonnes && d.Largeur > 0)
            p.drawLine(d.OrigineX, d.OrigineY + i * t, d.OrigineX + d.Largeur - 1, d.OrigineY + i * t);
    }
    for (int c = 1; c <= NbColonnes; ++c)
        for (int r = 1; r <= NbLignes; ++r) {
            const TCase cellule{c, r};
            const bool cachee = std::find(cachees.begin(), cachees.end(), cellule) != cachees.end();
            dessinerCase(p, d, couleurs, cellule, cachee ? CaseVide : partie.ValeurCase(cellule));
        }
}
