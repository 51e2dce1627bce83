/*
 * Checks the game record, a history of boards indexed by move number. NouveauCoup copies the board
 * shown into the next one, DescendrePion is repeated until it returns nothing, then TerminerCoup
 * looks for a line; JouerCoup does all this in one call. Coup selects the board shown and CoupMax
 * marks how far redo may go, so undo and redo move Coup and leave the boards stored. Pictures give
 * the top row first, while cells are addressed by column then row, from 1 at the bottom left.
 */
#include "model/basegv.h"
#include "plateau_ascii.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

TEST(Gorvane, newRecordIsAnEmptyGameOfVersionOne)
{
    const TGorvane g;
    EXPECT_EQ(g.Version, 1);
    EXPECT_EQ(g.Coup, 0);
    EXPECT_EQ(g.CoupMax, 0);
    EXPECT_EQ(g.Direction, 0);
    EXPECT_EQ(g.NbArriere, 0);
    EXPECT_EQ(g.NbAvant, 0);
    EXPECT_EQ(g.Gagnant, 0);
    for (const TPlateau &p : g.Plateaux)
        EXPECT_EQ(p, TPlateau{});
    // The player follows the parity of Coup: even gives 2, so at 0 the next to move is player 1.
    EXPECT_EQ(g.JoueurCourant(), 2);
    EXPECT_EQ(g.JoueurSuivant(), 1);
}

TEST(Gorvane, firstMoveOpensBoardOneForPlayerOne)
{
    TGorvane g;
    g.NouveauCoup();
    EXPECT_EQ(g.Coup, 1);
    EXPECT_EQ(g.CoupMax, 1);
    // NouveauCoup opens the board as a plain copy; the token is placed by a later step, so both
    // are still equal.
    EXPECT_EQ(g.Plateaux[1], g.Plateaux[0]);
    EXPECT_EQ(g.JoueurCourant(), 1);
    EXPECT_EQ(g.JoueurSuivant(), 2);
    g.NouveauCoup();
    EXPECT_EQ(g.JoueurCourant(), 2);
    EXPECT_EQ(g.JoueurSuivant(), 1);
}

// Why a column refuses a token and where a token comes to rest, column by column, on boards
// drawn as pictures. A column holding a token above an empty cell (a file saved mid-fall by
// another program) takes the next token on top of it, as a fall from row 6 would.
TEST(Gorvane, columnRoomAndRestingRowFollowTheBoard)
{
    using R = TGorvane::TRefus;
    constexpr R O = R::Aucun, G = R::PartieGagnee, P = R::PlateauPlein, C = R::ColonnePleine;
    struct Cas {
        const char *quoi;
        std::vector<std::string> plateau;
        uint8_t coup;
        uint8_t gagnant;
        std::array<R, 7> refus;        // RefusColonne of columns 1 to 7
        std::array<int, 7> arrivees;   // the row JouerCoup's token rests on, where playable
        // Counts tokens, not height: column 7 holds one token on row 3 above two empty cells, so
        // it counts 1 although the next token rests on row 4.
        std::array<int, 7> pionsColonne;
        int pions;
    };
    const std::vector<std::string> melange = {"1......", "2...2..", "1...11.", "2...221", "1..212.", "2.1121."};
    // clang-format off
    const Cas cas[] = {
        {"empty", {".......", ".......", ".......", ".......", ".......", "......."}, 0, 0,
         {O, O, O, O, O, O, O}, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, 0},
        {"full, five-high, half-full and floating columns", melange, 19, 0,
         {C, O, O, O, O, O, O}, {0, 1, 2, 3, 6, 5, 4}, {6, 0, 1, 2, 5, 4, 1}, 19},
        {"won game", melange, 19, 1, {G, G, G, G, G, G, G}, {}, {6, 0, 1, 2, 5, 4, 1}, 19},
        {"board 42 with room", melange, 42, 0, {P, P, P, P, P, P, P}, {}, {6, 0, 1, 2, 5, 4, 1}, 19},
    };
    // clang-format on
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.quoi);
        TGorvane g;
        // The move number decides whether the board is full: at 42 the same 19 tokens leave no
        // column playable.
        g.Coup = g.CoupMax = k.coup;
        g.Gagnant = k.gagnant;
        g.Plateaux[k.coup] = plateauDepuis(k.plateau);
        for (int c = 1; c <= 7; ++c) {
            SCOPED_TRACE(c);
            // The game's reasons come before the column's. Column 1 is full in the last three
            // cases, yet answers C while the game goes on, G once it is won and P at move 42.
            EXPECT_EQ(g.RefusColonne(c), k.refus[c - 1]);
            EXPECT_EQ(g.ColonneJouable(c), k.refus[c - 1] == R::Aucun);
            EXPECT_EQ(g.ColonnePleine(c), k.pionsColonne[c - 1] == 6);
            EXPECT_EQ(g.PionsColonne(c), k.pionsColonne[c - 1]);
            if (g.ColonneJouable(c)) {
                // Played on a copy, since the move would change the board the next columns are
                // tested on.
                TGorvane joue = g;
                joue.JouerCoup(c);
                EXPECT_EQ(joue.CasesDifferentes(k.coup, k.coup + 1), (std::vector<TCase>{{c, k.arrivees[c - 1]}}));
            }
        }
        EXPECT_EQ(g.NombrePions(k.coup), k.pions);
        // Counts the board whose number is given, not the one shown: board 0 stays empty while
        // Coup is 19.
        EXPECT_EQ(g.NombrePions(0), 0);
    }
}

TEST(Gorvane, jouerCoupDropsTheTokenAndTestsForALine)
{
    TGorvane g;
    for (int c : {1, 2, 1, 2, 1, 2})
        EXPECT_EQ(g.JouerCoup(c), 0);
    EXPECT_EQ(g.Plateaux[6], plateauDepuis({".......", ".......", ".......", "12.....", "12.....", "12....."}));
    EXPECT_EQ(g.Plateaux[5], plateauDepuis({".......", ".......", ".......", "1......", "12.....", "12....."}));
    // The value returned is the line's direction, 1 for downwards, not the winner; here both
    // happen to be 1.
    EXPECT_EQ(g.JouerCoup(1), 1);
    EXPECT_EQ(g.Coup, 7);
    EXPECT_EQ(g.Gagnant, 1);
    EXPECT_EQ(g.Plateaux[7][1][4], 1);
    // Counted from the token on row 4, itself left out: three more lie below it.
    EXPECT_EQ(g.NbAvant, 3);
}

TEST(Gorvane, moveAfterUndoCopiesTheBoardShownAndKeepsTheAbandonedLine)
{
    TGorvane g;
    for (int k = 1; k <= 10; ++k) {
        g.NouveauCoup();
        // NouveauCoup places no token, so the loop writes one, left to right then upwards: k = 7
        // goes to column 7, row 1, and k = 8 to column 1, row 2.
        g.Plateaux[k][(k - 1) % 7 + 1][(k - 1) / 7 + 1] = g.JoueurCourant();
    }
    const TGorvane avant = g;
    // Has the effect of four undos: boards 7 to 10 stay stored beyond the board shown. The new
    // move overwrites board 7 alone, and CoupMax must stay at 10 for redo to reach the others.
    g.Coup = 6;
    g.NouveauCoup();
    EXPECT_EQ(g.Coup, 7);
    EXPECT_EQ(g.CoupMax, 10);
    EXPECT_EQ(g.Plateaux[7], g.Plateaux[6]);
    for (int b = 8; b <= 10; ++b)
        EXPECT_EQ(g.Plateaux[b], avant.Plateaux[b]) << "board " << b;
}

TEST(Gorvane, caseValideAcceptsOnlyTheBoard)
{
    struct Cas {
        // Signed, so that a negative value can be refused before it serves as an index. INT32_MIN
        // would overflow in a check that first subtracted 1.
        int32_t c, r;
        bool valide;
    };
    // clang-format off
    for (const Cas &k : {Cas{1, 1, true}, Cas{7, 6, true}, Cas{4, 3, true}, Cas{0, 1, false}, Cas{8, 1, false},
                         Cas{1, 0, false}, Cas{1, 7, false}, Cas{-1, -1, false}, Cas{INT32_MIN, 1, false}}) {
        // clang-format on
        EXPECT_EQ(TGorvane::CaseValide(k.c, k.r), k.valide) << k.c << "," << k.r;
    }
}

TEST(Gorvane, directionTablesPairEachStepWithItsOpposite)
{
    // A step by d followed by one by its opposite returns to the same cell. Direction 0 is a null
    // step and its own opposite.
    for (int d = 1; d <= 8; ++d) {
        const int o = DirOpposee[d];
        EXPECT_EQ(DirColonne[o], -DirColonne[d]) << d;
        EXPECT_EQ(DirLigne[o], -DirLigne[d]) << d;
        EXPECT_EQ(DirOpposee[o], d);
    }
    EXPECT_EQ(DirColonne[0], 0);
    EXPECT_EQ(DirLigne[0], 0);
    EXPECT_EQ(DirOpposee[0], 0);
    // Forward directions: down, right and down, right, right and up.
    EXPECT_EQ(DirLigne[1], -1);
    EXPECT_EQ(DirColonne[2], 1);
    EXPECT_EQ(DirLigne[2], -1);
    EXPECT_EQ(DirColonne[3], 1);
    EXPECT_EQ(DirLigne[3], 0);
    EXPECT_EQ(DirLigne[4], 1);
}

struct CasAlignement {
    const char *nom;
    std::vector<std::string> plateau;
    uint8_t colonne, ligne;
    uint8_t resultat;
    // Tokens of the same player behind and ahead of the start cell, which is not counted:
    // horizontalFromTheMiddle has 1 and 2, a run of 1 + 1 + 2 = 4.
    int32_t arriere, avant;
    uint8_t gagnant;  // Gagnant before the test is 0
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would print the case as raw bytes.
void PrintTo(const CasAlignement &k, std::ostream *os) { *os << k.nom; }

class AlignementTest : public ::testing::TestWithParam<CasAlignement> {};

// The first direction with a line ends the search. In descendingBeforeAscending both diagonals
// through column 4, row 2 hold four tokens, and the answer is 2, not 4.
TEST_P(AlignementTest, findsTheFirstLineInTestOrderWithItsWholeRun)
{
    const CasAlignement &k = GetParam();
    TGorvane g;
    // Move 5 belongs to player 1, yet horizontalFromTheMiddle expects winner 2: the winner is the
    // owner of the start cell, not the player implied by Coup.
    g.Coup = 5;
    g.Plateaux[5] = plateauDepuis(k.plateau);
    const auto copie = g.Plateaux;
    EXPECT_EQ(g.Alignement(k.colonne, k.ligne), k.resultat);
    // With no line, Direction stays at 4, the last one tried, and the run lengths are that
    // diagonal's. The returned 0 is what tells that there is no line, not these fields.
    EXPECT_EQ(g.Direction, k.resultat ? k.resultat : 4);
    EXPECT_EQ(g.NbArriere, k.arriere);
    EXPECT_EQ(g.NbAvant, k.avant);
    EXPECT_EQ(g.Gagnant, k.gagnant);
    EXPECT_EQ(g.Plateaux, copie) << "the test never writes a cell";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cas, AlignementTest, ::testing::Values(
    CasAlignement{"verticalCountsDownwards",
        {".......", ".......", "1......", "1......", "1......", "1......"}, 1, 4, 1, 0, 3, 1},
    CasAlignement{"horizontalFromTheMiddle",
        {".......", ".......", ".......", ".......", ".......", ".2222.."}, 3, 1, 3, 1, 2, 2},
    CasAlignement{"sevenInARowJoinedByTheMiddle",
        {".......", ".......", ".......", ".......", ".......", "1111111"}, 4, 1, 3, 3, 3, 1},
    CasAlignement{"threeIsNotALine",
        {".......", ".......", ".......", ".......", ".......", "111.222"}, 2, 1, 0, 0, 0, 0},
    CasAlignement{"gapBreaksTheRun",
        {".......", ".......", ".......", ".......", ".......", "11.11.."}, 2, 1, 0, 0, 0, 0},
    CasAlignement{"otherPlayerBreaksTheRun",
        {".......", ".......", ".......", ".......", ".......", "1121112"}, 4, 1, 0, 0, 0, 0},
    CasAlignement{"verticalBeforeHorizontal",
        {".......", ".......", "...1...", "...1...", "...1...", "1111..."}, 4, 4, 1, 0, 3, 1},
    CasAlignement{"descendingBeforeAscending",
        {".......", "1.....1", ".1...1.", "..1.1..", "...1...", "..2.2.."}, 4, 2, 2, 3, 0, 1},
    CasAlignement{"ascendingDiagonalLast",
        {".......", ".......", "...2...", "..2....", ".2.....", "2......"}, 2, 2, 4, 1, 2, 2},
    CasAlignement{"noLineLeavesAscendingRunLengths",
        {".......", ".......", ".......", "..1....", ".1.....", "2......"}, 2, 2, 0, 0, 1, 0}),
    [](const ::testing::TestParamInfo<CasAlignement> &i) { return std::string(i.param.nom); });
// clang-format on

TEST(Gorvane, alignementWithoutLineKeepsTheWinner)
{
    TGorvane g;
    // Set beforehand to show that a search without a line leaves Gagnant alone instead of clearing
    // it.
    g.Gagnant = 2;
    g.Plateaux[0] = plateauDepuis({".......", ".......", ".......", ".......", ".......", "1......"});
    EXPECT_EQ(g.Alignement(1, 1), 0);
    EXPECT_EQ(g.Gagnant, 2);
}

TEST(Gorvane, alignementReadsTheCurrentBoardOnly)
{
    TGorvane g;
    g.Plateaux[3] = plateauDepuis({".......", ".......", ".......", ".......", ".......", "1111..."});
    // Player 1 holds column 1, row 1 on both boards, but its neighbours are on board 3 alone, so
    // the answer changes with Coup.
    g.Plateaux[4] = plateauDepuis({".......", ".......", ".......", ".......", ".......", "1......"});
    g.Coup = 4;
    EXPECT_EQ(g.Alignement(1, 1), 0);
    g.Coup = 3;
    EXPECT_EQ(g.Alignement(1, 1), 3);
}

}  // namespace

// ---- A move step by step, undo and redo ------------------------------------------------

namespace {

TEST(GorvanePasAPas, fallMovesTheTokenRowByRowAndStopsOnTheColumnsTop)
{
    TGorvane g = partieJouee({3});
    g.NouveauCoup();
    // Player 2's token in column 3: rows 6, 5, 4, 3, 2, resting on player 1's token.
    for (int ligne = 6; ligne >= 3; --ligne) {
        SCOPED_TRACE(ligne);
        // Each call writes the token at the cell given, empties the one above and returns the next
        // cell down, which the caller passes to the following call.
        EXPECT_EQ(g.DescendrePion({3, ligne}), (TCase{3, ligne - 1}));
        EXPECT_EQ(g.Plateaux[2][3][ligne], 2);
        if (ligne < 6) {
            EXPECT_EQ(g.Plateaux[2][3][ligne + 1], 0) << "the cell left is emptied";
        }
        EXPECT_EQ(g.NombrePions(2), 2) << "one token in the air, never two";
    }
    // This last call still moves the token to row 2 and empties row 3; no value returned means
    // that it rests there.
    EXPECT_EQ(g.DescendrePion({3, 2}), std::nullopt);
    EXPECT_EQ(g.Plateaux[2], plateauDepuis({".......", ".......", ".......", ".......", "..2....", "..1...."}));
    EXPECT_EQ(g.Plateaux[1], plateauDepuis({".......", ".......", ".......", ".......", ".......", "..1...."}))
        << "the fall writes only into its own board";
    EXPECT_EQ(g.TerminerCoup({3, 2}), 0);
    EXPECT_EQ(g.Gagnant, 0);
}

TEST(GorvanePasAPas, jouerCoupIsTheWindowsStepsInOneCall)
{
    // The same games, one by JouerCoup, one by the steps the window's timer makes.
    for (const std::vector<int> &colonnes : std::vector<std::vector<int>>{
             {1, 2, 1, 2, 1, 2, 1}, {4, 4, 4, 4, 4, 4, 5}, {1, 2, 2, 3, 3, 4, 3, 4, 4, 7, 4}}) {
        TGorvane direct;
        TGorvane pasAPas;
        for (int c : colonnes) {
            // JouerCoup requires a playable column, so the game stops here rather than break that
            // rule.
            if (!direct.ColonneJouable(c))
                break;
            const uint8_t attendu = direct.JouerCoup(c);
            pasAPas.NouveauCoup();
            TCase pion = TGorvane::DebutChute(c);
            // The loop ends when nothing is returned, which leaves pion on the resting cell
            // TerminerCoup needs.
            while (const auto suivante = pasAPas.DescendrePion(pion))
                pion = *suivante;
            EXPECT_EQ(pasAPas.TerminerCoup(pion), attendu);
            // Comparing the records after every move shows the first move at which they part.
            EXPECT_EQ(pasAPas, direct);
        }
    }
}

TEST(GorvanePasAPas, terminerCoupNamesThePlayerWhoMovedTheWinner)
{
    TGorvane g = partieJouee({1, 2, 1, 2, 1, 2});
    g.NouveauCoup();
    TCase pion = TGorvane::DebutChute(1);
    while (const auto suivante = g.DescendrePion(pion))
        pion = *suivante;
    EXPECT_EQ(pion, (TCase{1, 4}));
    EXPECT_EQ(g.TerminerCoup(pion), 1) << "upright";
    EXPECT_EQ(g.Gagnant, 1);
    // Column 3 is empty, so the refusal comes from the win and not from a lack of room.
    EXPECT_FALSE(g.ColonneJouable(3));
}

TEST(GorvanePasAPas, undoAndRedoWalkTheHistoryWithinItsBounds)
{
    TGorvane g;
    EXPECT_FALSE(g.PeutDefaire());
    EXPECT_FALSE(g.PeutRefaire());
    EXPECT_FALSE(g.Defaire());
    EXPECT_FALSE(g.Refaire());
    g = partieJouee({1, 2, 3});
    EXPECT_TRUE(g.PeutDefaire());
    EXPECT_FALSE(g.PeutRefaire());
    EXPECT_TRUE(g.Defaire());
    EXPECT_TRUE(g.Defaire());
    EXPECT_EQ(g.Coup, 1);
    EXPECT_EQ(g.CoupMax, 3);
    EXPECT_TRUE(g.PeutRefaire());
    EXPECT_TRUE(g.Refaire());
    EXPECT_EQ(g.Coup, 2);
    EXPECT_TRUE(g.Defaire());
    EXPECT_TRUE(g.Defaire());
    EXPECT_FALSE(g.Defaire()) << "board 0 is the start";
    EXPECT_EQ(g.Coup, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(g.Refaire());
    EXPECT_FALSE(g.Refaire()) << "CoupMax is the limit";
    EXPECT_EQ(g.Coup, 3);
    // A move after an undo keeps CoupMax: the abandoned line can still be redone into.
    g.Defaire();
    // Board 2 is shown, so this move replaces board 3 and Coup is again equal to CoupMax. After
    // two undos, board 3 would still lie ahead to redo.
    g.JouerCoup(5);
    EXPECT_EQ(g.CoupMax, 3);
    EXPECT_FALSE(g.PeutRefaire());
}

TEST(GorvaneQuestions, fullFollowsTheBoardShown)
{
    // 42 moves and no line.
    TGorvane plein;
    for (char c : std::string("126613431456475467333341527215612225546777"))
        plein.JouerCoup(c - '0');
    ASSERT_EQ(plein.Gagnant, 0);
    ASSERT_EQ(plein.Coup, NbCoupsMax);
    struct Cas {
        const char *nom;
        TGorvane partie;
        bool pleine;
    };
    TGorvane defaite = plein;
    // Coup goes back to 41 while CoupMax stays at 42: the answer must come from Coup.
    defaite.Defaire();
    const std::vector<Cas> cas = {
        {"new game", TGorvane{}, false},
        {"under way", partieJouee({4, 4, 3}), false},
        {"won", partieJouee({1, 2, 1, 2, 1, 2, 1}), false},
        {"full", plein, true},
        {"full, one move undone", defaite, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.partie.PlateauPlein(), c.pleine);
    }
}

TEST(GorvaneQuestions, cellsThatDifferBetweenTwoBoardsIncludeAnAbandonedLine)
{
    // 1 then 2, both undone, then 5: board 2 is the abandoned line's.
    TGorvane g = partieJouee({1, 2});
    g.Defaire();
    g.Defaire();
    g.JouerCoup(5);
    struct Cas {
        int a, b;
        std::vector<TCase> cases;
    };
    // Board 1 has a token in column 5, board 2 has tokens in columns 1 and 2, so three cells
    // differ. The list follows the columns and is the same whichever board is given first.
    const std::vector<Cas> cas = {
        {0, 1, {{5, 1}}},
        {1, 2, {{1, 1}, {2, 1}, {5, 1}}},
        {2, 1, {{1, 1}, {2, 1}, {5, 1}}},
        {2, 2, {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(g.CasesDifferentes(c.a, c.b), c.cases) << c.a << " -> " << c.b;
    // The board's last cell, top right, is compared too.
    const TGorvane colonne7 = partieJouee({7, 7, 7, 7, 7, 7});
    EXPECT_EQ(colonne7.CasesDifferentes(5, 6), (std::vector<TCase>{{7, 6}}));
}

TEST(GorvaneQuestions, theWinningLineRunsThroughTheRestingTokenAlongItsDirection)
{
    struct Cas {
        const char *nom;
        std::vector<int> coups;
        // Direction 1 points down, yet an upright line is listed from its bottom, against its
        // direction; the other lines are listed along theirs, left to right.
        std::vector<TCase> ligne;  // from its left end, its bottom when upright
    };
    // Column and row differ along every line: a swapped pair would show.
    const std::vector<Cas> cas = {
        {"upright", {2, 3, 2, 3, 2, 3, 2}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {"across, closed in the middle", {1, 1, 2, 2, 4, 4, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"rising", {1, 2, 2, 3, 3, 4, 3, 4, 4, 7, 4}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"falling", {4, 3, 3, 2, 2, 1, 2, 1, 1, 7, 1}, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
        {"five, two runs joined", {1, 1, 2, 2, 4, 4, 5, 5, 3}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        TGorvane g;
        for (int colonne : c.coups)
            g.JouerCoup(colonne);
        ASSERT_EQ(g.Gagnant, 1);
        // The last token may lie inside the line: closed in the middle, it rests in column 3 and
        // the list must start two cells before it.
        EXPECT_EQ(g.LigneGagnante(), c.ligne);
        // Another board shown: the line is not on it.
        g.Defaire();
        EXPECT_TRUE(g.LigneGagnante().empty());
    }
    EXPECT_TRUE(partieJouee({4, 4, 3}).LigneGagnante().empty()) << "no winner";
}

#ifndef NDEBUG
// The checking build (the sanitizers' preset) stops a caller that breaks a precondition.
TEST(GorvaneContrat, aBrokenPreconditionStopsTheCheckingBuild)
{
    // The threadsafe style runs each statement in a newly started process instead of a bare fork.
    // The text given to EXPECT_DEATH is matched against that process's standard error.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TGorvane colonnePleine = partieJouee({3, 3, 3, 3, 3, 3});
    EXPECT_DEATH(TGorvane(colonnePleine).JouerCoup(3), "ColonneJouable");
    // NouveauCoup is not told the column, so a full one is caught at the first step of the fall,
    // where the entry cell on row 6 is already taken.
    EXPECT_DEATH(
        {
            TGorvane g = colonnePleine;
            g.NouveauCoup();
            g.DescendrePion(TGorvane::DebutChute(3));
        },
        "CaseVide");
    // A fall enters at row 6. Starting at row 3 means continuing one, but no token of the player
    // to move has been placed above.
    EXPECT_DEATH(
        {
            TGorvane g;
            g.NouveauCoup();
            g.DescendrePion({4, 3});
        },
        "JoueurCourant");
    // The fall is skipped, so column 4, row 1 is still empty, while TerminerCoup needs the mover's
    // token to rest there.
    EXPECT_DEATH(
        {
            TGorvane g;
            g.NouveauCoup();
            g.TerminerCoup({4, 1});
        },
        "JoueurCourant");
}
#endif

}  // namespace
