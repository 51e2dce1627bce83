// A saved game's thumbnail is the board as the window paints it: at the same cell size, the
// same pixels over the whole board, grid, holes and tokens.
#include "fenetre.h"
#include "peinture/vignette.h"
#include "plateau_ascii.h"

namespace {

// The board's box in the window (from its top-left corner, the grid's last lines included)
// against the same box of a thumbnail whose cells have the window's size.
void comparerAvecLaFenetre(const QImage &ecran, const TPlateauVue &plateau, const TGorvane &partie,
                           const TCouleurs &couleurs)
{
    const int t = plateau.TailleCase();
    const QImage vignette = PeindreVignette(partie, 7 * t + 1, couleurs).convertToFormat(QImage::Format_RGB32);
    const QRect boite(0, 0, 7 * t + 1, 6 * t + 1);
    const QImage attendu =
        ecran.copy(boite.translated(plateau.OrigineX(), plateau.OrigineY())).convertToFormat(QImage::Format_RGB32);
    // The thumbnail's board stands at the centre of its square.
    const QImage vu = vignette.copy(boite.translated(0, t / 2));
    int differents = 0;
    for (int y = 0; y < attendu.height(); ++y)
        for (int x = 0; x < attendu.width(); ++x)
            differents += attendu.pixel(x, y) != vu.pixel(x, y);
    EXPECT_EQ(differents, 0) << "of " << attendu.width() * attendu.height() << " pixels, T " << t;
}

TEST_F(FenetreTest, thumbnailIsTheBoardAsTheWindowPaintsIt)
{
    TGorvane enCours = partieJouee({4, 4, 3, 5, 6, 1});
    TGorvane defaite = partieJouee({1, 7, 2, 6, 3, 5, 5});
    for (int i = 0; i < 3; ++i)
        defaite.Defaire();
    const TCouleurs autres{.Fond = 0x00FF00, .Table = {0x808080, 0xFFFFFF, 0x800080}};
    struct Cas {
        int largeur, hauteur;
        const TGorvane *partie;
        TCouleurs couleurs;
    };
    for (const Cas &c : {Cas{LargeurClientConcue, HauteurClientConcue, &enCours, TCouleurs()},
                         Cas{410, 500, &defaite, TCouleurs()}, Cas{315, 330, &enCours, autres}}) {
        fixerClient(c.largeur, c.hauteur);
        form->AppliquerCouleurs(c.couleurs);
        ouvrir(*c.partie);
        comparerAvecLaFenetre(ecran(), *in->Plateau, *c.partie, c.couleurs);
    }
}

}  // namespace
