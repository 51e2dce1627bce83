#include "peinture/vignette.h"

#include "model/basegv.h"
#include "peinture/dessinplateau.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

QImage PeindreVignette(const TGorvane &partie, int taille, const TCouleurs &couleurs)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The grid's last lines lie one pixel past the board: the board is laid out in one pixel
    // less, so that they stay inside the image.
    const TDisposition d = TDisposition::Calculer(taille - 1, taille - 1, NbColonnes);
    if (d.TailleCase == 0)
        return image;
    QPainter p(&image);
    // What the window shows between the lines and around the discs.
    p.fillRect(QRect(d.OrigineX, d.OrigineY, d.Largeur + 1, d.Hauteur + 1), VersQColor(couleurs.Fond));
    DessinerPlateau(p, d, partie, couleurs);
    return image;
}

QByteArray EnPng(const QImage &image)
{
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "png");
    if (!ecrivain.write(image))
        return {};
    return png;
}
