// The colour dialog: its component tree, the colours it hands back and the settings file.
#include "droits.h"
#include "fenetre.h"
#include "forms/couleurs_f.h"
#include "fichiers.h"
#include "forms/demarrage.h"

#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <optional>

namespace {

// Colours keep red in the lowest byte: 0x0080FF is red 255, green 128, blue 0. Lime and Pourpre
// read the same from either end, so Orange is the one of the three that would show red and blue
// swapped. In the settings file the three are 65280, 8388736 and 33023.
constexpr TValeurCouleur Lime = 0x00FF00;
constexpr TValeurCouleur Pourpre = 0x800080;
constexpr TValeurCouleur Orange = 0x0080FF;

class CouleursTest : public FenetreTest {
protected:
    QString chemin() const { return fichierIni->Chemin(); }
    QByteArray lire() const { return ::lire(chemin()); }
    // The assertion leaves this helper and not the test that called it. The leading :: is needed
    // in both wrappers, since the members hide the free functions of the same name.
    void ecrire(const QByteArray &contenu) const { ASSERT_TRUE(::ecrire(chemin(), contenu)); }

    // The colours in use, background first, then Table.
    std::array<TValeurCouleur, 4> appliquees() const
    {
        // This is also the order of the keys Fond, Plateau, Joueur1, Joueur2, so one array can be
        // compared with the colours in use, with the swatches and, by eye, with the lines of the
        // file.
        const TCouleurs &c = form->Couleurs();
        return {c.Fond, c.Table[0], c.Table[1], c.Table[2]};
    }
    // A dialog's swatches, in the same order.
    static std::array<TValeurCouleur, 4> echantillons(const QDialog &dialogue)
    {
        return {shape(dialogue, "ShapeFond")->Couleur(), shape(dialogue, "Shape0")->Couleur(),
                shape(dialogue, "Shape1")->Couleur(), shape(dialogue, "Shape2")->Couleur()};
    }
    static TEchantillon *shape(const QDialog &dialogue, const char *nom)
    {
        // findChild gives null for an unknown name and the callers use the result directly, so nom
        // must be the object name that the dialog gives its swatch.
        return dialogue.findChild<TEchantillon *>(QString::fromLatin1(nom));
    }
    static QPushButton *bouton(const QDialog &dialogue, const char *nom)
    {
        return dialogue.findChild<QPushButton *>(QString::fromLatin1(nom));
    }
    // The Couleurs command, with the user's part played by geste while the dialog is up.
    int couleurs(const std::function<void(QDialog &)> &geste)
    {
        // Neither QDialog::Rejected (0) nor QDialog::Accepted (1), so a command that opened no
        // dialog cannot pass for a cancelled one.
        int resultat = -1;
        // The result is read after geste has run, so it reflects whichever button or key geste
        // used, and it is also handed back as the outcome of the modal run.
        Script().formulaire = [&](QDialog &dialogue) {
            geste(dialogue);
            resultat = dialogue.result();
            return resultat;
        };
        // The shortcut goes through the main window, as for a user. The callback has to run inside
        // this call, because resultat is returned on the next line.
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        return resultat;
    }
};

// The four defaults as decimals: 16711680 is 0xFF0000, blue in the high byte; 65535 is 0x00FFFF,
// yellow; 255 is red. The comparison is byte for byte, so the order of the keys and the final
// newline count too.
const QByteArray FichierParDefaut = "[Couleurs]\nFond=0\nPlateau=16711680\nJoueur1=65535\nJoueur2=255\n";

// ---- Components ------------------------------------------------------------------------

struct Controle {
    const char *nom;
    const char *caption;  // empty for a shape
    QRect place;
};

// Compares the dialog with a table of names, captions and rectangles, then walks the tab order and
// checks the window's frame and font. The three kinds of control are told apart by qobject_cast,
// because each has its own rule for size and focus.
TEST_F(CouleursTest, componentTreeMatchesTheDesign)
{
    // Built directly and not through the command, so the tree can be examined without a modal run.
    TFormCouleurs dialogue(TCouleurs{}, Script(), form.get());
    // clang-format off
    const Controle controles[] = {
        {"LabelFond", "Fond :", {24, 16, 31, 13}},
        {"ShapeFond", "", {88, 8, 32, 32}},
        {"ButtonFond", "Changer", {136, 16, 57, 17}},
        {"Label0", "Plateau :", {24, 56, 43, 13}},
        {"Shape0", "", {88, 48, 32, 32}},
        {"Button0", "Changer", {136, 56, 57, 17}},
        {"Label1", "Joueur 1 :", {24, 96, 49, 13}},
        {"Shape1", "", {88, 88, 32, 32}},
        {"Button1", "Changer", {136, 96, 57, 17}},
        {"Label2", "Joueur 2 :", {24, 136, 49, 13}},
        {"Shape2", "", {88, 128, 32, 32}},
        {"Button2", "Changer", {136, 136, 57, 17}},
        {"ButtonReinitialiser", "&Réinitialiser avec couleurs par défaut", {16, 180, 185, 21}},
        {"ButtonOk", "Valider", {16, 214, 49, 21}},
        {"ButtonAppliquer", "Appliquer", {80, 214, 57, 21}},
        {"ButtonAnnuler", "Annuler", {152, 214, 49, 21}},
    };
    // clang-format on
    // Enter presses the button with the focus, else Valider, the default one.
    for (const QPushButton *b : dialogue.findChildren<QPushButton *>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        // Checked before show(): in Qt an autoDefault button that takes the focus becomes the
        // default button itself, which would then hide the one set by the design.
        EXPECT_EQ(b->isDefault(), b->objectName() == QLatin1String("ButtonOk"));
        EXPECT_TRUE(b->autoDefault());
    }
    dialogue.show();
    for (const Controle &attendu : controles) {
        SCOPED_TRACE(attendu.nom);
        const auto *widget = dialogue.findChild<QWidget *>(QString::fromUtf8(attendu.nom));
        ASSERT_NE(widget, nullptr);
        // Stays null for a swatch. QString treats null and empty as equal, so it still matches the
        // empty caption in the table.
        QString texte;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            texte = label->text();
            // A label's width is its caption's, in whatever face we got.
            EXPECT_EQ(widget->pos(), attendu.place.topLeft());
            EXPECT_EQ(widget->height(), attendu.place.height());
        } else if (const auto *b = qobject_cast<const QPushButton *>(widget)) {
            texte = b->text();
            EXPECT_EQ(widget->geometry(), attendu.place);
            EXPECT_EQ(b->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        } else {
            EXPECT_NE(qobject_cast<const TEchantillon *>(widget), nullptr);
            EXPECT_EQ(widget->geometry(), attendu.place);
        }
        // text() keeps the '&' that marks the shortcut letter, so the table has it too. The width
        // check that follows takes it out, since it is not drawn.
        EXPECT_EQ(texte, QString::fromUtf8(attendu.caption));
        // The sizes were drawn for another face: no caption may be cut off in ours.
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(QString(texte).remove(QLatin1Char('&'))), widget->width());
    }
    EXPECT_EQ(shape(dialogue, "ShapeFond")->Forme(), TEchantillon::TForme::Rectangle);
    EXPECT_EQ(shape(dialogue, "Shape0")->Forme(), TEchantillon::TForme::Rectangle);
    EXPECT_EQ(shape(dialogue, "Shape1")->Forme(), TEchantillon::TForme::Cercle);
    EXPECT_EQ(shape(dialogue, "Shape2")->Forme(), TEchantillon::TForme::Cercle);

    // Tab order, from the first button round to it again; labels and shapes take no focus.
    QStringList ordre;
    QWidget *premier = bouton(dialogue, "ButtonFond");
    QWidget *w = premier;
    // The focus chain is a ring, so the walk ends on coming back to its start. The test stands at
    // the end of the loop because w equals premier before the first step.
    do {
        // The chain also passes through widgets that Tab skips, such as labels and swatches, so
        // those without TabFocus have to be left out of the list.
        if (w->focusPolicy() & Qt::TabFocus)
            ordre << w->objectName();
        w = w->nextInFocusChain();
    } while (w != premier);
    EXPECT_EQ(ordre,
              (QStringList{"ButtonFond", "Button0", "Button1", "Button2", "ButtonReinitialiser", "ButtonOk",
                           "ButtonAppliquer", "ButtonAnnuler"}));
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Personnalisation des couleurs"));
    // Equal minimum and maximum sizes are what make the dialog impossible to resize.
    EXPECT_EQ(dialogue.minimumSize(), QSize(LargeurClientCouleurs, HauteurClientCouleurs));
    EXPECT_EQ(dialogue.maximumSize(), QSize(LargeurClientCouleurs, HauteurClientCouleurs));
    const Qt::WindowFlags boutons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
        Qt::WindowContextHelpButtonHint;
    // CustomizeWindowHint turns off the default title bar hints, so a button exists only if its
    // own flag is set. The next check fails if even one bit of the mask is present.
    EXPECT_TRUE(dialogue.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialogue.windowFlags() & boutons);
    // The rectangles above rest on this font: a line of 13 pixels is the height given for the
    // labels.
    EXPECT_EQ(dialogue.font().pixelSize(), 11);
    EXPECT_EQ(dialogue.fontMetrics().height(), 13);
}

// QColorDialog keeps its custom colours in static storage shared by the whole process, so the
// slots are first filled with gray. A slot that DefinirCouleursPersonnalisees() leaves alone then
// shows up as gray, in the empty places as well.
TEST_F(CouleursTest, customColourSlotsHoldTheTableAtEveryStart)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::gray);  // what the last run may have left
    DefinirCouleursPersonnalisees();
    // Qt numbers its slots down the columns of two rows: A, I, B, J, ..., then the empty ones.
    // clang-format off
    const QColor attendues[] = {VersQColor(Jaune), VersQColor(Rouge),  VersQColor(Bleu),    VersQColor(Lime),
                                QColor(0, 255, 255),  VersQColor(Orange), QColor(255, 0, 255),   VersQColor(Pourpre)};
    // clang-format on
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        // The table has eight entries, so slots 0 to 7 are compared with it and those from 8 on
        // must be white. Even slots are the upper row and odd ones the lower: Jaune stands over
        // Rouge, Bleu over Lime.
        const QColor attendue = i < static_cast<int>(std::size(attendues)) ? attendues[i] : QColor(Qt::white);
        EXPECT_EQ(QColorDialog::customColor(i), attendue) << "Qt slot " << i;
    }
}

// Paints two swatches into images and probes single pixels. A swatch is 32 by 32, so its edges are
// at 0 and 31, and the points at 1 and 30 show that the outline is one pixel thick.
TEST_F(CouleursTest, swatchesPaintTheirColourInsideABlackOutline)
{
    TFormCouleurs dialogue(TCouleurs{}, Script(), form.get());
    shape(dialogue, "Shape0")->SetCouleur(Lime);
    shape(dialogue, "Shape1")->SetCouleur(Orange);
    const QImage rectangle = shape(dialogue, "Shape0")->grab().toImage();
    const QImage cercle = shape(dialogue, "Shape1")->grab().toImage();
    const QRgb noir = rgb(Noir);
    for (QPoint p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(16, 0)})
        EXPECT_EQ(rectangle.pixel(p), noir) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(1, 1), QPoint(30, 30), QPoint(16, 16)})
        EXPECT_EQ(rectangle.pixel(p), rgb(Lime)) << p.x() << "," << p.y();
    // The circle touches the middle of each side and leaves the corners to the dialog.
    for (QPoint p : {QPoint(0, 16), QPoint(31, 16), QPoint(16, 0), QPoint(16, 31)})
        EXPECT_EQ(cercle.pixel(p), noir) << p.x() << "," << p.y();
    EXPECT_EQ(cercle.pixel(16, 16), rgb(Orange));
    EXPECT_EQ(cercle.pixel(1, 16), rgb(Orange));
    // A corner lies outside the circle, so it must be neither outline nor fill. Its exact colour
    // is the dialog's own and is not fixed here.
    EXPECT_NE(cercle.pixel(0, 0), noir);
    EXPECT_NE(cercle.pixel(0, 0), rgb(Orange));
}

// ---- The settings file at start ------------------------------------------------------------

TEST_F(CouleursTest, firstStartAppliesAndWritesTheDefaults)
{
    // None of these four is the default for its place, so the defaults found later can only come
    // from the start itself and not from what the window already had.
    TCouleurs autres;
    autres.Fond = Pourpre;
    autres.Table = {Lime, Lime, Lime};
    form->AppliquerCouleurs(autres);
    // QFile::remove fails on a file that does not exist, so this also proves that there was one to
    // remove.
    ASSERT_TRUE(QFile::remove(chemin()));
    DemarrerCouleurs(*form, *fichierIni);
    EXPECT_EQ(appliquees(), (std::array<TValeurCouleur, 4>{Noir, Bleu, Jaune, Rouge}));
    EXPECT_EQ(lire(), FichierParDefaut);
    EXPECT_TRUE(Script().boites.empty());
    // Counts the runs of the callback. Without it the comparison of the swatches would pass
    // unnoticed if the dialog did not open.
    int vu = 0;
    couleurs([&](QDialog &dialogue) {
        EXPECT_EQ(echantillons(dialogue), appliquees());
        ++vu;
    });
    EXPECT_EQ(vu, 1);
}

// One start of the program: the file as found, the colours that must come out of it in the order
// of appliquees(), and the exact bytes of the file afterwards.
struct CasFichier {
    const char *nom;
    QByteArray contenu;
    std::array<TValeurCouleur, 4> appliquees;
    QByteArray ecrit;
};

// GoogleTest finds this by the type's namespace and uses it to show a failing case by name instead
// of dumping its bytes.
void PrintTo(const CasFichier &cas, std::ostream *os) { *os << cas.nom; }

class FichierLu : public CouleursTest, public ::testing::WithParamInterface<CasFichier> {};

TEST_P(FichierLu, valuesAreReadAppliedAndWrittenBackAsSignedDecimals)
{
    ecrire(GetParam().contenu);
    DemarrerCouleurs(*form, *fichierIni);
    EXPECT_EQ(appliquees(), GetParam().appliquees);
    // The start rewrites a key where it stands and adds the missing ones at the end of the
    // section: Plateau=$00FF00 becomes Plateau=65280, followed by Fond, Joueur1 and Joueur2.
    // $FFFFFFFF comes back as -1, the same 32 bits read as signed. Comments and other sections
    // must survive unchanged.
    EXPECT_EQ(lire(), GetParam().ecrit);
}

// clang-format off
const CasFichier casFichier[] = {
    {"hexadecimalAfter0x", "[Couleurs]\nPlateau=0x00FF00\n", {Noir, Lime, Jaune, Rouge},
     "[Couleurs]\nPlateau=65280\nFond=0\nJoueur1=65535\nJoueur2=255\n"},
    {"hexadecimalAfterDollar", "[Couleurs]\nPlateau=$00FF00\n", {Noir, Lime, Jaune, Rouge},
     "[Couleurs]\nPlateau=65280\nFond=0\nJoueur1=65535\nJoueur2=255\n"},
    {"aWordGivesTheDefault", "[Couleurs]\nPlateau=vert\n", {Noir, Bleu, Jaune, Rouge},
     "[Couleurs]\nPlateau=16711680\nFond=0\nJoueur1=65535\nJoueur2=255\n"},
    {"allFourKeptAndTheRestOfTheFileToo",
     "; mes couleurs\n[Couleurs]\nFond=128\nPlateau=0\nJoueur1=32768\nJoueur2=$FFFFFFFF\n[Autre]\nCle=1\n",
     {128, Noir, 32768, -1},
     "; mes couleurs\n[Couleurs]\nFond=128\nPlateau=0\nJoueur1=32768\nJoueur2=-1\n[Autre]\nCle=1\n"},
};
// clang-format on
// clang-format off
INSTANTIATE_TEST_SUITE_P(Couleurs, FichierLu, ::testing::ValuesIn(casFichier),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

// ---- The dialog at work --------------------------------------------------------------------

TEST_F(CouleursTest, changerStartsFromTheAppliedColourAndACancelChangesNothing)
{
    DemarrerCouleurs(*form, *fichierIni);
    couleurs([&](QDialog &dialogue) {
        struct Cas {
            const char *bouton;
            const char *echantillon;
            TValeurCouleur appliquee;
        };
        // clang-format off
        for (const Cas &k : {Cas{"ButtonFond", "ShapeFond", Noir}, Cas{"Button0", "Shape0", Bleu},
                             Cas{"Button1", "Shape1", Jaune}, Cas{"Button2", "Shape2", Rouge}}) {
            // clang-format on
            SCOPED_TRACE(k.bouton);
            Script().couleursDeDepart.clear();
            // The answers are used in order, one per chooser: the first click picks Lime, the
            // second is cancelled by the empty optional.
            Script().couleurs = {VersQColor(Lime), std::nullopt};
            bouton(dialogue, k.bouton)->click();
            EXPECT_EQ(shape(dialogue, k.echantillon)->Couleur(), Lime);
            bouton(dialogue, k.bouton)->click();  // cancelled
            // Both openings start from the colour in use. At the second one the swatch already
            // shows Lime, so this tells the applied colour from the one merely chosen.
            EXPECT_EQ(Script().couleursDeDepart,
                      (std::vector<QColor>{VersQColor(k.appliquee), VersQColor(k.appliquee)}));
            EXPECT_EQ(shape(dialogue, k.echantillon)->Couleur(), Lime);
        }
        bouton(dialogue, "ButtonAnnuler")->click();
    });
    // Four swatches were changed, but neither Appliquer nor Valider was pressed, so the window and
    // the file keep their state from the start.
    EXPECT_EQ(appliquees(), (std::array<TValeurCouleur, 4>{Noir, Bleu, Jaune, Rouge}));
    EXPECT_EQ(lire(), FichierParDefaut);
}

TEST_F(CouleursTest, reinitialiserThenAnnulerChangesNothing)
{
    // Four decimals with no key missing: the start writes back the same bytes, which lets the test
    // compare with this text at the end. 8388736 is Pourpre and 33023 is Orange.
    const QByteArray fichier = "[Couleurs]\nFond=128\nPlateau=32768\nJoueur1=8388736\nJoueur2=33023\n";
    ecrire(fichier);
    DemarrerCouleurs(*form, *fichierIni);
    const std::array<TValeurCouleur, 4> avant = {128, 32768, Pourpre, Orange};
    ASSERT_EQ(appliquees(), avant);

    // Réinitialiser touches the swatches alone. The defaults would reach the window and the file
    // through Appliquer or Valider, and Annuler throws them away.
    EXPECT_EQ(couleurs([](QDialog &dialogue) {
                  bouton(dialogue, "ButtonReinitialiser")->click();
                  EXPECT_EQ(echantillons(dialogue), (std::array<TValeurCouleur, 4>{Noir, Bleu, Jaune, Rouge}));
                  bouton(dialogue, "ButtonAnnuler")->click();
              }),
              QDialog::Rejected);
    EXPECT_EQ(appliquees(), avant);
    EXPECT_EQ(lire(), fichier);

    // A second opening proves that the swatches are filled from the colours in use and keep
    // nothing from the dialog just cancelled. Zeros are safe as a start, since no colour of avant
    // is zero.
    std::array<TValeurCouleur, 4> vus{};
    couleurs([&](QDialog &dialogue) { vus = echantillons(dialogue); });
    EXPECT_EQ(vus, avant) << "the swatches show the colours in use at every opening";
}

TEST_F(CouleursTest, appliquerRepaintsAndWritesWithTheDialogStillOpen)
{
    DemarrerCouleurs(*form, *fichierIni);
    in->MenuItemPartieNouvelle->trigger();
    const QPoint fond(5, 5);
    // The origin is the top left pixel of the grid, which has the board's colour, while (5, 5)
    // lies in the margin and has the background's.
    const QPoint grille(in->Plateau->OrigineX(), in->Plateau->OrigineY());
    ASSERT_EQ(pixel(fond.x(), fond.y()), rgb(Noir));
    ASSERT_EQ(pixel(grille.x(), grille.y()), rgb(Bleu));
    const QByteArray applique = "[Couleurs]\nFond=8388736\nPlateau=65280\nJoueur1=65535\nJoueur2=255\n";

    const int resultat = couleurs([&](QDialog &dialogue) {
        // Shown here because the test tells an open dialog from a closed one by isVisible().
        dialogue.show();
        Script().couleurs = {VersQColor(Pourpre), VersQColor(Lime)};
        bouton(dialogue, "ButtonFond")->click();
        bouton(dialogue, "Button0")->click();
        bouton(dialogue, "ButtonAppliquer")->click();
        EXPECT_TRUE(dialogue.isVisible());
        EXPECT_EQ(appliquees(), (std::array<TValeurCouleur, 4>{Pourpre, Lime, Jaune, Rouge}));
        EXPECT_EQ(pixel(fond.x(), fond.y()), rgb(Pourpre));
        EXPECT_EQ(pixel(grille.x(), grille.y()), rgb(Lime));
        // Read while the dialog is still open, so the file must have been written by Appliquer and
        // not on closing.
        EXPECT_EQ(lire(), applique);
        bouton(dialogue, "ButtonAnnuler")->click();
        EXPECT_FALSE(dialogue.isVisible());
    });
    // Annuler closes with Rejected even after Appliquer: it drops what was not yet applied and
    // does not go back on the rest.
    EXPECT_EQ(resultat, QDialog::Rejected);
    EXPECT_EQ(appliquees(), (std::array<TValeurCouleur, 4>{Pourpre, Lime, Jaune, Rouge})) << "applied stays applied";
    EXPECT_EQ(lire(), applique);
}

// Keys as the window system hands them over (XKB key codes), to the button with the focus:
// Valider, Annuler and Escape close; Enter presses the focused button, else Valider.
struct CasFermeture {
    const char *nom;
    // Counted along the tab order: 1 reaches Button0, 5 reaches ButtonOk and 7 reaches
    // ButtonAnnuler. A button added to or moved in that order shifts these numbers.
    int tabulations;  // from "Changer" of the background; -1: no button has the focus
    // Handed over together with cle, so the two must name the same key: 36 goes with Key_Return,
    // 104 with Key_Enter, 9 with Key_Escape.
    quint32 code;
    Qt::Key cle;
    int resultat;  // -1: the dialog stays open
    bool choix;    // the colour chooser opened
};

void PrintTo(const CasFermeture &cas, std::ostream *os) { *os << cas.nom; }

class Fermeture : public CouleursTest, public ::testing::WithParamInterface<CasFermeture> {};

TEST_P(Fermeture, keysCloseOrPressAsTheFocusSays)
{
    const CasFermeture &k = GetParam();
    evenementsSynchrones(true);
    bool ouvert = false;
    const int resultat = couleurs([&](QDialog &dialogue) {
        dialogue.show();
        dialogue.activateWindow();
        // In the callback an assertion leaves the lambda alone, and the checks after the command
        // still run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
        EXPECT_EQ(dialogue.focusWidget(), bouton(dialogue, "ButtonFond"));
        // Set on the swatch directly, without the chooser, so that couleursDeDepart stays empty
        // unless the key itself presses a "Changer".
        shape(dialogue, "Shape0")->SetCouleur(Lime);
        // With -1 the focus is taken away here and the Tab loop below runs zero times.
        if (k.tabulations < 0)
            dialogue.focusWidget()->clearFocus();
        for (int i = 0; i < k.tabulations; ++i)
            toucheSysteme(dialogue.windowHandle(), 23, Qt::Key_Tab, QStringLiteral("\t"));
        toucheSysteme(dialogue.windowHandle(), k.code, k.cle,
                      k.cle == Qt::Key_Escape ? QString() : QStringLiteral("\r"));
        // Noted before hide(), which ends the dialog for the keys that leave it open and would
        // otherwise make them look like closing keys.
        ouvert = dialogue.isVisible();
        dialogue.hide();
    });
    evenementsSynchrones(false);
    EXPECT_EQ(ouvert, k.resultat < 0);
    if (k.resultat >= 0) {
        EXPECT_EQ(resultat, k.resultat);
    }
    EXPECT_EQ(Script().couleursDeDepart.empty(), !k.choix) << "a \"Changer\" ran";
    EXPECT_EQ(form->Couleurs().Table[0], resultat == QDialog::Accepted && !ouvert ? Lime : Bleu);
    // DemarrerCouleurs is not called in this test, so nothing has put Plateau in the file unless
    // Valider did, and the read falls back to its last argument, 0.
    EXPECT_EQ(fichierIni->LireEntier(QStringLiteral("Couleurs"), QStringLiteral("Plateau"), 0),
              resultat == QDialog::Accepted && !ouvert ? Lime : 0)
        << "stored only by Valider";
}

// clang-format off
const CasFermeture casFermeture[] = {
    {"enterOnValider",          5, 36,  Qt::Key_Return, QDialog::Accepted, false},
    {"keypadEnterOnValider",    5, 104, Qt::Key_Enter,  QDialog::Accepted, false},
    {"enterWithNoButtonFocused", -1, 36, Qt::Key_Return, QDialog::Accepted, false},
    {"enterOnAnnuler",          7, 36,  Qt::Key_Return, QDialog::Rejected, false},
    {"enterOnChanger",          1, 36,  Qt::Key_Return, -1,                true},
    {"escape",                  0, 9,   Qt::Key_Escape, QDialog::Rejected, false},
};
// clang-format on
// clang-format off
INSTANTIATE_TEST_SUITE_P(Couleurs, Fermeture, ::testing::ValuesIn(casFermeture),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

TEST_F(CouleursTest, validerAndAnnulerByTheirButtons)
{
    // Annuler has to come first: Valider leaves Orange in use, and the Jaune expected after a
    // cancel would no longer be there.
    for (const char *nom : {"ButtonAnnuler", "ButtonOk"}) {
        SCOPED_TRACE(nom);
        const int resultat = couleurs([&](QDialog &dialogue) {
            dialogue.show();
            shape(dialogue, "Shape1")->SetCouleur(Orange);
            bouton(dialogue, nom)->click();
            EXPECT_FALSE(dialogue.isVisible());
        });
        const bool valide = std::string(nom) == "ButtonOk";
        EXPECT_EQ(resultat, valide ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(form->Couleurs().Table[1], valide ? Orange : Jaune);
    }
}

// ---- A settings file that cannot be written --------------------------------------------------

class CouleursLectureSeule : public CouleursTest {
protected:
    // The order matters: the base class prepares the folder and the file, the content is written
    // while that is still allowed, then the owner changes, and the write permission goes last.
    void SetUp() override
    {
        CouleursTest::SetUp();
        ecrire(fichier);
        // Mode bits bind only once root's rights are dropped: folder and file belong to the
        // ordinary user who makes each write.
        ASSERT_TRUE(donnerAPersonne(dossierTest.path()) && donnerAPersonne(chemin()));
        ASSERT_TRUE(changerMode(chemin(), 0444));
    }
    void TearDown() override
    {
        // EXPECT and not ASSERT, because a failed ASSERT would return before the base class could
        // clean up.
        EXPECT_TRUE(changerMode(chemin(), 0644));
        CouleursTest::TearDown();
    }

    // Runs geste during the lifetime of personne. GTEST_SKIP returns from this function only and
    // geste is then not run, so each caller must test IsSkipped() before checking results.
    template <class F> void sansDroits(F geste)
    {
        CommePersonne personne;
        if (!personne.valable())
            GTEST_SKIP() << "cannot drop root rights here";
        geste();
    }

    // n is the total since the start of the test, not the number of new boxes. The count is
    // asserted first because back() on an empty list is undefined.
    void attendreBoites(size_t n) const
    {
        ASSERT_EQ(Script().boites.size(), n) << "one box per failed application, the later keys not tried";
        const BoiteVue &b = Script().boites.back();
        EXPECT_EQ(b.texte, QStringLiteral("Impossible d'écrire dans ") + chemin());
        EXPECT_EQ(b.titre, TitreProgramme);
        EXPECT_EQ(b.icone, QMessageBox::Critical);
        EXPECT_EQ(b.boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // A single key, 65280 being Lime. A successful write would add the three other keys, so
    // finding this text unchanged proves that nothing was written.
    const QByteArray fichier = "[Couleurs]\nPlateau=65280\n";
};

// Applies colours three times with a file that refuses writing: at the start, by Appliquer and by
// Valider. Each time the colours must take effect and exactly one more box must appear, hence the
// totals 1, 2 and 3.
TEST_F(CouleursLectureSeule, coloursStayAppliedAndEveryApplicationReportsTheFile)
{
    sansDroits([this] { DemarrerCouleurs(*form, *fichierIni); });
    if (IsSkipped())
        return;
    attendreBoites(1);
    EXPECT_EQ(appliquees(), (std::array<TValeurCouleur, 4>{Noir, Lime, Jaune, Rouge}));

    in->MenuItemPartieNouvelle->trigger();
    int resultat = -1;
    sansDroits([&] {
        resultat = couleurs([&](QDialog &dialogue) {
            dialogue.show();
            Script().couleurs = {VersQColor(Pourpre)};
            bouton(dialogue, "ButtonFond")->click();
            QTest::mouseClick(bouton(dialogue, "ButtonAppliquer"), Qt::LeftButton);
            attendreBoites(2);
            EXPECT_TRUE(dialogue.isVisible());
            EXPECT_EQ(form->Couleurs().Fond, Pourpre);
            EXPECT_EQ(pixel(5, 5), rgb(Pourpre)) << "repainted although the file was not written";
            // The earlier answer was used up by ButtonFond, so the next chooser needs its own.
            Script().couleurs = {VersQColor(Orange)};
            bouton(dialogue, "Button2")->click();
            QTest::mouseClick(bouton(dialogue, "ButtonOk"), Qt::LeftButton);
            EXPECT_FALSE(dialogue.isVisible());
        });
    });
    attendreBoites(3);
    EXPECT_EQ(resultat, QDialog::Accepted);
    EXPECT_EQ(form->Couleurs().Table[2], Orange);
    EXPECT_EQ(lire(), fichier);
}

// Valider, by Enter or by a click as the window system delivers them: the failure to write is
// told over the dialog still on screen, then the dialog closes accepted, the colours in use.
class ValiderLectureSeule : public CouleursLectureSeule, public ::testing::WithParamInterface<bool> {};

TEST_P(ValiderLectureSeule, tellsTheFailureOverTheDialogThenCloses)
{
    const bool parClavier = GetParam();
    // Three outcomes: empty if no box came up, true if the dialog was visible behind it, false if
    // it had already gone.
    std::optional<bool> ouvertPendantBoite;
    int resultat = -1;
    evenementsSynchrones(true);
    sansDroits([&] {
        resultat = couleurs([&](QDialog &dialogue) {
            dialogue.show();
            dialogue.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
            Script().couleurs = {VersQColor(Pourpre)};
            bouton(dialogue, "ButtonFond")->click();
            // Called while the message box is up, the one moment at which the order of telling and
            // closing can be seen. It refers to dialogue, so it is removed again before the
            // callback ends.
            Script().pendantModal = [&] { ouvertPendantBoite = dialogue.isVisible(); };
            bouton(dialogue, "ButtonOk")->setFocus();
            if (parClavier)
                toucheSysteme(dialogue.windowHandle(), 36, Qt::Key_Return, QStringLiteral("\r"));
            else
                QTest::mouseClick(dialogue.windowHandle(), Qt::LeftButton, {},
                                  bouton(dialogue, "ButtonOk")->geometry().center());
            Script().pendantModal = nullptr;
            EXPECT_FALSE(dialogue.isVisible());
        });
    });
    evenementsSynchrones(false);
    if (IsSkipped())
        return;
    attendreBoites(1);
    EXPECT_EQ(ouvertPendantBoite, std::optional<bool>(true)) << "the box came once the dialog was gone";
    EXPECT_EQ(resultat, QDialog::Accepted);
    EXPECT_EQ(form->Couleurs().Fond, Pourpre);
    EXPECT_EQ(pixel(5, 5), rgb(Pourpre));
    EXPECT_EQ(lire(), fichier);
}

INSTANTIATE_TEST_SUITE_P(Couleurs, ValiderLectureSeule, ::testing::Values(true, false),
                         [](const auto &info) { return std::string(info.param ? "enter" : "click"); });

// Position and parent window are noted inside the callback, while the dialog is on screen, and
// compared afterwards.
TEST_F(CouleursTest, theDialogIsCentredOverTheMainWindowAndKeptAboveIt)
{
    QPoint centreDialogue;
    QWindow *auDessusDe = nullptr;
    couleurs([&](QDialog &dialogue) {
        dialogue.show();
        centreDialogue = dialogue.frameGeometry().center();
        // windowHandle() is null until the native window exists, hence the show() before it and
        // the test here.
        auDessusDe = dialogue.windowHandle() ? dialogue.windowHandle()->transientParent() : nullptr;
    });
    // Centres are whole pixels, so odd and even sizes may put them slightly apart. The tolerance
    // is two pixels in all, x and y together.
    EXPECT_LE((centreDialogue - form->frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(auDessusDe, form->windowHandle());
}

}  // namespace
