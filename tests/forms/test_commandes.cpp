// The game commands: new, open, save, save as, quit, undo, redo and the About box, with
// the menu states they leave and the fall they may interrupt.
#include "fenetre.h"
#include "forms/couleurs_f.h"
#include "plateau_ascii.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <utility>

namespace {

// Drives the game window through its menu actions, keys and close events, then checks the game
// record, the enabled menu items, the title, the message boxes and the pixels drawn. Answers to
// dialogs are queued in Script() before the action that asks for them, and timers are advanced by
// hand with tic, so a fall or a blink stops exactly where a test wants it. The fixture gives short
// helpers for the commands; EtatsTest runs them from a table of expected menu states, and
// LecteurTest adds an accessibility handler to catch what is announced. Saved games go to a
// temporary folder belonging to the fixture object, and tests often read them back to compare with
// the game in play.
class CommandesTest : public FenetreTest {
public:
    TFormMain &f() { return *form; }
    // The lambdas of the state table stand outside the fixture and reach the menu items through
    // this accessor.
    Composants &i() { return *in; }

    // The base set-up comes first because the window must exist before a test touches it. Without
    // a valid temporary folder the save and open tests would fail for the wrong reason, hence the
    // assertion.
    void SetUp() override
    {
        FenetreTest::SetUp();
        ASSERT_TRUE(dossier.isValid());
    }

    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

    void nouvelle() { in->MenuItemPartieNouvelle->trigger(); }
    // The answer is queued before the trigger because the file dialog is answered while the
    // command runs. An empty optional stands for a cancelled dialog.
    void ouvrir(const std::optional<QString> &nom)
    {
        Script().fichiers.push_back(nom);
        in->MenuItemPartieOuvrir->trigger();
    }
    void enregistrer() { in->MenuItemPartieEnregistrer->trigger(); }
    void enregistrerSous(const std::optional<QString> &nom)
    {
        Script().fichiers.push_back(nom);
        in->MenuItemPartieEnregistrerSous->trigger();
    }
    void defaire() { in->MenuItemDefaire->trigger(); }
    void refaire() { in->MenuItemRefaire->trigger(); }
    // Ticks the fall timer until the window stops it, which is how a token is known to be at rest.
    // With no fall under way the loop does not run at all.
    void tomber()
    {
        while (in->TimerChute->isActive())
            tic(in->TimerChute);
    }
    // Plays whole moves: a token has come to rest before the next column is chosen. Columns count
    // from 1 and the players alternate, so {1, 2, 1} puts player 1 twice in column 1 and player 2
    // once in column 2.
    void jouer(std::initializer_list<int> colonnes)
    {
        for (int c : colonnes) {
            in->ItemColonne(c)->trigger();
            tomber();
        }
    }
    // Writes a game file holding the given record.
    QString fichier(const QString &nom, const TGorvane &g)
    {
        const QString p = chemin(nom);
        // An EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a QString. encodeName gives the path in the bytes the file system
        // expects.
        EXPECT_TRUE(g.Enregistrer(QFile::encodeName(p).toStdString()));
        return p;
    }
    // Player 1 takes moves 1, 3, 5 and 7, all in column 1, so rows 1 to 4 there make the winning
    // line on move 7.
    static TGorvane partieGagnee() { return partieJouee({1, 2, 1, 2, 1, 2, 1}); }
    // Entry 0 of the result is column 1 and entry 6 is column 7.
    std::vector<bool> itemsActifs() const
    {
        std::vector<bool> actifs;
        for (int c = 1; c <= 7; ++c)
            actifs.push_back(in->ItemColonne(c)->isEnabled());
        return actifs;
    }
    // The column items as a line, 'o' on and 'x' off, then the board shown, top row first.
    std::vector<std::string> dessin() const
    {
        std::string items;
        for (bool actif : itemsActifs())
            items += actif ? 'o' : 'x';
        std::vector<std::string> lignes = {items};
        // Row 1 is the bottom of the board, so counting down gives the top row first. The test on
        // partie() leaves just the line of items when there is no game.
        for (int r = NbLignes; r >= 1 && partie(); --r) {
            std::string ligne;
            for (int c = 1; c <= NbColonnes; ++c) {
                const uint8_t v = partie()->ValeurCase({c, r});
                ligne += v == CaseVide ? '.' : static_cast<char>('0' + v);
            }
            lignes.push_back(ligne);
        }
        return lignes;
    }
    // A game won by player 1 in column 1, its line in the blink's hidden phase.
    void gagnerEtCacher()
    {
        // The seventh move wins and starts the blink, whose line is shown at first; a single tick
        // then hides it. The pixel read is the centre of the bottom cell of column 1: five cells
        // down from the origin, plus half a cell.
        nouvelle();
        jouer({1, 2, 1, 2, 1, 2, 1});
        tic(in->TimerAlignement);
        ASSERT_EQ(pixel(in->Plateau->OrigineX() + in->Plateau->TailleCase() / 2,
                        in->Plateau->OrigineY() + 5 * in->Plateau->TailleCase() + in->Plateau->TailleCase() / 2),
                  rgb(Noir))
            << "the line hidden";
    }
    bool fondSeul() const
    {
        // The strip of the status bar at the bottom is left out, since it is drawn whether or not
        // there is a game. One pixel of another colour is enough to answer false.
        const QImage image = ecran();
        for (int y = 0; y < image.height() - HauteurStatusBar; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != rgb(form->Couleurs().Fond))
                    return false;
        return true;
    }

    // The folder and its files are removed when the fixture is destroyed, so no test finds the
    // saves of another.
    QTemporaryDir dossier;
};

// ---- Enabled states --------------------------------------------------------------------

enum class Etat { Inchange, Actif, Inactif };
// Inchangees compares with the items read just before the action. Dessinees checks the board as
// well as the items, through dessin().
enum class Colonnes { Inchangees, Toutes, Aucune, Dessinees };

// One row of the state table: how to reach the starting state, the event, and what the event must
// leave. A state marked Inchange is compared with its value before the action, so the expectation
// depends on what avant left. avant may be null when the window as created is the starting state.
struct Ligne {
    const char *evenement;
    std::function<void(CommandesTest &)> avant;  // brings the window to the state before
    std::function<void(CommandesTest &)> action;
    Etat enregistrer, defaire, refaire;
    Colonnes colonnes;
    // With Dessinees: the column items ('o' on, 'x' off) over the board shown.
    std::vector<std::string> dessin = {};
};

class EtatsTest : public CommandesTest, public ::testing::WithParamInterface<Ligne> {};

// GoogleTest finds this overload by argument lookup and shows the event's name in its reports;
// otherwise it would dump the bytes of the row.
void PrintTo(const Ligne &l, std::ostream *os) { *os << l.evenement; }

TEST_P(EtatsTest, itemsFollowTheTable)
{
    const Ligne &l = GetParam();
    // Every item starts enabled where it may, so that "unchanged" is seen.
    if (l.avant)
        l.avant(*this);
    // These states must be read after avant and before the action, as they are what Inchange and
    // Inchangees are measured against.
    const bool enregistrerAvant = in->MenuItemPartieEnregistrer->isEnabled();
    const bool defaireAvant = in->MenuItemDefaire->isEnabled();
    const bool refaireAvant = in->MenuItemRefaire->isEnabled();
    const std::vector<bool> colonnesAvant = itemsActifs();
    l.action(*this);
    // Inchange expects the earlier value; otherwise the item must be on for Actif and off for
    // Inactif.
    auto verifier = [](const char *quoi, bool vu, Etat attendu, bool avant) {
        EXPECT_EQ(vu, attendu == Etat::Inchange ? avant : attendu == Etat::Actif) << quoi;
    };
    verifier("Enregistrer", in->MenuItemPartieEnregistrer->isEnabled(), l.enregistrer, enregistrerAvant);
    // The table has one column for both save items, so they are required to agree after every
    // event.
    EXPECT_EQ(in->MenuItemPartieEnregistrer->isEnabled(), in->MenuItemPartieEnregistrerSous->isEnabled());
    verifier("Défaire", in->MenuItemDefaire->isEnabled(), l.defaire, defaireAvant);
    verifier("Refaire", in->MenuItemRefaire->isEnabled(), l.refaire, refaireAvant);
    switch (l.colonnes) {
    case Colonnes::Inchangees:
        EXPECT_EQ(itemsActifs(), colonnesAvant);
        break;
    case Colonnes::Toutes:
        EXPECT_EQ(itemsActifs(), std::vector<bool>(7, true));
        break;
    case Colonnes::Aucune:
        EXPECT_EQ(itemsActifs(), std::vector<bool>(7, false));
        break;
    case Colonnes::Dessinees:
        EXPECT_EQ(dessin(), l.dessin);
        break;
    }
}

// A game in its third move, with undo and redo both available and the save items on.
void enCours(CommandesTest &t)
{
    // Six moves fill column 1 and the seventh, in column 2, is undone. That leaves Coup at 6 with
    // one move to redo, the item of column 1 off because the column is full, and the other six on.
    t.nouvelle();
    t.jouer({1, 1, 1, 1, 1, 1, 2});
    t.defaire();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EtatsTest, ::testing::Values(
    Ligne{"window created", nullptr, [](CommandesTest &) {}, Etat::Inactif, Etat::Inactif, Etat::Inactif, Colonnes::Aucune},
    Ligne{"Nouvelle", enCours, [](CommandesTest &t) { t.nouvelle(); },
          Etat::Inchange, Etat::Inactif, Etat::Inchange, Colonnes::Toutes},
    Ligne{"Ouvrir, game loaded", enCours,
          [](CommandesTest &t) {
              // Plateaux is indexed by move, column and row, so this puts a token of player 1 at
              // the bottom of column 3 on the board of move 1. The expected drawing shows it as
              // "..1...." in its last line.
              TGorvane g;
              g.NouveauCoup();
              g.Plateaux[1][3][1] = 1;
              t.ouvrir(t.fichier("p.grv", g));
          },
          Etat::Inchange, Etat::Inactif, Etat::Inchange, Colonnes::Dessinees,
          {"ooooooo",
           ".......", ".......", ".......", ".......", ".......", "..1...."}},
    Ligne{"Ouvrir, game won", enCours, [](CommandesTest &t) { t.ouvrir(t.fichier("g.grv", CommandesTest::partieGagnee())); },
          Etat::Inchange, Etat::Inactif, Etat::Inchange, Colonnes::Aucune},
    Ligne{"Ouvrir, file not readable", enCours, [](CommandesTest &t) { t.ouvrir(QStringLiteral("/nonexistent/x.grv")); },
          Etat::Inchange, Etat::Inactif, Etat::Inchange, Colonnes::Aucune},
    Ligne{"Ouvrir cancelled", enCours, [](CommandesTest &t) { t.ouvrir(std::nullopt); },
          Etat::Inchange, Etat::Inchange, Etat::Inchange, Colonnes::Inchangees},
    Ligne{"Enregistrer sous cancelled", enCours,
          [](CommandesTest &t) {
              Script().fichiers.push_back(std::nullopt);
              t.i().MenuItemPartieEnregistrerSous->trigger();
          },
          Etat::Inchange, Etat::Inchange, Etat::Inchange, Colonnes::Inchangees},
    Ligne{"a move starts", [](CommandesTest &t) { t.nouvelle(); },
          [](CommandesTest &t) { t.i().MenuItemColonne1->trigger(); },
          Etat::Actif, Etat::Actif, Etat::Inchange, Colonnes::Inchangees},
    Ligne{"the token rests, no win", enCours, [](CommandesTest &t) { t.jouer({3}); },
          Etat::Inchange, Etat::Inchange, Etat::Inchange, Colonnes::Dessinees,
          {"xoooooo",
           "2......", "1......", "2......", "1......", "2......", "1.1...."}},
    Ligne{"the token rests, win",
          [](CommandesTest &t) {
              // Moves 7 to 12 stack three tokens of player 1 in column 3 and three of player 2 in
              // column 4. The action then plays move 13 in column 3, the fourth in a row for
              // player 1.
              enCours(t);
              t.jouer({3, 4, 3, 4, 3, 4});
          },
          [](CommandesTest &t) { t.jouer({3}); }, Etat::Inchange, Etat::Inactif, Etat::Inchange, Colonnes::Aucune},
    Ligne{"Défaire with Coup above 0", enCours, [](CommandesTest &t) { t.defaire(); },
          Etat::Inchange, Etat::Actif, Etat::Actif, Colonnes::Dessinees,
          {"ooooooo",
           ".......", "1......", "2......", "1......", "2......", "1......"}},
    Ligne{"Défaire down to 0",
          [](CommandesTest &t) {
              // A single move is undone, so Coup comes back to 0: Défaire has nothing left and
              // goes off, while Refaire comes on.
              t.nouvelle();
              t.jouer({5});
          },
          [](CommandesTest &t) { t.defaire(); }, Etat::Inchange, Etat::Inactif, Etat::Actif, Colonnes::Dessinees,
          {"ooooooo",
           ".......", ".......", ".......", ".......", ".......", "......."}},
    Ligne{"Refaire with Coup below CoupMax", enCours, [](CommandesTest &t) { t.refaire(); },
          Etat::Inchange, Etat::Actif, Etat::Inactif, Colonnes::Dessinees,
          {"xoooooo",
           "2......", "1......", "2......", "1......", "2......", "11....."}},
    Ligne{"Défaire with Coup 0",
          [](CommandesTest &t) {
              // The new game turns Défaire off, and a disabled QAction ignores trigger(). It is
              // switched on by hand so that the command really runs with Coup at 0 and can be seen
              // to turn itself off again.
              enCours(t);
              t.nouvelle();
              t.i().MenuItemDefaire->setEnabled(true);
          },
          [](CommandesTest &t) { t.defaire(); }, Etat::Inchange, Etat::Inactif, Etat::Inchange, Colonnes::Inchangees},
    Ligne{"Refaire with Coup at CoupMax", [](CommandesTest &t) { enCours(t); t.nouvelle(); },
          [](CommandesTest &t) { t.refaire(); }, Etat::Inchange, Etat::Inchange, Etat::Inactif, Colonnes::Inchangees},
    Ligne{"Enregistrer", enCours,
          [](CommandesTest &t) {
              // The game has no file name yet, so Enregistrer asks for one and takes this answer.
              Script().fichiers.push_back(t.chemin(QStringLiteral("e.grv")));
              t.enregistrer();
          },
          Etat::Inchange, Etat::Inchange, Etat::Inchange, Colonnes::Inchangees}),
    [](const ::testing::TestParamInfo<Ligne> &i) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be distinct, so a new event must still differ once spaces and punctuation are gone:
        // "Ouvrir, game won" becomes "Ouvrirgamewon". The cast matters because isalnum is
        // undefined for a negative char, which the accented letters can give.
        std::string n;
        for (const char *p = i.param.evenement; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                n += *p;
        return n;
    });
// clang-format on

// ---- Closing --------------------------------------------------------------------------

TEST_F(CommandesTest, closingAsksOnlyWithAMoveOnTheBoardShown)
{
    const QString question = QStringLiteral("Êtes-vous sûr(e) de vouloir abandonner la partie en cours ?");
    // demande says whether closing must ask. What counts is the position shown: two moves both
    // undone do not ask even though they could be redone, while a finished game still does.
    struct Cas {
        const char *quoi;
        std::function<void()> preparer;
        bool demande;
    };
    // clang-format off
    for (const Cas &k : {Cas{"no game", [] {}, false},
                         Cas{"new game", [this] { nouvelle(); }, false},
                         Cas{"every move undone", [this] { nouvelle(); jouer({1, 2}); defaire(); defaire(); }, false},
                         Cas{"a move", [this] { nouvelle(); jouer({1}); }, true},
                         Cas{"a won game", [this] { nouvelle(); jouer({1, 2, 1, 2, 1, 2, 1}); }, true}}) {
        // clang-format on
        SCOPED_TRACE(k.quoi);
        recreer();
        k.preparer();
        // Boxes opened during the preparation are dropped, so the count below belongs to the close
        // event alone.
        Script().boites.clear();
        // A close event starts out accepted, so it stays so unless the window refuses it. Sending
        // it directly lets its flag be read afterwards as the window's answer.
        QCloseEvent fermeture;
        QCoreApplication::sendEvent(form.get(), &fermeture);
        EXPECT_EQ(fermeture.isAccepted(), !k.demande) << "No is the scripted answer";
        ASSERT_EQ(Script().boites.size(), k.demande ? 1u : 0u);
        if (k.demande) {
            EXPECT_EQ(Script().boites[0].texte, question);
            EXPECT_EQ(Script().boites[0].titre, QStringLiteral("Confirmation"));
            EXPECT_EQ(Script().boites[0].icone, QMessageBox::Question);
            EXPECT_EQ(Script().boites[0].boutons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        }
    }
}

TEST_F(CommandesTest, quitterGoesThroughTheQuestion)
{
    // The move is needed for the question to appear at all. The first Quitter gets the default
    // answer No and must leave window and game as they were; the Yes queued afterwards serves the
    // second one.
    nouvelle();
    jouer({4});
    in->MenuItemPartieQuitter->trigger();
    EXPECT_TRUE(form->isVisible()) << "No keeps the window";
    EXPECT_EQ(partie()->Coup, 1);
    Script().reponses.push_back(QMessageBox::Yes);
    in->MenuItemPartieQuitter->trigger();
    EXPECT_FALSE(form->isVisible());
}

// ---- New and open ----------------------------------------------------------------------

TEST_F(CommandesTest, nouvelleDuringABlinkStartsAFreshGame)
{
    gagnerEtCacher();
    // Gives the won game a file name, so that the title check below proves that Nouvelle drops it.
    enregistrerSous(chemin(QStringLiteral("a.grv")));
    nouvelle();
    EXPECT_FALSE(in->TimerAlignement->isActive());
    EXPECT_EQ(itemsActifs(), std::vector<bool>(7, true));
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_EQ(form->windowTitle(), TitreProgramme);
    EXPECT_EQ(partie()->Coup, 0);
    EXPECT_FALSE(fondSeul()) << "the board shows";
    // The blink starts over in its shown phase: the next win's first tick hides its line.
    jouer({1, 2, 1, 2, 1, 2, 1});
    tic(in->TimerAlignement);
    const int t = in->Plateau->TailleCase();
    EXPECT_EQ(pixel(in->Plateau->OrigineX() + t / 2, in->Plateau->OrigineY() + 5 * t + t / 2), rgb(Noir));
}

TEST_F(CommandesTest, ouvrirCancelledChangesNothing)
{
    nouvelle();
    jouer({2});
    enregistrerSous(chemin(QStringLiteral("a.grv")));
    // The address is compared rather than the content, so replacing the game with an equal one
    // would also be noticed.
    const TGorvane *avant = partie();
    ouvrir(std::nullopt);
    EXPECT_EQ(partie(), avant);
    EXPECT_EQ(form->windowTitle(),
              TitreProgramme + QStringLiteral(" [") + chemin(QStringLiteral("a.grv")) + QStringLiteral("]"));
}

TEST_F(CommandesTest, ouvrirOfAnUnreadableFileLeavesNoGame)
{
    // A fresh game in its stored form is the base of the damaged files, so each of them differs
    // from a good one by a single defect.
    TGorvane horsLimites;
    const auto octets = horsLimites.VersOctets();
    // The file is closed as the lambda returns, so its content is on disk before the window tries
    // to open it. The path comes back for use in the table of cases.
    auto ecrire = [this](const QString &nom, QByteArray contenu) {
        QFile f(chemin(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return chemin(nom);
    };
    // One byte less than the 1822 used for the next case, to check that a truncated record is
    // refused.
    QByteArray court(reinterpret_cast<const char *>(octets.data()), 1821);
    QByteArray coup43(reinterpret_cast<const char *>(octets.data()), 1822);
    // The length is right here and just the move number is out of range: a board of 7 columns by 6
    // rows has room for 42 moves.
    coup43[4] = 43;
    struct Cas {
        const char *quoi;
        QString nom;
    };
    // clang-format off
    for (const Cas &k : {Cas{"missing", chemin(QStringLiteral("absent.grv"))},
                         Cas{"1821 bytes", ecrire(QStringLiteral("court.grv"), court)},
                         Cas{"Coup 43", ecrire(QStringLiteral("coup43.grv"), coup43)},
                         Cas{"a folder", dossier.path()}}) {
        // clang-format on
        SCOPED_TRACE(k.quoi);
        // A game with a move on it is set up for each case, so that the empty window afterwards is
        // due to the failed opening and not to the case before.
        nouvelle();
        jouer({3});
        Script().boites.clear();
        ouvrir(k.nom);
        ASSERT_EQ(Script().boites.size(), 1u);
        EXPECT_EQ(Script().boites[0].texte, QStringLiteral("Impossible d'ouvrir la partie sauvegardée !"));
        EXPECT_EQ(Script().boites[0].titre, QStringLiteral("Erreur à l'ouverture"));
        EXPECT_EQ(Script().boites[0].icone, QMessageBox::Critical);
        EXPECT_EQ(partie(), nullptr);
        EXPECT_EQ(form->windowTitle(), TitreProgramme) << "no name";
        EXPECT_EQ(itemsActifs(), std::vector<bool>(7, false));
        EXPECT_TRUE(fondSeul());
        // Without a game the commands that need one do nothing.
        enregistrer();
        enregistrerSous(chemin(QStringLiteral("rien.grv")));
        refaire();
        defaire();
        // The count is still 1, the box of the failed opening: the four commands neither ask for
        // anything nor report an error.
        EXPECT_EQ(Script().boites.size(), 1u);
        EXPECT_FALSE(QFile::exists(chemin(QStringLiteral("rien.grv"))));
    }
}

TEST_F(CommandesTest, ouvrirOfAWonGameShowsTheLineWithoutBlinking)
{
    // A marker in the status bar: if opening a won game announced the win as playing it does, this
    // text would be replaced.
    in->StatusBar->showMessage(QStringLiteral("avant"));
    const QString nom = fichier(QStringLiteral("gagnee.grv"), partieGagnee());
    ouvrir(nom);
    ASSERT_NE(partie(), nullptr);
    EXPECT_EQ(partie()->Gagnant, 1);
    EXPECT_FALSE(in->TimerAlignement->isActive());
    EXPECT_EQ(itemsActifs(), std::vector<bool>(7, false));
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_EQ(in->StatusBar->currentMessage(), QStringLiteral("avant"));
    EXPECT_EQ(form->windowTitle(), TitreProgramme + QStringLiteral(" [") + nom + QStringLiteral("]"));
    const int t = in->Plateau->TailleCase();
    // Row r lies 6 - r cells below the top, so r = 1 reads the sixth cell down and r = 4 the
    // third. Together they are the four tokens of the winning line in column 1.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(pixel(in->Plateau->OrigineX() + t / 2, in->Plateau->OrigineY() + (6 - r) * t + t / 2), rgb(Jaune))
            << r;
}

TEST_F(CommandesTest, ouvrirKeepsTheLayoutAndShowsTheStoredBoard)
{
    // Builds three moves by hand, the token of move k going to the bottom of column k on board k.
    TGorvane g;
    for (int k = 1; k <= 3; ++k) {
        g.NouveauCoup();
        g.Plateaux[k][k][1] = g.JoueurCourant();
    }
    // Steps back one move while the board of move 3 stays in the record, as an undo would. The
    // refaire() further down relies on it to reach Coup 3.
    g.Coup = 2;
    const QString nom = fichier(QStringLiteral("p.grv"), g);
    // The size is set before the cell size is noted, so that a new layout caused by Ouvrir would
    // show as a difference.
    fixerClient(450, 450);
    const int taille = in->Plateau->TailleCase();
    // Refaire left on by the game before (a move undone): Ouvrir keeps it.
    nouvelle();
    jouer({1});
    defaire();
    ASSERT_TRUE(in->MenuItemRefaire->isEnabled());
    ouvrir(nom);
    EXPECT_EQ(in->Plateau->TailleCase(), taille);
    EXPECT_EQ(partie()->Coup, 2);
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_TRUE(in->MenuItemRefaire->isEnabled());
    // Redo works on the opened game although Défaire is off, and using it turns Défaire on again.
    refaire();
    EXPECT_EQ(partie()->Coup, 3);
    EXPECT_TRUE(in->MenuItemDefaire->isEnabled());
}

// ---- Save ------------------------------------------------------------------------------

TEST_F(CommandesTest, enregistrerAsksForANameOnceThenWritesAtOnce)
{
    nouvelle();
    jouer({4});
    // A cancelled dialog must leave the game without a name, so the next Enregistrer has to ask
    // again. That makes two dialogs in all, and the third save must add none.
    Script().fichiers.push_back(std::nullopt);
    enregistrer();
    EXPECT_EQ(form->windowTitle(), TitreProgramme) << "no name";
    ASSERT_EQ(Script().dialoguesFichier.size(), 1U);
    EXPECT_EQ(Script().dialoguesFichier[0].Titre, QStringLiteral("Spécifiez un nom à votre partie de sauvegarde"));

    const QString nom = chemin(QStringLiteral("partie.grv"));
    Script().fichiers.push_back(nom);
    enregistrer();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zorvel's Gorvane [%1]").arg(nom));
    jouer({4});
    enregistrer();
    EXPECT_EQ(Script().dialoguesFichier.size(), 2u) << "no dialog once the game has a name";
    // The file is read into a separate game and compared whole with the one in play, which proves
    // that the last save included the second move.
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(QFile::encodeName(nom).toStdString()));
    EXPECT_EQ(relu, *partie());
    EXPECT_TRUE(Script().boites.empty());
}

TEST_F(CommandesTest, failedSaveReportsAndKeepsTheChosenName)
{
    nouvelle();
    jouer({1});
    // The folder "absent" is never created, so the file cannot be written.
    const QString nom = chemin(QStringLiteral("absent/partie.grv"));
    enregistrerSous(nom);
    ASSERT_EQ(Script().boites.size(), 1u);
    EXPECT_EQ(Script().boites[0].texte, QStringLiteral("Impossible d'enregistrer la partie !"));
    EXPECT_EQ(Script().boites[0].titre, QStringLiteral("Erreur à l'enregistrement"));
    EXPECT_EQ(Script().boites[0].icone, QMessageBox::Critical);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zorvel's Gorvane [%1]").arg(nom));
    // The name was kept in spite of the failure, so this save goes straight to the same path and
    // fails again: a second box, but still one dialog.
    enregistrer();
    EXPECT_EQ(Script().boites.size(), 2u);
    EXPECT_EQ(Script().dialoguesFichier.size(), 1u) << "the next save goes to the same name at once";
}

TEST_F(CommandesTest, enregistrerSousOntoTheCurrentNameRewritesTheFile)
{
    nouvelle();
    jouer({1});
    const QString nom = chemin(QStringLiteral("p.grv"));
    enregistrerSous(nom);
    jouer({2});
    // Enregistrer sous asks even though the game already has a name, hence two dialogs. Reading
    // back Coup 2 shows that the later save replaced the first.
    enregistrerSous(nom);
    EXPECT_EQ(Script().dialoguesFichier.size(), 2u);
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(QFile::encodeName(nom).toStdString()));
    EXPECT_EQ(relu.Coup, 2);
}

TEST_F(CommandesTest, saveDuringTheHiddenPhaseWritesTheWholeLine)
{
    // The line is off the screen at this point, but hiding it is a matter of drawing. The board of
    // move 7 must be written with its four tokens in rows 1 to 4 of column 1.
    gagnerEtCacher();
    enregistrerSous(chemin(QStringLiteral("g.grv")));
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(QFile::encodeName(chemin(QStringLiteral("g.grv"))).toStdString()));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(relu.Plateaux[7][1][r], 1) << r;
    EXPECT_EQ(relu.Gagnant, 1);
}

// ---- Undo and redo ---------------------------------------------------------------------

TEST_F(CommandesTest, undoToTheStartAndRedoToTheEndWithTheColumnsFollowing)
{
    nouvelle();
    jouer({1, 1, 1, 1, 1, 1});
    EXPECT_FALSE(in->MenuItemColonne1->isEnabled());
    // Records what is painted on the board widget while the given command runs. The status bar
    // covers part of the widget, so its area is taken out of the expected region.
    ZonesPeintes zones(in->Plateau);
    EXPECT_EQ(zones.pendant([this] { defaire(); }), QRegion(in->Plateau->rect()) - in->StatusBar->geometry())
        << "a full repaint";
    EXPECT_TRUE(in->MenuItemColonne1->isEnabled()) << "the column freed by undo";
    // Ends only because each undo lowers Coup by one, here from 5 to 0. The six redos that follow
    // must bring back the full column.
    while (partie()->Coup > 0)
        defaire();
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_TRUE(in->MenuItemRefaire->isEnabled());
    for (int k = 0; k < 6; ++k)
        refaire();
    EXPECT_EQ(partie()->Coup, 6);
    EXPECT_FALSE(in->MenuItemRefaire->isEnabled());
    EXPECT_TRUE(in->MenuItemDefaire->isEnabled());
    EXPECT_FALSE(in->MenuItemColonne1->isEnabled()) << "the column filled by redo";
    EXPECT_EQ(partie()->NombrePions(6), 6);
}

TEST_F(CommandesTest, redoStepsIntoTheAbandonedLine)
{
    nouvelle();
    jouer({1, 2, 3});
    // A copy of the board after move 3, taken before the undos, to compare with what redo brings
    // back.
    const TPlateau abandonne = partie()->Plateaux[3];
    defaire();
    defaire();
    // After two undos Coup is 1, and this move makes it 2. It overwrites neither CoupMax, still 3,
    // nor the board of move 3, so redo shows the old position with tokens in columns 1, 2 and 3
    // and none in column 7.
    jouer({7});
    EXPECT_EQ(partie()->CoupMax, 3);
    EXPECT_TRUE(in->MenuItemRefaire->isEnabled());
    refaire();
    EXPECT_EQ(partie()->Coup, 3);
    EXPECT_EQ(partie()->Plateaux[3], abandonne);
    EXPECT_FALSE(in->MenuItemRefaire->isEnabled());
}

TEST_F(CommandesTest, redoLeftFromThePreviousGameOnlyTurnsItselfOff)
{
    // The undone move turns Refaire on, and Nouvelle leaves it so although the new game has
    // nothing to redo. Using it must then change no move and simply switch the item off.
    nouvelle();
    jouer({1, 2});
    defaire();
    nouvelle();
    EXPECT_TRUE(in->MenuItemRefaire->isEnabled());
    refaire();
    EXPECT_EQ(partie()->Coup, 0);
    EXPECT_FALSE(in->MenuItemRefaire->isEnabled());
}

// ---- What a player hears of a command that does nothing -------------------------------

// The news a reader was told last: the status bar's notification, shown or announced as the
// reader's way with the running Qt has it.
QString nouvelleDite;
// The update handler is a plain function with no context argument, so it leaves its result in a
// variable of the namespace. Events from objects of another role are ignored, and a later
// notification replaces an earlier one.
void capterNouvelle(QAccessibleEvent *e)
{
    QAccessibleInterface *objet = e->accessibleInterface();
    if (objet && objet->role() == QAccessible::Notification)
        nouvelleDite = objet->text(QAccessible::Name);
}

// A window with a reader present, the board having the keyboard, so that news is told at once.
class LecteurTest : public CommandesTest {
public:
    // The ouvrir of CommandesTest, which takes a file name, hides the base one that takes a game;
    // the qualified call reaches the latter.
    void ouvrirPartie(const TGorvane &g) { FenetreTest::ouvrir(g); }

protected:
    // The handler is in place before the reader is declared present, so no early news is missed.
    // Key events need an active window, and the board must have the focus, so both are checked
    // before any test body runs.
    void SetUp() override
    {
        CommandesTest::SetUp();
        QAccessible::installUpdateHandler(capterNouvelle);
        lecteurPresent(true);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(in->Plateau->hasFocus());
    }
    void TearDown() override
    {
        // The handler is removed before the window goes, so events raised during the teardown are
        // not captured.
        QAccessible::installUpdateHandler(nullptr);
        lecteurPresent(false);
        CommandesTest::TearDown();
    }
    // Ctrl and the key of X11 code, as the window system reports it: what it said.
    QString ctrl(quint32 code, Qt::Key cle)
    {
        // Cleared first, so that a command that says nothing gives an empty string and not the
        // news of the one before.
        nouvelleDite.clear();
        toucheSysteme(form->windowHandle(), code, cle, {}, Qt::ControlModifier);
        return nouvelleDite;
    }
    QString ctrlZ() { return ctrl(52, Qt::Key_Z); }
    QString ctrlY() { return ctrl(29, Qt::Key_Y); }
};

// Défaire and Refaire held back or with nothing to do: the window knows why, by the path
// taken, and the words say it.
TEST_F(LecteurTest, undoAndRedoOffSayWhyForEachPath)
{
    // Each digit is a column: '6' - '0' gives 6. The 42 digits name every column six times and so
    // fill the board, and the assertion below confirms that no line was made on the way.
    TGorvane plein;
    for (char c : std::string("126613431456475467333341527215612225546777"))
        plein.JouerCoup(c - '0');
    ASSERT_FALSE(plein.PartieGagnee());
    // One of two moves is undone, so the opened game stands at Coup 1 with a move left to redo.
    // Playing another move brings Coup to 2, equal to CoupMax, and the answer changes from
    // "indisponible" to "Rien à refaire."
    TGorvane defaite = partieJouee({3, 3});
    defaite.Defaire();
    // The win takes precedence: a game that is both opened and won is expected to give this
    // reason, not the one for opened games.
    const QString gagnee = QStringLiteral("Défaire indisponible, la partie est gagnée.");
    const QString ouverte =
        QStringLiteral("Défaire indisponible sur une partie ouverte, jusqu'au prochain coup ou Refaire.");
    const QString rienADefaire = QStringLiteral("Rien à défaire.");
    const QString rienARefaire = QStringLiteral("Rien à refaire.");
    struct Cas {
        const char *chemin;
        std::function<void(LecteurTest &)> avant;
        char touche;  // Ctrl+Z or Ctrl+Y
        QString dit;
    };
    const auto rien = [](LecteurTest &) {};
    const auto nouvelle = [](LecteurTest &t) { t.nouvelle(); };
    // clang-format off
    const std::vector<Cas> cas = {
        {"no game", rien, 'z', rienADefaire},
        {"no game", rien, 'y', rienARefaire},
        {"a new game", nouvelle, 'z', rienADefaire},
        {"a new game", nouvelle, 'y', rienARefaire},
        {"won by play", [](LecteurTest &t) { t.nouvelle(); t.jouer({1, 2, 1, 2, 1, 2, 1}); }, 'z', gagnee},
        {"opened, won", [](LecteurTest &t) { t.ouvrirPartie(partieGagnee()); }, 'z', gagnee},
        {"opened under way", [](LecteurTest &t) { t.ouvrirPartie(partieJouee({3, 3})); }, 'z', ouverte},
        {"opened full without a winner", [&](LecteurTest &t) { t.ouvrirPartie(plein); }, 'z', ouverte},
        {"opened after an undo", [&](LecteurTest &t) { t.ouvrirPartie(defaite); }, 'y',
         QStringLiteral("Refaire indisponible sur une partie ouverte, jusqu'au prochain Défaire.")},
        {"opened after an undo, then a move over the redo",
         [&](LecteurTest &t) { t.ouvrirPartie(defaite); t.jouer({5}); }, 'y', rienARefaire},
        {"undone to the start", [](LecteurTest &t) { t.nouvelle(); t.jouer({4}); t.defaire(); }, 'z', rienADefaire},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.chemin);
        recreer();
        // The window has just been made anew, so it must be activated again before it can receive
        // the keys.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        c.avant(*this);
        EXPECT_EQ(c.touche == 'z' ? ctrlZ() : ctrlY(), c.dit) << c.touche;
    }
}

// A key held down repeats its press: one token is played, not one more at each repetition
// once it rests.
TEST_F(CommandesTest, aKeyHeldDownPlaysOneToken)
{
    // choisir holds the keys pressed beforehand: Space needs a cell to be chosen first, with the
    // Left key, while a digit names its column by itself.
    struct Cas {
        const char *touche;
        std::function<void()> choisir;  // what comes before the key
        Qt::Key cle;
        QString texte;
    };
    const std::vector<Cas> cas = {
        {"Space on a cell", [this] { toucheSysteme(form->windowHandle(), 113, Qt::Key_Left); }, Qt::Key_Space,
         QStringLiteral(" ")},
        {"a digit", [] {}, Qt::Key_1, QStringLiteral("1")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.touche);
        recreer();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        nouvelle();
        c.choisir();
        // Taken again for each case, since the handle belongs to the window that recreer has just
        // replaced.
        QWindow *fenetre = form->windowHandle();
        QTest::simulateEvent(fenetre, true, c.cle, Qt::NoModifier, c.texte, false);
        tomber();
        ASSERT_EQ(partie()->Coup, 1);
        // An auto-repeating key arrives as pairs of release and press marked as repeats. Letting
        // any fall finish after each pair matters: with the token at rest, nothing but the repeat
        // flag stops a further press from playing a move.
        for (int repetition = 0; repetition < 3; ++repetition) {
            QTest::simulateEvent(fenetre, false, c.cle, Qt::NoModifier, c.texte, true);
            QTest::simulateEvent(fenetre, true, c.cle, Qt::NoModifier, c.texte, true);
            tomber();
        }
        QTest::simulateEvent(fenetre, false, c.cle, Qt::NoModifier, c.texte, false);
        EXPECT_EQ(partie()->Coup, 1);
    }
}

// ---- A command during a fall -----------------------------------------------------------

TEST_F(CommandesTest, commandsDuringAFallLetTheTokenRestFirst)
{
    // coup is the move number expected once the fall has been completed and the command carried
    // out: 0 for Défaire, which takes back the move just finished, and 1 for the others.
    struct Cas {
        const char *commande;
        std::function<void()> faire;
        int coup;
    };
    // clang-format off
    for (const Cas &k : {Cas{"Défaire", [this] { defaire(); }, 0},
                         Cas{"Refaire", [this] { refaire(); }, 1},
                         Cas{"Enregistrer", [this] { enregistrerSous(chemin(QStringLiteral("c.grv"))); }, 1},
                         Cas{"Ouvrir cancelled", [this] { ouvrir(std::nullopt); }, 1},
                         Cas{"closing, answered No", [this] { form->close(); }, 1}}) {
        // clang-format on
        SCOPED_TRACE(k.commande);
        nouvelle();
        in->MenuItemColonne3->trigger();
        // One tick puts the token in mid-air, so the command arrives with the timer still running.
        tic(in->TimerChute);
        k.faire();
        EXPECT_FALSE(in->TimerChute->isActive());
        EXPECT_EQ(partie()->Coup, k.coup);
        // This holds for Défaire too, since undoing lowers Coup but leaves the board of move 1 in
        // the record. The counts that follow make sure that no trace of the falling token remains
        // on board 1 or on the empty board 0.
        EXPECT_EQ(partie()->Plateaux[1][3][1], 1) << "the token rests on its own board";
        EXPECT_EQ(partie()->NombrePions(1), 1);
        EXPECT_EQ(partie()->NombrePions(0), 0);
    }
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(QFile::encodeName(chemin(QStringLiteral("c.grv"))).toStdString()));
    EXPECT_EQ(relu.Plateaux[1][3][1], 1) << "never a token in mid-air";

    // Nouvelle and Ouvrir replace the game: no tick may reach the next one.
    for (bool parOuvrir : {false, true}) {
        nouvelle();
        // The fall is left without a single tick, so the game is replaced at its very beginning.
        // The branch with Ouvrir needs c.grv, written by the Enregistrer case above.
        in->MenuItemColonne3->trigger();
        if (parOuvrir)
            ouvrir(chemin(QStringLiteral("c.grv")));
        else
            nouvelle();
        EXPECT_FALSE(in->TimerChute->isActive());
        // The saved game holds one move with one token, while the new game is at Coup 0 with an
        // empty board.
        EXPECT_EQ(partie()->NombrePions(partie()->Coup), parOuvrir ? 1 : 0);
        in->MenuItemColonne5->trigger();
        EXPECT_TRUE(in->TimerChute->isActive()) << "the next move starts at once";
    }
}

TEST_F(CommandesTest, undoDuringAWinningFallKeepsTheWin)
{
    nouvelle();
    jouer({1, 2, 1, 2, 1, 2});
    in->MenuItemColonne1->trigger();
    // The seventh token wins once the fall is completed, and the undo that forced it must then be
    // dropped. Coup therefore stays at 7, whereas the same command after an ordinary move takes it
    // back.
    defaire();
    EXPECT_EQ(partie()->Gagnant, 1);
    EXPECT_EQ(partie()->Coup, 7);
    EXPECT_TRUE(in->TimerAlignement->isActive());
}

// ---- Colours --------------------------------------------------------------------------

TEST_F(CommandesTest, couleursRepaintsOnlyWhenValidated)
{
    nouvelle();
    for (int resultat : {QDialog::Rejected, QDialog::Accepted}) {
        // Stands in for the user while the dialog is open. The colour is changed before either
        // button is pressed, so the cancelled round proves that the edit is thrown away.
        Script().formulaire = [&](QDialog &dialogue) {
            dialogue.findChild<TEchantillon *>(QStringLiteral("Shape0"))->SetCouleur(0x00FF00);
            const char *bouton = resultat == QDialog::Accepted ? "ButtonOk" : "ButtonAnnuler";
            dialogue.findChild<QPushButton *>(QString::fromLatin1(bouton))->click();
            return dialogue.result();
        };
        ZonesPeintes zones(in->Plateau);
        const QRegion peinte = zones.pendant([this] { in->MenuItemCouleurs->trigger(); });
        if (resultat == QDialog::Rejected) {
            EXPECT_TRUE(peinte.isEmpty()) << "Annuler repaints nothing";
            // This check relies on the rejected round coming first, while the first colour is
            // still the default.
            EXPECT_EQ(form->Couleurs().Table[0], Bleu);
        } else {
            EXPECT_EQ(peinte, QRegion(in->Plateau->rect()) - in->StatusBar->geometry());
            EXPECT_EQ(pixel(in->Plateau->OrigineX(), in->Plateau->OrigineY() + 5), rgb(0x00FF00))
                << "the grid in the new colour";
        }
    }
}

// ---- About and caption -----------------------------------------------------------------

TEST_F(CommandesTest, aboutBoxHasNineLinesSeparatedByCarriageReturns)
{
    in->MenuItemAPropos->trigger();
    ASSERT_EQ(Script().boites.size(), 1u);
    const BoiteVue &b = Script().boites[0];
    EXPECT_EQ(b.titre, QStringLiteral("À propos de GRV..."));
    EXPECT_EQ(b.icone, QMessageBox::Information);
    EXPECT_EQ(b.boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The lines are separated by carriage returns alone, so the split below gives the true number
    // of lines.
    EXPECT_FALSE(b.texte.contains(QLatin1Char('\n')));
    const QStringList lignes = b.texte.split(QLatin1Char('\r'));
    ASSERT_EQ(lignes.size(), 9);
    EXPECT_EQ(lignes[0], QStringLiteral("Zorvel's Gorvane"));
    // The indices start at 0, so these are the second, fourth and seventh lines, left blank to
    // space out the text.
    for (int vide : {1, 3, 6})
        EXPECT_TRUE(lignes[vide].isEmpty()) << vide;
    EXPECT_TRUE(lignes[2].contains(QStringLiteral("GPL")));
    EXPECT_TRUE(lignes[4].contains(QStringLiteral("C++ et Qt 6")));
}

}  // namespace
