// The main window: its designed components, the board layout and the painting.
#include "fenetre.h"
#include "plateau_ascii.h"

#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>

namespace {

// ---- Components ------------------------------------------------------------------------

// The filters Qt's own dialog shows for a request, each with the files of a folder it lists
// ("name: file file", one filter a line), in a folder holding a saved game, a text and a file without extension.
std::string FiltresMontres(TDemandeFichier demande)
{
    // Fichier at the end blocks until the dialog closes, so the work on the dialog is queued
    // beforehand: the single-shot timer fires inside the dialog's own event loop, goes through the
    // filters, collects one line for each and closes it. demande is a copy, so giving it another
    // start folder leaves the caller's request as it was.
    QTemporaryDir dossier;
    for (const char *nom : {"victoire.grv", "notes.txt", "LISEZMOI"}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        f.open(QIODevice::WriteOnly);
    }
    demande.Depart = dossier.filePath(QStringLiteral("partie.grv"));
    QStringList lignes;
    QTimer::singleShot(0, [&] {
        // The widgets are found by the object names Qt gives them in its own dialog. If one is
        // missing the loop is skipped and the result is an empty text, which fails the caller's
        // comparison instead of crashing here.
        auto *boite = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *types = boite ? boite->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")) : nullptr;
        auto *liste = boite ? boite->findChild<QListView *>(QStringLiteral("listView")) : nullptr;
        for (int i = 0; types && liste && i < types->count(); ++i) {
            // As a click on the type would: the combo box's own signal.
            types->setCurrentIndex(i);
            emit types->activated(i);
            const auto montres = [&] {
                QStringList fichiers;
                const QModelIndex racine = liste->rootIndex();
                for (int r = 0; r < liste->model()->rowCount(racine); ++r)
                    fichiers << liste->model()->index(r, 0, racine).data().toString();
                fichiers.sort();
                return fichiers;
            };
            // The folder is read, then filtered, in the background: the listing once it holds
            // the saved game and has stayed the same for a while.
            QStringList fichiers;
            // Two listings 100 ms apart must agree and contain victoire.grv, which both filters
            // are expected to show. If that does not happen before qWaitFor gives up, the line is
            // left without files.
            const bool vus = QTest::qWaitFor([&] {
                const QStringList avant = montres();
                QTest::qWait(100);
                fichiers = montres();
                return fichiers == avant && fichiers.contains(QStringLiteral("victoire.grv"));
            });
            lignes << QStringLiteral("%1: %2").arg(types->itemText(i), vus ? fichiers.join(QLatin1Char(' ')) : QString());
        }
        // Closed even if it was not the expected dialog: otherwise Fichier would keep waiting and
        // the test would hang.
        if (QWidget *modale = QApplication::activeModalWidget())
            modale->close();
    });
    TModalesPlateforme().Fichier(nullptr, demande);
    return lignes.join(QLatin1Char('\n')).toStdString();
}

struct Item {
    const char *nom;
    const char *caption;
    QKeySequence raccourci;
    bool enabled;
};

TEST_F(FenetreTest, componentTreeMatchesTheDesign)
{
    // clang-format off
    const Item items[] = {
        {"MenuItemPartieNouvelle", "&Nouvelle...", QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {"MenuItemPartieOuvrir", "&Ouvrir...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"MenuItemPartieEnregistrer", "&Enregistrer...", QKeySequence(Qt::CTRL | Qt::Key_E), false},
        {"MenuItemPartieEnregistrerSous", "&Enregistrer sous...", QKeySequence(), false},
        {"MenuItemPartieQuitter", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
        {"MenuItemDefaire", "&Défaire", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {"MenuItemRefaire", "&Refaire", QKeySequence(Qt::CTRL | Qt::Key_Y), false},
        {"MenuItemCouleurs", "&Couleurs...", QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {"MenuItemAPropos", "&?", QKeySequence(Qt::Key_F1), true},
        {"MenuItemColonne1", "Colonne &1", QKeySequence(Qt::Key_1), false},
        {"MenuItemColonne2", "Colonne &2", QKeySequence(Qt::Key_2), false},
        {"MenuItemColonne3", "Colonne &3", QKeySequence(Qt::Key_3), false},
        {"MenuItemColonne4", "Colonne &4", QKeySequence(Qt::Key_4), false},
        {"MenuItemColonne5", "Colonne &5", QKeySequence(Qt::Key_5), false},
        {"MenuItemColonne6", "Colonne &6", QKeySequence(Qt::Key_6), false},
        {"MenuItemColonne7", "Colonne &7", QKeySequence(Qt::Key_7), false},
    };
    // clang-format on
    for (const Item &attendu : items) {
        SCOPED_TRACE(attendu.nom);
        const QAction *item = form->findChild<QAction *>(QString::fromUtf8(attendu.nom));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(attendu.caption));
        EXPECT_EQ(item->shortcut(), attendu.raccourci);
        EXPECT_EQ(item->isEnabled(), attendu.enabled);
    }
    EXPECT_EQ(in->MenuItemPartieNouvelle->shortcut().toString(QKeySequence::NativeText), QStringLiteral("Ctrl+N"));
    // The column items' shortcuts work with the menu closed: the window holds them too.
    for (int c = 1; c <= 7; ++c)
        EXPECT_TRUE(form->actions().contains(in->ItemColonne(c))) << c;
}

TEST_F(FenetreTest, menusHoldTheirItemsInOrder)
{
    // Turns actions into their object names, so that one list comparison checks presence, order
    // and the absence of extras.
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
    EXPECT_EQ(in->MenuItemAPropos->menu(), nullptr) << "\"&?\" acts by itself";
    ASSERT_NE(in->MenuItemPartie->menu(), nullptr);
    EXPECT_EQ(in->MenuItemPartie->menu()->title(), QStringLiteral("&Partie"));
    EXPECT_EQ(noms(in->MenuItemPartie->menu()->actions()),
              (QStringList{"MenuItemPartieNouvelle", "MenuItemPartieOuvrir", "MenuItemPartieEnregistrer",
                           "MenuItemPartieEnregistrerSous", "MenuItemPartieQuitter"}));
    ASSERT_NE(in->MenuItemEdition->menu(), nullptr);
    EXPECT_EQ(noms(in->MenuItemEdition->menu()->actions()),
              (QStringList{"MenuItemDefaire", "MenuItemRefaire", "MenuItemSeparator1", "MenuItemCouleurs"}));
    EXPECT_TRUE(in->MenuItemSeparator1->isSeparator());
    EXPECT_TRUE(in->MenuItemSeparator1->text().isEmpty()) << "a line with no text beside it";
    EXPECT_EQ(noms(in->PopupMenuJoue->actions()),
              (QStringList{"MenuItemColonne1", "MenuItemColonne2", "MenuItemColonne3", "MenuItemColonne4",
                           "MenuItemColonne5", "MenuItemColonne6", "MenuItemColonne7"}));
}

TEST_F(FenetreTest, windowTimersAndDialogsAsDesigned)
{
    EXPECT_EQ(form->windowTitle(), TitreProgramme);
    EXPECT_EQ(form->Couleurs().Fond, Noir);
    EXPECT_EQ(in->Plateau->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(form->minimumWidth(), LargeurClientMin);

    EXPECT_EQ(in->TimerChute->interval(), 50);
    EXPECT_EQ(in->TimerAlignement->interval(), 500);
    // A coarse timer lets a 500 ms blink drift by 5 %.
    EXPECT_EQ(in->TimerChute->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(in->TimerAlignement->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(in->TimerChute->isActive());
    EXPECT_FALSE(in->TimerAlignement->isActive());

    // The file dialogs, as the seam is asked to show them.
    ouvrir(TGorvane());
    Script().fichiers.push_back(std::nullopt);
    // A disabled QAction ignores trigger, so the item is enabled by hand to be sure the dialog is
    // asked for.
    in->MenuItemPartieEnregistrerSous->setEnabled(true);
    in->MenuItemPartieEnregistrerSous->trigger();
    // The first request comes from ouvrir, the second from Enregistrer sous; the queued nullopt
    // answers the latter like a cancelled dialog.
    ASSERT_EQ(Script().dialoguesFichier.size(), 2U);
    EXPECT_EQ(Script().dialoguesFichier[0].Titre, QStringLiteral("Spécifiez un nom de partie sauvegardée"));
    EXPECT_EQ(Script().dialoguesFichier[0].Mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(Script().dialoguesFichier[1].Titre, QStringLiteral("Spécifiez un nom à votre partie de sauvegarde"));
    EXPECT_EQ(Script().dialoguesFichier[1].Mode, QFileDialog::AcceptSave);
    for (const TDemandeFichier &d : Script().dialoguesFichier) {
        EXPECT_EQ(d.ExtensionDefaut, QStringLiteral("grv"));
        // What Qt's dialog shows of the filters, and the files each lets through.
        EXPECT_EQ(FiltresMontres(d), "Parties de Gorvane (*.grv): victoire.grv\n"
                                     "Tous fichiers (*.*): LISEZMOI notes.txt victoire.grv");
    }
    EXPECT_EQ(in->StatusBar->height(), HauteurStatusBar);
    EXPECT_EQ(in->StatusBar->geometry().bottom(), in->Plateau->height() - 1);
    EXPECT_TRUE(in->StatusBar->currentMessage().isEmpty());
}

// ---- Layout ----------------------------------------------------------------------------

TEST_F(FenetreTest, layoutCentresNineCellsAlongTheSmallerSide)
{
    // taille is a ninth of the smaller side, rounded down; the board is 7 cells wide and 6 high,
    // and the origin is half of what remains, again rounded down. For 392 x 466: 392 / 9 gives 43,
    // 7 * 43 = 301, 6 * 43 = 258, (392 - 301) / 2 gives 45 and (466 - 258) / 2 = 104. In the 1000
    // x 700 case the height decides: 700 / 9 gives 77.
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
        EXPECT_EQ(in->Plateau->TailleCase(), k.taille);
        EXPECT_EQ(in->Plateau->LargeurPlateau(), k.largeurPlateau);
        EXPECT_EQ(in->Plateau->HauteurPlateau(), k.hauteurPlateau);
        EXPECT_EQ(in->Plateau->OrigineX(), k.ox);
        EXPECT_EQ(in->Plateau->OrigineY(), k.oy);
    }
}

// ---- Painting --------------------------------------------------------------------------

class PeintureTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        TGorvane g;
        g.Coup = g.CoupMax = 3;
        // The strings run from row 6 down to row 1, a character for each column: the last two put
        // player 1 at cells (1, 1) and (7, 1), and player 2 at cell (1, 2).
        g.Plateaux[3] = plateauDepuis({".......", ".......", ".......", ".......", "2......", "1.....1"});
        ouvrir(g);
        image = ecran();
    }
    // Reads the stored capture, not the live window: after a change to the game, the size or the
    // colours, image must be taken again.
    QRgb pixel(int x, int y) const { return image.pixel(x, y); }
    QImage image;  // the board as painted after SetUp, or after a new capture
    // The disc with the box from (x1, y1) to (x2, y2): its rim on the pixels x1..x2-1 and
    // y1..y2-1 through its middle, the board's square just outside them.
    void verifierBoite(int x1, int y1, int x2, int y2) const
    {
        const int xm = (x1 + x2 - 1) / 2;
        const int ym = (y1 + y2 - 1) / 2;
        EXPECT_EQ(pixel(x1, ym), rgb(Noir)) << "rim";
        EXPECT_EQ(pixel(x1 - 1, ym), rgb(Bleu));
        EXPECT_EQ(pixel(x2 - 1, ym), rgb(Noir));
        EXPECT_EQ(pixel(x2, ym), rgb(Bleu));
        EXPECT_EQ(pixel(xm, y1), rgb(Noir));
        EXPECT_EQ(pixel(xm, y1 - 1), rgb(Bleu));
        EXPECT_EQ(pixel(xm, y2 - 1), rgb(Noir));
        EXPECT_EQ(pixel(xm, y2), rgb(Bleu));
    }
    // The disc's extent along the row and the column through the pitch's centre.
    std::pair<int, int> disque(int c, int r) const
    {
        const int t = in->Plateau->TailleCase();
        // x0, y0 is the pixel where the cell's grid lines cross; rows count from the bottom, so
        // row 6 has offset 0. For cell (1, 1) at 43 pixels: x0 = 45, y0 = 104 + 5 * 43 = 319.
        const int x0 = in->Plateau->OrigineX() + (c - 1) * t;
        const int y0 = in->Plateau->OrigineY() + (6 - r) * t;
        const QRgb plateau = rgb(form->Couleurs().Table[0]);
        int largeur = 0;
        int hauteur = 0;
        for (int i = 0; i < t; ++i) {
            // Pixels 0 and t - 1 are left out because they lie on the grid line and on the
            // background line between cells. The rest counts when it is not board colour, so the
            // black rim counts as part of the disc.
            largeur += pixel(x0 + i, y0 + t / 2) != plateau && i > 0 && i < t - 1;
            hauteur += pixel(x0 + t / 2, y0 + i) != plateau && i > 0 && i < t - 1;
        }
        return {largeur, hauteur};
    }
};

TEST_F(PeintureTest, gridLinesSquaresAndBackgroundLinesAtTheDesignedSize)
{
    const QRgb bleu = rgb(Bleu);
    const QRgb noir = rgb(Noir);
    // The cell size is 43, so the grid lines lie at 45 + 43 * k; the eighth, at 346, closes the
    // board on the right. Row 361 is the last before the bottom line at 362, and row 103 the first
    // above the board.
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
    // Each cell ends in a line of background colour just before the next grid line: 45 + 42 = 87,
    // then every 43 pixels. Row 125 passes through the middle of the top row of cells.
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
    EXPECT_EQ(pixel(66, 340), rgb(Jaune));
    verifierBoite(50, 324, 83, 357);
    EXPECT_EQ(disque(1, 1), std::make_pair(33, 33));
    // Cell (1, 2) player 2, cell (7, 1) player 1, cell (2, 1) a hole.
    EXPECT_EQ(pixel(66, 340 - 43), rgb(Rouge));
    EXPECT_EQ(pixel(66 + 6 * 43, 340), rgb(Jaune));
    EXPECT_EQ(pixel(66 + 43, 340), rgb(Noir));
}

TEST_F(PeintureTest, numbersStandAboveTheirColumnsInTheColourOfThePlayerToMove)
{
    // Glyph edges are smoothed over the black background: a pixel is the digit's when it
    // is at least half of the digit's colour and nothing else; outside the digit's box
    // there is only background.
    auto proche = [](QRgb p, QRgb couleur) {
        // a is the share of couleur in the pixel, found by projecting p on couleur; the
        // differences that follow must then be small. For a colour (200, 100, 0) and a pixel (120,
        // 60, 0), a = 30000 / 50000 = 0.6 and the differences are 0, so the pixel counts. couleur
        // must not be black, as cc would be 0.
        const double cc =
            qRed(couleur) * qRed(couleur) + qGreen(couleur) * qGreen(couleur) + qBlue(couleur) * qBlue(couleur);
        const double a = (qRed(p) * qRed(couleur) + qGreen(p) * qGreen(couleur) + qBlue(p) * qBlue(couleur)) / cc;
        return a >= 0.5 && std::abs(qRed(p) - a * qRed(couleur)) <= 8 &&
            std::abs(qGreen(p) - a * qGreen(couleur)) <= 8 && std::abs(qBlue(p) - a * qBlue(couleur)) <= 8;
    };
    // This has to be the font the numbers are painted in, since the boxes are computed from its
    // widths. The height of 13 is what makes the box run over the 13 rows 91..103.
    QFont police;
    police.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    police.setPixelSize(11);
    EXPECT_EQ(QFontMetrics(police).height(), 13);
    auto compter = [&](int c, QRgb couleur) {
        const int w = QFontMetrics(police).horizontalAdvance(QString::number(c));
        // The digit is centred in its column: with a width of 7, the box of column 1 starts at 45
        // + 36 / 2 = 63.
        const int x0 = 45 + 43 * (c - 1) + (43 - w) / 2;
        int dedans = 0;
        // The scan reaches 4 pixels past the box on both sides and 6 rows above it, to catch paint
        // outside; it stops before y 104, where the blue grid begins.
        for (int x = x0 - 4; x < x0 + w + 4; ++x)
            for (int y = 85; y < 104; ++y) {
                const bool boite = x >= x0 && x < x0 + w && y >= 91 && y <= 103;
                if (!boite) {
                    EXPECT_EQ(pixel(x, y), rgb(Noir)) << c << ": " << x << "," << y;
                }
                dedans += boite && proche(pixel(x, y), couleur);
            }
        return dedans;
    };
    // Board 3: player 2 moves next. The digits' boxes run from y 91 to 103.
    for (int c = 1; c <= 7; ++c)
        EXPECT_GT(compter(c, rgb(Rouge)), 8) << "digit " << c;
    // Player 1 wins upright in column 1: the numbers take the winner's colour.
    ouvrir(partieJouee({1, 2, 1, 2, 1, 2, 1}));
    // After seven moves the turn would pass to player 2, so yellow numbers can only come from the
    // rule for a won game. The earlier capture is out of date and has to be replaced.
    image = ecran();
    for (int c = 1; c <= 7; ++c) {
        EXPECT_GT(compter(c, rgb(Jaune)), 8) << "the winner's colour, digit " << c;
        EXPECT_EQ(compter(c, rgb(Rouge)), 0) << "repainted whole, digit " << c;
    }
}

TEST_F(PeintureTest, exactHalvesRoundOutward)
{
    fixerClient(410, 500);  // T = 45
    TGorvane g;
    g.Coup = g.CoupMax = 3;
    g.Plateaux[3] = plateauDepuis({"1......", ".......", ".......", ".......", "2......", "1.....1"});
    ouvrir(g);
    image = ecran();
    // Cell (1, 6): box (52, 120) to (87, 155), covering x 52..86 and y 120..154.
    verifierBoite(52, 120, 87, 155);
    // Column 2, where a floating-point evaluation would round the left edge the wrong way.
    EXPECT_EQ(pixel(47 + 45 + 5, 137), rgb(Noir));
    // 47 + 45 is the left line of column 2 and the hole starts 5 pixels further, at 97, as in
    // column 1 where 52 - 47 = 5. Pixel 96 is still board.
    EXPECT_EQ(pixel(47 + 45 + 4, 137), rgb(Bleu));
}

TEST_F(PeintureTest, discMarginsFollowTheCellSize)
{
    struct Cas {
        int largeur, hauteur, taille, disque;
    };
    // The disc is narrower than the cell by 8 pixels at 34 and 35 (26 and 27) and by 12 at 50
    // (38), so the two margins together grow with the cell.
    for (const Cas &k : {Cas{312, 330, 34, 26}, Cas{315, 330, 35, 27}, Cas{450, 450, 50, 38}}) {
        fixerClient(k.largeur, k.hauteur);
        image = ecran();
        ASSERT_EQ(in->Plateau->TailleCase(), k.taille);
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r <= 6; ++r)
                EXPECT_EQ(disque(c, r), std::make_pair(k.disque, k.disque))
                    << "T " << k.taille << " cell " << c << "," << r;
    }
}

TEST_F(PeintureTest, aFallTickRepaintsOnlyTheCellsItChanges)
{
    // Column 4: the token enters row 6, then leaves it for row 5.
    in->MenuItemColonne4->trigger();
    tic(in->TimerChute);
    // Set up after the first tick, so that the repaint of the token entering row 6 is not among
    // the recorded zones.
    ZonesPeintes zones(in->Plateau);
    const QRegion peinte = zones.pendant([this] { tic(in->TimerChute); });
    // The squares of cells (4, 6) and (4, 5).
    const QRect haut(45 + 43 * 3 + 1, 104 + 1, 41, 41);
    // One cell down is 43 pixels further. haut covers x 175..215 and y 105..145, the 41 pixels
    // between a grid line and the next background line.
    const QRect bas = haut.translated(0, 43);
    EXPECT_EQ(peinte, QRegion(haut) + bas) << "the two cells' squares, and only them";
    const QRect carres = haut.united(bas);
    const QImage apres = ecran();
    int changes = 0;
    for (int y = 0; y < apres.height(); ++y)
        for (int x = 0; x < apres.width(); ++x)
            if (apres.pixel(x, y) != image.pixel(x, y)) {
                ++changes;
                EXPECT_TRUE(carres.contains(x, y)) << x << "," << y;
            }
    // Without this the loop would also pass if nothing had been drawn. A disc 33 pixels wide
    // covers about 850 pixels, well over 500.
    EXPECT_GT(changes, 500);
}

TEST_F(FenetreTest, withoutAGameOnlyTheBackgroundIsPainted)
{
    TCouleurs couleurs;
    couleurs.Fond = 0x336699;
    form->AppliquerCouleurs(couleurs);
    const QImage image = ecran();
    const int bande = in->Plateau->height() - HauteurStatusBar;
    // ASSERT stops at the first wrong pixel instead of reporting them by the thousand.
    for (int y = 0; y < bande; ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), rgb(0x336699)) << x << "," << y;
}

TEST_F(FenetreTest, statusLineIsNeverPaintedOver)
{
    // The background is red so that a spill over the bar shows: the samples are taken halfway down
    // the bar, 5 pixels from its ends, and the last one in the row just above it, which must be
    // red to prove that the painting reaches that far.
    TCouleurs couleurs;
    couleurs.Fond = Rouge;
    form->AppliquerCouleurs(couleurs);
    in->MenuItemPartieNouvelle->trigger();
    const QImage image = ecran();
    const int y = in->Plateau->height() - HauteurStatusBar / 2;
    EXPECT_NE(image.pixel(5, y), rgb(Rouge));
    EXPECT_NE(image.pixel(in->Plateau->width() - 5, y), rgb(Rouge));
    EXPECT_EQ(image.pixel(5, in->Plateau->height() - HauteurStatusBar - 1), rgb(Rouge));
}

}  // namespace
