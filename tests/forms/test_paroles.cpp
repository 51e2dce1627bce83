// What a screen reader is told, as a function of the game alone: no window.
#include "complements/voixlecteur.h"
#include "forms/paroles.h"
#include "plateau_ascii.h"
#include "textes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Plays short games move by move and compares, word for word, the French sentences built from
// them. Each test brings a TGorvane to a chosen state, by moves, undos and redos, then passes it,
// or a null pointer for no game, to the functions that word it. Tables of cases hold the expected
// texts. The constant is the shortcut as Qt writes it, with a plus sign, while the sentences must
// say "contrôle N".
const QString CtrlN = QStringLiteral("Ctrl+N");

TEST(Paroles, theStateOfEachKindOfGame)
{
    TGorvane plein;
    // Each digit is a column: c - '0' turns '6' into 6. The 42 moves fill the 7 by 6 board without
    // a line, so changing one digit could end the game early or overfill a column.
    for (char c : std::string("126613431456475467333341527215612225546777"))
        plein.JouerCoup(c - '0');
    const TGorvane gagnee = partieJouee({1, 2, 1, 2, 1, 2, 1});
    const TGorvane enCours = partieJouee({4, 4, 3});
    struct Cas {
        const char *nom;
        const TGorvane *partie;
        QString etat;     // said after a move
        QString ouverte;  // said when opened
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"no game", nullptr, QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N."),
         QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N.")},
        {"under way", &enCours, QStringLiteral("Au tour du joueur 2."),
         QStringLiteral("Partie ouverte, 3 pions. Au tour du joueur 2.")},
        {"won", &gagnee, QStringLiteral("Le joueur 1 a gagné."),
         QStringLiteral("Partie ouverte, 7 pions. Le joueur 1 a gagné. Quatre à la verticale, de la colonne 1, "
                        "ligne 1 à la colonne 1, ligne 4. Pour rejouer, menu Partie, Nouvelle, contrôle N.")},
        {"full", &plein, QStringLiteral("Plateau plein, sans gagnant."),
         QStringLiteral("Partie ouverte, 42 pions. Plateau plein, sans gagnant. Pour rejouer, menu Partie, Nouvelle, "
                        "contrôle N.")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.partie) {
            EXPECT_EQ(EtatDit(c.partie, false, CtrlN), c.etat);
        }
        EXPECT_EQ(OuverteDite(c.partie, CtrlN), c.ouverte);
    }
    const TGorvane unPion = partieJouee({2});
    EXPECT_EQ(OuverteDite(&unPion, CtrlN), QStringLiteral("Partie ouverte, 1 pion. Au tour du joueur 2."));
}

TEST(Paroles, cellsHeadersAndMovesNameColumnBeforeRow)
{
    // Column and row differ in every case: a swapped pair would show.
    const TGorvane g = partieJouee({3, 3, 5});
    // Moves 1 and 2 both go to column 3, so its row 2 holds player 2's token; move 3 puts player 1
    // in column 5, row 1.
    EXPECT_EQ(NomCase(&g, {3, 2}), QStringLiteral("Colonne 3, ligne 2, joueur 2"));
    EXPECT_EQ(NomCase(&g, {2, 3}), QStringLiteral("Colonne 2, ligne 3, vide"));
    EXPECT_EQ(NomCase(nullptr, {7, 6}), QStringLiteral("Colonne 7, ligne 6, vide"));
    EXPECT_EQ(CoupDit(g, {5, 1}), QStringLiteral("Joueur 1 en colonne 5, ligne 1. Au tour du joueur 2."));
    EXPECT_EQ(EnTeteColonne(&g, 3), QStringLiteral("2 pions"));
    EXPECT_EQ(EnTeteColonne(&g, 5), QStringLiteral("1 pion"));
    EXPECT_EQ(EnTeteColonne(&g, 1), QStringLiteral("vide"));
    const TGorvane pleine = partieJouee({6, 6, 6, 6, 6, 6});
    EXPECT_EQ(EnTeteColonne(&pleine, 6), QStringLiteral("pleine"));
}

TEST(Paroles, keysAndCommandsThatDoNothing)
{
    // Column 4 has room here, so a refusal falls back on whose turn it is; with no move played
    // there is also nothing to save.
    const TGorvane g;
    // Refused for its column when the game goes on, for the game otherwise; a column with
    // room is never told full.
    const TGorvane colonne4Pleine = partieJouee({4, 4, 4, 4, 4, 4});
    EXPECT_EQ(CoupRefuseDit(&colonne4Pleine, 4, CtrlN), QStringLiteral("Colonne 4 pleine."));
    EXPECT_EQ(CoupRefuseDit(&g, 4, CtrlN), QStringLiteral("Au tour du joueur 1."));
    TGorvane plein;
    for (char c : std::string("126613431456475467333341527215612225546777"))
        plein.JouerCoup(c - '0');
    ASSERT_FALSE(plein.PartieGagnee());
    // Column 3 is full too, but the end of the game is the reason given, with the way to play
    // again.
    EXPECT_EQ(CoupRefuseDit(&plein, 3, CtrlN),
              QStringLiteral("Plateau plein, sans gagnant. Pour rejouer, menu Partie, Nouvelle, contrôle N."));
    // The first argument is false for a digit-row key pressed without Shift, true for the keypad.
    // The last is the sign the key types; when none is given, as for column 3, the digit itself is
    // named.
    EXPECT_EQ(ChiffreIgnoreDit(false, 1, QStringLiteral("&")),
              QStringLiteral("Touche sans Maj, et commercial pour la colonne 1."));
    EXPECT_EQ(ChiffreIgnoreDit(true, 2, QStringLiteral("é")),
              QStringLiteral("Pavé numérique sans effet, touche é de la rangée du haut pour la colonne 2."));
    EXPECT_EQ(ChiffreIgnoreDit(false, 3, {}), QStringLiteral("Touche sans Maj, 3 pour la colonne 3."));
    EXPECT_EQ(RienAEnregistrer(&g), QStringLiteral("Rien à enregistrer, aucun coup joué."));
    EXPECT_EQ(EnregistreeDite(QStringLiteral("partie1.grv")), QStringLiteral("Partie enregistrée dans partie1.grv."));
}

TEST(Paroles, shiftOrTheKeypadOnTheDigitRowNamesTheSignOfEachAzertyKey)
{
    // What each key of the French digit row types alone, in words where a voice may skip it.
    struct Cas {
        const char *signe;
        const char *dit;
    };
    const std::array<Cas, 7> cas = {{{"&", "et commercial"},
                                     {"é", "é"},
                                     {"\"", "guillemet"},
                                     {"'", "apostrophe"},
                                     {"(", "parenthèse ouvrante"},
                                     {"-", "tiret"},
                                     {"è", "è"}}};
    for (int colonne = 1; colonne <= 7; ++colonne) {
        const Cas &c = cas[static_cast<size_t>(colonne - 1)];
        SCOPED_TRACE(c.signe);
        // fromUtf8 is needed because é and è take several bytes in a char string. Each arg call
        // fills the lowest marker left, so the words go in before the column.
        EXPECT_EQ(ChiffreIgnoreDit(false, colonne, QString::fromUtf8(c.signe)),
                  QStringLiteral("Touche sans Maj, %1 pour la colonne %2.").arg(QString::fromUtf8(c.dit)).arg(colonne));
    }
}

TEST(Paroles, undoAndRedoNameEveryCellThatChanged)
{
    // After the undo board 1 is shown and board 2 is still stored, so DefaireDit, told that board
    // 2 was left, can find the emptied cell.
    TGorvane un = partieJouee({4, 4});
    un.Defaire();
    // 1 then 2, both undone, then 5: board 2 is the abandoned line's, three cells from board 1.
    TGorvane abandon = partieJouee({1, 2});
    abandon.Defaire();
    abandon.Defaire();
    // Rewrites board 1 with a token in column 5, while board 2 keeps those of columns 1 and 2. The
    // redo therefore fills two cells and empties a third.
    abandon.JouerCoup(5);
    abandon.Refaire();
    // 1 then 2, both undone, then 2: board 2 differs from board 1 in two cells.
    TGorvane deux = partieJouee({1, 2});
    deux.Defaire();
    deux.Defaire();
    // Column 2, row 1 now belongs to player 1 on board 1 and to player 2 on board 2: a cell can
    // change owner without being emptied, and its new owner is named.
    deux.JouerCoup(2);
    deux.Refaire();
    struct Cas {
        const char *nom;
        // Built with the table, so the sentence describes the game as it stood then; the later
        // undo of deux does not change it.
        QString dit;
        QString attendu;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"one cell", DefaireDit(un, 2), QStringLiteral("Coup défait, colonne 4, ligne 2 vidée. Au tour du joueur 2.")},
        {"two cells, redone", RefaireDit(deux, 1),
         QStringLiteral("Coup refait, joueur 1 en colonne 1, ligne 1 et joueur 2 en colonne 2, ligne 1. Au tour du joueur 1.")},
        {"three cells", RefaireDit(abandon, 1),
         QStringLiteral("Coup refait, joueur 1 en colonne 1, ligne 1, joueur 2 en colonne 2, ligne 1 et colonne 5, ligne 1 vidée. "
                        "Au tour du joueur 1.")},
    };
    // clang-format on
    for (const Cas &c : cas)
        EXPECT_EQ(c.dit, c.attendu) << c.nom;
    deux.Defaire();
    // Column 2 passes back to player 1 and column 1 empties. The cell that holds a token is named
    // before the emptied one, although column 1 comes first on the board.
    EXPECT_EQ(DefaireDit(deux, 2),
              QStringLiteral(
                  "Coup défait, joueur 1 en colonne 2, ligne 1 et colonne 1, ligne 1 vidée. Au tour du joueur 2."));
}

TEST(Paroles, theWinSaysItsLineOnceAndItsCellsSayTheyWon)
{
    // Each kind of line, from its left end (its bottom, upright); five in a row when the last
    // token joins two runs.
    struct Cas {
        const char *nom;
        // Player 1 has the odd moves and each list has an odd length, so the winning move is
        // player 1's in every case. The token in column 7 of the diagonal games uses up a turn of
        // player 2.
        std::vector<int> coups;
        QString ligne;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"upright", {1, 2, 1, 2, 1, 2, 1}, QStringLiteral("Quatre à la verticale, de la colonne 1, ligne 1 à la colonne 1, ligne 4.")},
        {"across", {1, 1, 2, 2, 3, 3, 4}, QStringLiteral("Quatre à l'horizontale, de la colonne 1, ligne 1 à la colonne 4, ligne 1.")},
        {"rising", {1, 2, 2, 3, 3, 4, 3, 4, 4, 7, 4}, QStringLiteral("Quatre en diagonale, de la colonne 1, ligne 1 à la colonne 4, ligne 4.")},
        {"falling", {4, 3, 3, 2, 2, 1, 2, 1, 1, 7, 1}, QStringLiteral("Quatre en diagonale, de la colonne 1, ligne 4 à la colonne 4, ligne 1.")},
        {"five", {1, 1, 2, 2, 4, 4, 5, 5, 3}, QStringLiteral("Cinq à l'horizontale, de la colonne 1, ligne 1 à la colonne 5, ligne 1.")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TGorvane g;
        for (int colonne : c.coups)
            g.JouerCoup(colonne);
        ASSERT_TRUE(g.PartieGagnee());
        // Without undo, consecutive boards differ by the token just placed, so the first entry is
        // its resting cell. In the five case that is column 3, row 1, the middle of the line.
        const TCase posee = g.CasesDifferentes(g.Coup - 1, g.Coup).at(0);
        EXPECT_EQ(CoupDit(g, posee), QStringLiteral("Joueur 1 en %1. Le joueur 1 a gagné. %2").arg(CaseDite(posee), c.ligne));
        EXPECT_TRUE(OuverteDite(&g, CtrlN).contains(c.ligne));
        EXPECT_FALSE(EtatDit(&g, true, CtrlN).contains(c.ligne)) << "said once, not in every state";
    }
    const TGorvane g = partieJouee({1, 2, 1, 2, 1, 2, 1});
    // Player 1 holds rows 1 to 4 of column 1, player 2 rows 1 to 3 of column 2. A token off the
    // line is not called a winner, even in a won game.
    EXPECT_EQ(NomCase(&g, {1, 3}), QStringLiteral("Colonne 1, ligne 3, joueur 1, gagnante"));
    EXPECT_EQ(NomCase(&g, {2, 3}), QStringLiteral("Colonne 2, ligne 3, joueur 2"));
    // Another board shown: no line there, no cell says it won.
    TGorvane defaite = g;
    defaite.Defaire();
    EXPECT_EQ(NomCase(&defaite, {1, 3}), QStringLiteral("Colonne 1, ligne 3, joueur 1"));
}

TEST(Paroles, nearlyEqualColoursAreToldApart)
{
    // Red is the low byte: 0x0088FF is red FF, green 88, blue 00. The next value raises green
    // alone, by 0x11, and that is enough to turn orange into orange clair.
    EXPECT_EQ(NomCouleur(0x0088FF), QStringLiteral("orange"));        // #FF8800 (the file's BGR)
    EXPECT_EQ(NomCouleur(0x0099FF), QStringLiteral("orange clair"));  // #FF9900
    EXPECT_EQ(NomCouleur(0x0066CC), QStringLiteral("orange foncé"));  // #CC6600
    EXPECT_EQ(NomCouleur(0xC0C0C0), QStringLiteral("gris clair"));
    EXPECT_EQ(NomCouleur(0x005500), QStringLiteral("vert foncé"));
}

TEST(Paroles, whatAReaderIsGivenForAVisibleTextSaysItsSignsInWords)
{
    // The wording depends on where a sign stands: "(e)" becomes a second word, a final colon goes
    // with its space, a colon between words becomes a comma. Line breaks stay, and a text without
    // such signs comes back unchanged.
    struct Cas {
        QString montre;
        QString dit;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {QStringLiteral("Êtes-vous sûr(e) de vouloir abandonner la partie en cours ?"),
         QStringLiteral("Êtes-vous sûr ou sûre de vouloir abandonner la partie en cours ?")},
        {QStringLiteral("Joueur 1 :"), QStringLiteral("Joueur 1")},
        {QStringLiteral("Développé en C++ et Qt 6\nAuteur : l'équipe"), QStringLiteral("Développé en C plus plus et Qt 6\nAuteur, l'équipe")},
        {QStringLiteral("Colonne 4 pleine."), QStringLiteral("Colonne 4 pleine.")},
    };
    // clang-format on
    for (const Cas &c : cas)
        EXPECT_EQ(TexteParle(c.montre), c.dit);
    EXPECT_EQ(CouleursAppliqueesDites(TCouleurs{}),
              QStringLiteral("Couleurs appliquées, fond noir, plateau bleu, joueur 1 jaune, joueur 2 rouge."));
}

TEST(Paroles, everyTextSaysItsSignsInWords)
{
    // Orca reads these signs aloud at its default punctuation level.
    const TGorvane g = partieJouee({1, 2, 1, 2, 1, 2, 1});
    // CtrlN contains a plus sign and the last call is given an opening parenthesis, so a function
    // that copied its argument into the sentence as it stands would fail here.
    for (const QString &texte :
         {EtatDit(&g, true, CtrlN), EtatDit(nullptr, true, CtrlN), NouvelleDite(&g, CtrlN),
          DescriptionPlateau(TCouleurs{}), RefaireDit(g, 6), DefaireDit(g, 7), OuverteDite(&g, CtrlN),
          DefaireRefuseDit(TRetenue::PartieGagnee), CommentJouerDit(), ChoixPendantChuteDit(),
          CouleursParDefautDites(TCouleurs{}), ChiffreIgnoreDit(false, 5, QStringLiteral("("))})
        for (QChar signe : QStringLiteral("|()+:"))
            EXPECT_FALSE(texte.contains(signe)) << texte.toStdString();
}

}  // namespace
