// The main window: its designed components, the board layout and the painting.
#include "fenetre.h"
#include "plateau_ascii.h"

#include <QMenuBar>

#include <cstdlib>

namespace {

// ---- Components ------------------------------------------------------------------------

struct Item {
    const char *nom;
    const char *caption;
    QKeySequence raccourci;
    bool enabled;
    int tag;
};

TEST_F(FenetreTest, componentTreeMatchesTheDesign)
{
    // clang-format off
    const Item items[] = {
        {"MenuItemPartieNouvelle", "&Nouvelle...", QKeySequence(Qt::CTRL | Qt::Key_N), true, 0},
        {"MenuItemPartieOuvrir", "&Ouvrir...", QKeySequence(Qt::CTRL | Qt::Key_O), true, 0},
        {"MenuItemPartieEnregistrer", "&Enregistrer...", QKeySequence(Qt::CTRL | Qt::Key_E), false, 0},
        {"MenuItemPartieEnregistrerSous", "&Enregistrer sous...", QKeySequence(), false, 0},
        {"MenuItemPartieQuitter", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), true, 0},
        {"MenuItemDefaire", "&Défaire", QKeySequence(Qt::CTRL | Qt::Key_Z), false, 0},
        {"MenuItemRefaire", "&Refaire", QKeySequence(Qt::CTRL | Qt::Key_Y), false, 0},
        {"MenuItemCouleurs", "&Couleurs...", QKeySequence(Qt::CTRL | Qt::Key_C), true, 0},
        {"MenuItemAPropos", "&?", QKeySequence(Qt::Key_F1), true, 0},
        {"MenuItemColonne1", "Colonne &1", QKeySequence(Qt::Key_1), false, 1},
        {"MenuItemColonne2", "Colonne &2", QKeySequence(Qt::Key_2), false, 2},
        {"MenuItemColonne3", "Colonne &3", QKeySequence(Qt::Key_3), false, 3},
        {"MenuItemColonne4", "Colonne &4", QKeySequence(Qt::Key_4), false, 4},
        {"MenuItemColonne5", "Colonne &5", QKeySequence(Qt::Key_5), false, 5},
        {"MenuItemColonne6", "Colonne &6", QKeySequence(Qt::Key_6), false, 6},
        {"MenuItemColonne7", "Colonne &7", QKeySequence(Qt::Key_7), false, 7},
    };
    // clang-format on
    for (const Item &attendu : items) {
        SCOPED_TRACE(attendu.nom);
        const TMenuItem *item = form->FindComponent<TMenuItem>(QString::fromUtf8(attendu.nom));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(attendu.caption));
        EXPECT_EQ(item->shortcut(), attendu.raccourci);
        EXPECT_EQ(item->isEnabled(), attendu.enabled);
        EXPECT_EQ(item->Tag, attendu.tag);
        EXPECT_TRUE(item->OnClick);
    }
    EXPECT_EQ(in->MenuItemPartieNouvelle->ShortCutText(), QStringLiteral("Ctrl+N"));
}

TEST_F(FenetreTest, menusHoldTheirItemsInOrder)
{
    auto noms = [](const QList<QAction *> &actions) {
        QStringList n;
        for (const QAction *a : actions)
            n << a->objectName();
        return n;
    };
    EXPECT_EQ(form->menuBar(), in->MainMenu);
    EXPECT_EQ(noms(in->MainMenu->actions()), (QStringList{"MenuItemPartie", "MenuItemEdition", "MenuItemAPropos"}));
    EXPECT_EQ(in->MenuItemPartie->text(), QStringLiteral("&Partie"));
    EXPECT_EQ(in->MenuItemEdition->text(), QStringLiteral("&Edition"));
    EXPECT_EQ(in->MenuItemAPropos->menu<QMenu *>(), nullptr) << "\"&?\" acts by itself";
    ASSERT_NE(in->MenuItemPartie->menu<QMenu *>(), nullptr);
    EXPECT_EQ(in->MenuItemPartie->menu<QMenu *>()->title(), QStringLiteral("&Partie"));
    EXPECT_EQ(noms(in->MenuItemPartie->menu<QMenu *>()->actions()),
              (QStringList{"MenuItemPartieNouvelle", "MenuItemPartieOuvrir", "MenuItemPartieEnregistrer",
                           "MenuItemPartieEnregistrerSous", "MenuItemPartieQuitter"}));
    ASSERT_NE(in->MenuItemEdition->menu<QMenu *>(), nullptr);
    EXPECT_EQ(noms(in->MenuItemEdition->menu<QMenu *>()->actions()),
              (QStringList{"MenuItemDefaire", "MenuItemRefaire", "MenuItemSeparator1", "MenuItemCouleurs"}));
    EXPECT_TRUE(in->MenuItemSeparator1->isSeparator());
    EXPECT_TRUE(in->MenuItemSeparator1->text().isEmpty()) << "a line with no text beside it";
    EXPECT_EQ(noms(in->PopupMenuJoue->actions()),
              (QStringList{"MenuItemColonne1", "MenuItemColonne2", "MenuItemColonne3", "MenuItemColonne4",
                           "MenuItemColonne5", "MenuItemColonne6", "MenuItemColonne7"}));
    EXPECT_EQ(form->PopupMenu, in->PopupMenuJoue);
}

TEST_F(FenetreTest, windowTimersAndDialogsAsDesigned)
{
    EXPECT_EQ(form->Caption(), TitreProgramme);
    EXPECT_EQ(form->Color(), clBlack);
    EXPECT_EQ(form->Cursor(), TCursor::crNo);
    EXPECT_EQ(form->ClientArea().cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(QFontMetrics(form->Font()).height(), 13);
    EXPECT_EQ(form->minimumWidth(), LargeurClientMin);

    EXPECT_EQ(in->TimerChute->interval(), 50);
    EXPECT_EQ(in->TimerAlignement->interval(), 500);
    EXPECT_FALSE(in->TimerChute->Enabled());
    EXPECT_FALSE(in->TimerAlignement->Enabled());

    EXPECT_EQ(in->OpenDialog->Title, QStringLiteral("Spécifiez un nom de partie sauvegardée"));
    EXPECT_EQ(in->SaveDialog->Title, QStringLiteral("Spécifiez un nom à votre partie de sauvegarde"));
    for (const TFileDialog *d : {in->OpenDialog, in->SaveDialog}) {
        EXPECT_EQ(d->DefaultExt, QStringLiteral("grv"));
        EXPECT_EQ(d->Filter, QStringLiteral("Parties de Gorvane (*.grv)|*.grv|Tous fichiers (*.*)|*.*"));
        EXPECT_EQ(d->Tag, 0);
    }
    EXPECT_EQ(in->StatusBar->height(), HauteurStatusBar);
    EXPECT_EQ(in->StatusBar->geometry().bottom(), form->ClientHeight() - 1);
    EXPECT_TRUE(in->StatusBar->SimpleText().isEmpty());
}

// ---- Layout ----------------------------------------------------------------------------

TEST_F(FenetreTest, layoutCentresNineCellsAlongTheSmallerSide)
{
    struct Cas {
        int largeur, hauteur, taille, largeurPlateau, hauteurPlateau, ox, oy;
    };
    // clang-format off
    for (const Cas &k : {Cas{392, 466, 43, 301, 258, 45, 104}, Cas{312, 330, 34, 238, 204, 37, 63},
                         Cas{410, 500, 45, 315, 270, 47, 115}, Cas{450, 450, 50, 350, 300, 50, 75},
                         Cas{1000, 700, 77, 539, 462, 230, 119}}) {
        // clang-format on
        SCOPED_TRACE(testing::Message() << k.largeur << "x" << k.hauteur);
        fixerClient(k.largeur, k.hauteur);
        EXPECT_EQ(in->TailleCase, k.taille);
        EXPECT_EQ(in->LargeurPlateau, k.largeurPlateau);
        EXPECT_EQ(in->HauteurPlateau, k.hauteurPlateau);
        EXPECT_EQ(in->OrigineX, k.ox);
        EXPECT_EQ(in->OrigineY, k.oy);
    }
}

// ---- Painting --------------------------------------------------------------------------

class PeintureTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        Partie = std::make_unique<TGorvane>();
        Partie->Coup = 3;
        Partie->Plateaux[3] = plateauDepuis({".......", ".......", ".......", ".......", "2......", "1.....1"});
        form->DessinerPlateau();
    }
    // The disc with the box from (x1, y1) to (x2, y2): its rim on the pixels x1..x2-1 and
    // y1..y2-1 through its middle, the board's square just outside them.
    void verifierBoite(int x1, int y1, int x2, int y2) const
    {
        const int xm = (x1 + x2 - 1) / 2;
        const int ym = (y1 + y2 - 1) / 2;
        EXPECT_EQ(pixel(x1, ym), rgb(clBlack)) << "rim";
        EXPECT_EQ(pixel(x1 - 1, ym), rgb(clBlue));
        EXPECT_EQ(pixel(x2 - 1, ym), rgb(clBlack));
        EXPECT_EQ(pixel(x2, ym), rgb(clBlue));
        EXPECT_EQ(pixel(xm, y1), rgb(clBlack));
        EXPECT_EQ(pixel(xm, y1 - 1), rgb(clBlue));
        EXPECT_EQ(pixel(xm, y2 - 1), rgb(clBlack));
        EXPECT_EQ(pixel(xm, y2), rgb(clBlue));
    }
    // The disc's extent along the row and the column through the pitch's centre.
    std::pair<int, int> disque(int c, int r) const
    {
        const int t = in->TailleCase;
        const int x0 = in->OrigineX + (c - 1) * t;
        const int y0 = in->OrigineY + (6 - r) * t;
        const QRgb plateau = rgb(TableCouleurs[0]);
        int largeur = 0;
        int hauteur = 0;
        for (int i = 0; i < t; ++i) {
            largeur += pixel(x0 + i, y0 + t / 2) != plateau && i > 0 && i < t - 1;
            hauteur += pixel(x0 + t / 2, y0 + i) != plateau && i > 0 && i < t - 1;
        }
        return {largeur, hauteur};
    }
};

TEST_F(PeintureTest, gridLinesSquaresAndBackgroundLinesAtTheDesignedSize)
{
    const QRgb bleu = rgb(clBlue);
    const QRgb noir = rgb(clBlack);
    for (int x : {45, 88, 131, 174, 217, 260, 303, 346}) {
        EXPECT_EQ(pixel(x, 104), bleu) << x;
        EXPECT_EQ(pixel(x, 361), bleu) << x;
        EXPECT_EQ(pixel(x, 103), noir) << x;
    }
    EXPECT_EQ(pixel(346, 362), noir) << "where the right and bottom lines would meet";
    for (int y : {104, 147, 190, 233, 276, 319, 362}) {
        EXPECT_EQ(pixel(45, y), bleu) << y;
        EXPECT_EQ(pixel(345, y), bleu) << y;
        EXPECT_EQ(pixel(44, y), noir) << y;
    }
    for (int x : {87, 130, 173, 216, 259, 302, 345})
        EXPECT_EQ(pixel(x, 125), noir) << "background line at x " << x;
    for (int y : {146, 189, 232, 275, 318, 361})
        EXPECT_EQ(pixel(66, y), noir) << "background line at y " << y;
    // Square of cell (1, 1): (46, 320) to (86, 360); of cell (1, 6): (46, 105) to (86, 145).
    for (QPoint p :
         {QPoint(46, 320), QPoint(86, 320), QPoint(46, 360), QPoint(86, 360), QPoint(46, 105), QPoint(86, 145)})
        EXPECT_EQ(pixel(p.x(), p.y()), bleu) << p.x() << "," << p.y();
}

TEST_F(PeintureTest, discsFillTheirBoxesWithTheCellsColour)
{
    // Cell (1, 1), player 1: box (50, 324) to (83, 357), pixels 50..82 and 324..356.
    EXPECT_EQ(pixel(66, 340), rgb(clYellow));
    verifierBoite(50, 324, 83, 357);
    EXPECT_EQ(disque(1, 1), std::make_pair(33, 33));
    // Cell (1, 2) player 2, cell (7, 1) player 1, cell (2, 1) a hole.
    EXPECT_EQ(pixel(66, 340 - 43), rgb(clRed));
    EXPECT_EQ(pixel(66 + 6 * 43, 340), rgb(clYellow));
    EXPECT_EQ(pixel(66 + 43, 340), rgb(clBlack));
}

TEST_F(PeintureTest, numbersStandAboveTheirColumnsInTheColourOfThePlayerToMove)
{
    // Glyph edges are smoothed over the black background: a pixel is the digit's when it
    // is at least half of the digit's colour and nothing else; outside the digit's box
    // there is only background.
    auto proche = [](QRgb p, QRgb couleur) {
        const double cc =
            qRed(couleur) * qRed(couleur) + qGreen(couleur) * qGreen(couleur) + qBlue(couleur) * qBlue(couleur);
        const double a = (qRed(p) * qRed(couleur) + qGreen(p) * qGreen(couleur) + qBlue(p) * qBlue(couleur)) / cc;
        return a >= 0.5 && std::abs(qRed(p) - a * qRed(couleur)) <= 8 &&
            std::abs(qGreen(p) - a * qGreen(couleur)) <= 8 && std::abs(qBlue(p) - a * qBlue(couleur)) <= 8;
    };
    auto compter = [&](int c, QRgb couleur) {
        const int w = form->Canvas().TextWidth(QString::number(c));
        const int x0 = 45 + 43 * (c - 1) + (43 - w) / 2;
        int dedans = 0;
        for (int x = x0 - 4; x < x0 + w + 4; ++x)
            for (int y = 85; y < 104; ++y) {
                const bool boite = x >= x0 && x < x0 + w && y >= 91 && y <= 103;
                if (!boite) {
                    EXPECT_EQ(pixel(x, y), rgb(clBlack)) << c << ": " << x << "," << y;
                }
                dedans += boite && proche(pixel(x, y), couleur);
            }
        return dedans;
    };
    // Board 3: player 2 moves next. The digits' boxes run from y 91 to 103.
    for (int c = 1; c <= 7; ++c)
        EXPECT_GT(compter(c, rgb(clRed)), 8) << "digit " << c;
    Partie->Gagnant = 1;
    in->DessinerNumeros();
    for (int c = 1; c <= 7; ++c) {
        EXPECT_GT(compter(c, rgb(clYellow)), 8) << "the winner's colour, digit " << c;
        EXPECT_EQ(compter(c, rgb(clRed)), 0) << "repainted whole, digit " << c;
    }
}

TEST_F(PeintureTest, exactHalvesRoundOutward)
{
    fixerClient(410, 500);  // T = 45
    Partie->Plateaux[3][1][6] = 1;
    form->DessinerPlateau();
    // Cell (1, 6): box (52, 120) to (87, 155), covering x 52..86 and y 120..154.
    verifierBoite(52, 120, 87, 155);
    // Column 2, where a floating-point evaluation would round the left edge the wrong way.
    EXPECT_EQ(pixel(47 + 45 + 5, 137), rgb(clBlack));
    EXPECT_EQ(pixel(47 + 45 + 4, 137), rgb(clBlue));
}

TEST_F(PeintureTest, discMarginsFollowTheCellSize)
{
    struct Cas {
        int largeur, hauteur, taille, disque;
    };
    for (const Cas &k : {Cas{312, 330, 34, 26}, Cas{315, 330, 35, 27}, Cas{450, 450, 50, 38}}) {
        fixerClient(k.largeur, k.hauteur);
        ASSERT_EQ(in->TailleCase, k.taille);
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 6; ++r)
                EXPECT_EQ(disque(c, r), std::make_pair(k.disque, k.disque))
                    << "T " << k.taille << " cell " << c << "," << r;
    }
}

TEST_F(PeintureTest, drawingOneCellTouchesOnlyThatCell)
{
    const QImage avant = form->ClientArea().Image().copy();
    Partie->Plateaux[3][4][3] = 2;
    in->DessinerCase(4, 3);
    const QImage &apres = form->ClientArea().Image();
    const QRect carre(45 + 43 * 3 + 1, 104 + 43 * 3 + 1, 41, 41);
    int changes = 0;
    for (int y = 0; y < apres.height(); ++y)
        for (int x = 0; x < apres.width(); ++x)
            if (apres.pixel(x, y) != avant.pixel(x, y)) {
                ++changes;
                EXPECT_TRUE(carre.contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(changes, 500);
}

TEST_F(FenetreTest, withoutAGameOnlyTheBackgroundIsPainted)
{
    form->SetColor(0x336699);
    form->DessinerPlateau();
    const QImage &image = form->ClientArea().Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), rgb(0x336699)) << x << "," << y;
    in->DessinerCase(1, 1);
    EXPECT_EQ(image.pixel(66, 340), rgb(0x336699));
}

TEST_F(FenetreTest, statusLineIsNeverPaintedOver)
{
    form->SetColor(clRed);
    Partie = std::make_unique<TGorvane>();
    form->DessinerPlateau();
    const QImage ecran = form->ClientArea().grab().toImage();
    const int y = form->ClientHeight() - HauteurStatusBar / 2;
    EXPECT_NE(ecran.pixel(5, y), rgb(clRed));
    EXPECT_NE(ecran.pixel(form->ClientWidth() - 5, y), rgb(clRed));
    EXPECT_EQ(ecran.pixel(5, form->ClientHeight() - HauteurStatusBar - 1), rgb(clRed));
}

}  // namespace
