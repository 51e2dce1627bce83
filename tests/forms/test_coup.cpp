// Playing a move: the column choice by pointer, keys and pop-up menu, the falling token,
// the four-in-a-row test and the blinking winning line.
#include "fenetre.h"
#include "plateau_ascii.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace {

// Starts each test with an active window and a new game. Moves are made through the menu items,
// keys or mouse, and tomber() then runs the fall by hand, so most tests wait for no real timer.
class CoupTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        // Events handed in as by the window system are delivered at once.
        evenementsSynchrones(true);
        form->activateWindow();
        // Key events go to the active window, so nothing that follows can be relied on before this
        // holds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        nouvellePartie();
    }
    void TearDown() override
    {
        evenementsSynchrones(false);
        FenetreTest::TearDown();
    }

    // A game at board coup holding the picture: a new game, or a saved one opened.
    void nouvellePartie(int coup = 0, const std::vector<std::string> &plateau = {})
    {
        if (coup == 0 && plateau.empty()) {
            in->MenuItemPartieNouvelle->trigger();
            return;
        }
        // Boards are kept by move number and only the one at coup is filled in. The number also
        // decides who plays next: after 5 moves the next is player 2's, after 6 it is player 1's.
        // The picture lists the top row first, whereas Plateaux[move][column][row] counts rows
        // from 1 at the bottom.
        TGorvane g;
        g.Coup = g.CoupMax = static_cast<uint8_t>(coup);
        g.Plateaux[coup] = plateauDepuis(plateau);
        ouvrir(g);
    }

    // Runs the fall's ticks until the token rests; gives their number.
    int tomber()
    {
        int ticks = 0;
        // A fall takes six ticks at most, one per row, so the limit of 10 is reached only if the
        // timer does not stop. The loop then ends and the caller's checks fail instead of hanging.
        while (in->TimerChute->isActive() && ticks < 10) {
            tic(in->TimerChute);
            ++ticks;
        }
        return ticks;
    }
    void jouer(int colonne)
    {
        // Triggers the column's menu item, then lets the token come to rest, because a choice made
        // during a fall is dropped.
        in->ItemColonne(colonne)->trigger();
        tomber();
    }

    void toucheSysteme(quint32 code, Qt::Key cle, const QString &texte, Qt::KeyboardModifiers mod)
    {
        ::toucheSysteme(form->windowHandle(), code, cle, texte, mod);
    }
    // A left-button press or release at a client point, with the window system's own clock,
    // so that Qt tells a double-click from two clicks as it does for the real mouse.
    void sourisSysteme(QEvent::Type type, QPoint client, int apresMs = 1)
    {
        // The clock only moves forward, by 1 ms unless told otherwise. The distance between two
        // presses is what makes them a double-click or two clicks.
        horloge_ += static_cast<ulong>(apresMs);
        const QPoint p = in->Plateau->mapTo(form.get(), client);
        // The state of the buttons after the event: left held down by a press, none left after a
        // release. The button that changed is the left one in both cases.
        const Qt::MouseButtons boutons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        boutonSysteme(form->windowHandle(), horloge_, p, form->mapToGlobal(p), boutons, Qt::LeftButton, type);
    }
    ulong horloge_ = 1UL << 30;

    // The centre pixel of a cell's disc on screen.
    QRgb centre(int c, int r) const
    {
        // Columns count from the left and rows from the bottom, while pixels count from the top.
        // For cell (3, 1) the disc's centre is 2t + t/2 to the right of the origin and 5t + t/2
        // below it.
        const int t = in->Plateau->TailleCase();
        return pixel(in->Plateau->OrigineX() + (c - 1) * t + t / 2, in->Plateau->OrigineY() + (6 - r) * t + t / 2);
    }
    QPoint pointColonne(int c, int y) const
    {
        // Three pixels inside the left edge of the column, so that small shifts to the right stay
        // in the same column.
        return {in->Plateau->OrigineX() + (c - 1) * in->Plateau->TailleCase() + 3, y};
    }
    // Three cells below the top of the grid, which is the upper edge of row 3.
    int ligneMilieu() const { return in->Plateau->OrigineY() + 3 * in->Plateau->TailleCase(); }

    std::vector<bool> itemsActifs() const
    {
        // Index 0 is column 1, the same order as in tous().
        std::vector<bool> actifs;
        for (int c = 1; c <= 7; ++c)
            actifs.push_back(in->ItemColonne(c)->isEnabled());
        return actifs;
    }
    static std::vector<bool> tous(bool valeur) { return std::vector<bool>(7, valeur); }
    const QString texteGagne = QStringLiteral("C'est gagné ! Choisir Partie | Nouvelle (Ctrl+N) pour rejouer.");
};

// ---- The fall --------------------------------------------------------------------------

TEST_F(CoupTest, tokenFallsSixRowsIntoAnEmptyColumnOneTickAtATime)
{
    const QImage avant = ecran();
    // pendant() gives the region painted while its callback runs. An empty one shows that choosing
    // a column draws nothing by itself.
    ZonesPeintes zones(in->Plateau);
    EXPECT_TRUE(zones.pendant([this] { in->MenuItemColonne3->trigger(); }).isEmpty())
        << "nothing painted before the first tick";
    EXPECT_EQ(ecran(), avant) << "the numbers keep the colour of the player moving";
    EXPECT_TRUE(in->TimerChute->isActive());
    // The move is counted as soon as the column is chosen, before the token appears on the board.
    EXPECT_EQ(partie()->Coup, 1);
    for (int tick = 1; tick <= 6; ++tick) {
        // Tick 1 puts the token in row 6 and tick 6 in row 1. The other rows are checked as well,
        // so a token left behind in the previous cell is caught.
        const int ligne = 7 - tick;
        tic(in->TimerChute);
        for (int r = 1; r <= 6; ++r) {
            EXPECT_EQ(partie()->Plateaux[1][3][r], r == ligne ? 1 : 0) << "tick " << tick << " row " << r;
            EXPECT_EQ(centre(3, r), rgb(r == ligne ? Jaune : Noir)) << "tick " << tick << " row " << r;
        }
    }
    // The timer stops with the tick that reaches row 1, not with a further one that finds no room.
    EXPECT_FALSE(in->TimerChute->isActive());
    EXPECT_EQ(partie()->NombrePions(0), 0) << "the move wrote only into its own board";
    in->MenuItemColonne3->trigger();
    EXPECT_TRUE(in->TimerChute->isActive()) << "the move is over: the next one starts";
}

// The opposite extreme of the empty column: five tokens leave only row 6, so the first tick is
// also the last. The column's item must then be disabled and its neighbour's left alone.
TEST_F(CoupTest, tokenRestsAtOnceOnTopOfFiveAndFillsTheColumn)
{
    nouvellePartie(5, {".......", ".1.....", ".2.....", ".1.....", ".2.....", ".1....."});
    in->MenuItemColonne2->trigger();
    EXPECT_EQ(tomber(), 1);
    EXPECT_EQ(partie()->Plateaux[6][2][6], 2);
    EXPECT_FALSE(in->MenuItemColonne2->isEnabled());
    EXPECT_TRUE(in->MenuItemColonne1->isEnabled());
}

TEST_F(CoupTest, eachTickRepaintsTheCellEnteredAndTheCellLeft)
{
    in->MenuItemColonne1->trigger();
    // The first tick only enters row 6. It is kept out of the recording so that the one measured
    // goes from row 6 to row 5.
    tic(in->TimerChute);
    ZonesPeintes zones(in->Plateau);
    const QRegion peinte = zones.pendant([this] { tic(in->TimerChute); });
    const int t = in->Plateau->TailleCase();
    const QRect cellule5(in->Plateau->OrigineX(), in->Plateau->OrigineY() + t, t, t);
    const QRect cellule6(in->Plateau->OrigineX(), in->Plateau->OrigineY(), t, t);
    // Each square is one pixel smaller on every side, so the lines of the grid are not repainted.
    // The regions must be equal, so one pixel more or less is a failure.
    EXPECT_EQ(peinte, QRegion(cellule5.adjusted(1, 1, -1, -1)) + cellule6.adjusted(1, 1, -1, -1))
        << "two cells, their squares only";
    EXPECT_EQ(partie()->Plateaux[1][1][5], 1);
    EXPECT_EQ(partie()->Plateaux[1][1][6], 0);
}

TEST_F(CoupTest, firstMoveIsPlayerOnesThenTheNumbersShowPlayerTwo)
{
    // Looks in the 13 pixels above column 1 for one that has exactly a player's colour. Black is
    // returned if none does, which matches neither player and so fails the comparison.
    auto couleurNumero = [this] {
        // The stem of the digit 1 over column 1.
        const QImage image = ecran();
        for (int x = in->Plateau->OrigineX(); x < in->Plateau->OrigineX() + in->Plateau->TailleCase(); ++x)
            for (int y = in->Plateau->OrigineY() - 13; y < in->Plateau->OrigineY(); ++y)
                if (image.pixel(x, y) == rgb(Jaune) || image.pixel(x, y) == rgb(Rouge))
                    return image.pixel(x, y);
        return rgb(Noir);
    };
    EXPECT_EQ(couleurNumero(), rgb(Jaune));
    jouer(4);
    EXPECT_EQ(partie()->Plateaux[1][4][1], 1);
    EXPECT_EQ(centre(4, 1), rgb(Jaune));
    EXPECT_EQ(couleurNumero(), rgb(Rouge));
    jouer(4);
    EXPECT_EQ(partie()->Plateaux[2][4][2], 2);
    EXPECT_EQ(centre(4, 2), rgb(Rouge));
    EXPECT_EQ(couleurNumero(), rgb(Jaune));
}

// Two choices are made in mid-fall, one by key and one by menu. After the token rests, Coup is
// still 1 and the timer is stopped, so neither was kept for later.
TEST_F(CoupTest, choiceDuringAFallIsDroppedNotQueued)
{
    in->MenuItemColonne1->trigger();
    tic(in->TimerChute);
    QTest::keyClick(form.get(), Qt::Key_2);
    in->MenuItemColonne3->trigger();
    tomber();
    EXPECT_EQ(partie()->Coup, 1);
    EXPECT_FALSE(in->TimerChute->isActive());
    EXPECT_EQ(partie()->NombrePions(1), 1);
}

TEST_F(CoupTest, fortySecondTokenWithoutALineEndsTheGameSilently)
{
    // The only gap is column 2 in the top row. Move 42 belongs to player 2 and completes no line.
    nouvellePartie(41, {"1.12121", "1212121", "2121212", "2121212", "1212121", "2212121"});
    in->MenuItemDefaire->setEnabled(true);
    // A marker text: any message set at the end of the game would replace it.
    in->StatusBar->showMessage(QStringLiteral("avant"));
    jouer(2);
    EXPECT_EQ(partie()->Coup, 42);
    EXPECT_EQ(partie()->Gagnant, 0);
    // No winner was found, yet play is over because the seven columns are full. Undo stays
    // available, unlike after a win.
    EXPECT_EQ(itemsActifs(), tous(false));
    EXPECT_TRUE(in->MenuItemDefaire->isEnabled());
    EXPECT_FALSE(in->TimerAlignement->isActive());
    EXPECT_FALSE(in->TimerChute->isActive());
    EXPECT_EQ(in->StatusBar->currentMessage(), QStringLiteral("avant"));
    EXPECT_TRUE(Script().boites.empty());
}

// ---- The win and the blink -------------------------------------------------------------

TEST_F(CoupTest, winAnnouncesItselfAndStopsPlay)
{
    // Column 1 holds three tokens of player 1, and move 7 is player 1's, so the token at (1, 4)
    // makes four upright.
    nouvellePartie(6, {".......", ".......", ".......", "1......", "12.....", "122.2.."});
    in->MenuItemDefaire->setEnabled(true);
    // The pointer is left here during the move, so the later change of cursor must come from the
    // win and not from a mouse movement.
    QTest::mouseMove(in->Plateau, pointColonne(1, ligneMilieu()));
    ASSERT_EQ(curseur(), Qt::ArrowCursor) << "over column 1";
    jouer(1);
    EXPECT_EQ(partie()->Gagnant, 1);
    EXPECT_EQ(in->StatusBar->currentMessage(), texteGagne);
    EXPECT_EQ(curseur(), Qt::ForbiddenCursor);
    EXPECT_EQ(itemsActifs(), tous(false));
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_TRUE(in->TimerAlignement->isActive());
    // The line blinks through the winning token, at (1, 4).
    tic(in->TimerAlignement);
    EXPECT_EQ(centre(1, 4), rgb(Noir));
    tic(in->TimerAlignement);
    EXPECT_EQ(centre(1, 4), rgb(Jaune));

    // Nothing plays any more, and pointing at the board keeps the win text.
    QTest::keyClick(form.get(), Qt::Key_3);
    in->MenuItemColonne3->trigger();
    QTest::mouseMove(in->Plateau, pointColonne(3, ligneMilieu()));
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, pointColonne(3, ligneMilieu()));
    // A key, the menu and a click were tried after the win. The count stays at 7, the winning
    // move.
    EXPECT_EQ(partie()->Coup, 7);
    EXPECT_EQ(in->StatusBar->currentMessage(), texteGagne);
    EXPECT_EQ(curseur(), Qt::ForbiddenCursor);
}

TEST_F(CoupTest, blinkHidesThenShowsTheWholeLineAndNeverTouchesTheBoard)
{
    // Player 1 on both sides of column 4: the token there makes a row of seven.
    nouvellePartie(6, {".......", ".......", ".......", ".......", ".......", "111.111"});
    jouer(4);
    ASSERT_EQ(partie()->Direction, 3);
    // The two counts leave out the token just played, hence the + 1: three neighbours on either
    // side give 3 + 3 + 1 = 7.
    ASSERT_EQ(partie()->NbArriere + partie()->NbAvant + 1, 7);
    const auto plateaux = partie()->Plateaux;
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(centre(c, 1), rgb(Jaune)) << "shown first, column " << c;

    ZonesPeintes zones(in->Plateau);
    zones.pendant([this] { tic(in->TimerAlignement); });
    // Row 1 is the lowest, so five cells lie above it. The rectangle spans the seven columns.
    const QRect ligne1(in->Plateau->OrigineX(), in->Plateau->OrigineY() + 5 * in->Plateau->TailleCase(),
                       7 * in->Plateau->TailleCase(), in->Plateau->TailleCase());
    // Without this the loop below would pass on an empty list, that is if nothing had been
    // repainted.
    ASSERT_FALSE(zones.rectangles().empty());
    for (const QRect &z : zones.rectangles())
        EXPECT_TRUE(ligne1.contains(z)) << "only the line's cells are repainted";
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(centre(c, 1), rgb(Noir)) << "hidden, column " << c;
    EXPECT_EQ(partie()->Plateaux, plateaux);

    tic(in->TimerAlignement);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(centre(c, 1), rgb(Jaune)) << "shown, column " << c;
    EXPECT_EQ(partie()->Plateaux, plateaux);
}

TEST_F(CoupTest, tokenCompletingTwoLinesBlinksTheFirstInTestOrder)
{
    // (4, 4) completes column 4 and row 4 at once: the vertical line comes first.
    nouvellePartie(6, {".......", ".......", "111....", "...1...", "...1...", "...1..."});
    jouer(4);
    // 1 is the vertical direction, while the row of seven above gave 3. A token that completes
    // both must keep the first.
    ASSERT_EQ(partie()->Direction, 1);
    tic(in->TimerAlignement);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(centre(4, r), rgb(Noir)) << "row " << r;
    // These belong to the line that was not kept, so they stay visible while column 4 is hidden.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(centre(c, 4), rgb(Jaune)) << "column " << c;
}

// ---- Pointer, keys and pop-up menu -----------------------------------------------------

TEST_F(CoupTest, hoverFollowsTheBoardsEdges)
{
    struct Cas {
        const char *ou;
        int dx, dy;
        // 0 stands for no column: the cursor must forbid and the status line be empty.
        int colonne;
    };
    const int ox = in->Plateau->OrigineX();
    const int oy = in->Plateau->OrigineY();
    const int t = in->Plateau->TailleCase();
    // clang-format off
    for (const Cas &k : {Cas{"left edge", ox, oy + 10, 1}, Cas{"right edge", ox + 7 * t - 1, oy + 10, 7},
                         Cas{"bottom edge", ox + t, oy + 6 * t - 1, 2}, Cas{"top edge", ox + 2 * t, oy, 3},
                         Cas{"left of the board", ox - 1, oy + 10, 0}, Cas{"right of the board", ox + 7 * t, oy + 10, 0},
                         Cas{"the numbers' row", ox + 10, oy - 1, 0}, Cas{"below the board", ox + 10, oy + 6 * t, 0}}) {
        // clang-format on
        SCOPED_TRACE(k.ou);
        // The text is set on entering a column, so each case begins outside the grid. The edges
        // are half open: with cells of t pixels, ox + 7 * t - 1 is still column 7 and ox + 7 * t
        // is already outside.
        QTest::mouseMove(in->Plateau, QPoint(5, 5));  // start from outside
        QTest::mouseMove(in->Plateau, QPoint(k.dx, k.dy));
        EXPECT_EQ(curseur(), k.colonne ? Qt::ArrowCursor : Qt::ForbiddenCursor);
        EXPECT_EQ(in->StatusBar->currentMessage(),
                  k.colonne
                      ? QStringLiteral("Tapez %1 ou cliquez pour lâcher un pion dans la colonne %1.").arg(k.colonne)
                      : QString());
    }
    // Negative coordinates: left of or above the client area.
    for (const QPoint p : {QPoint(-5, oy + 10), QPoint(ox + 10, -5)}) {
        // Starting over column 1 puts a text in the status line, so finding it empty afterwards
        // shows that it was cleared.
        QTest::mouseMove(in->Plateau, QPoint(ox + 10, oy + 10));
        // The event is built and sent by hand so that the board receives the negative position
        // exactly as written.
        QMouseEvent mouvement(QEvent::MouseMove, p, in->Plateau->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(in->Plateau, &mouvement);
        EXPECT_EQ(curseur(), Qt::ForbiddenCursor) << p.x() << "," << p.y();
        EXPECT_TRUE(in->StatusBar->currentMessage().isEmpty());
    }
}

TEST_F(CoupTest, hoverTextIsSetOncePerColumnEntered)
{
    QTest::mouseMove(in->Plateau, pointColonne(2, ligneMilieu()));
    // Replaces the hover text. If it survives the next move within column 2, the text was not set
    // again.
    in->StatusBar->showMessage(QStringLiteral("autre"));
    QTest::mouseMove(in->Plateau, pointColonne(2, ligneMilieu()) + QPoint(5, 20));
    EXPECT_EQ(in->StatusBar->currentMessage(), QStringLiteral("autre"));
    QTest::mouseMove(in->Plateau, pointColonne(3, ligneMilieu()));
    EXPECT_EQ(in->StatusBar->currentMessage(),
              QStringLiteral("Tapez 3 ou cliquez pour lâcher un pion dans la colonne 3."));
}

TEST_F(CoupTest, fullColumnRefusesThePointer)
{
    // Six tokens fill column 2 and leave it player 1's turn, so only the full column can be the
    // reason for refusing.
    nouvellePartie(6, {".2.....", ".1.....", ".2.....", ".1.....", ".2.....", ".1....."});
    QTest::mouseMove(in->Plateau, pointColonne(2, ligneMilieu()));
    EXPECT_EQ(curseur(), Qt::ForbiddenCursor);
    EXPECT_TRUE(in->StatusBar->currentMessage().isEmpty());
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, pointColonne(2, ligneMilieu()));
    EXPECT_FALSE(in->TimerChute->isActive());
}

TEST_F(CoupTest, pointerRestingOverAColumnThatAFallFills)
{
    nouvellePartie(5, {".......", "....1..", "....2..", "....1..", "....2..", "....1.."});
    QTest::mouseMove(in->Plateau, pointColonne(5, ligneMilieu()));
    ASSERT_EQ(curseur(), Qt::ArrowCursor);
    // Played by key so that the pointer does not move. The cursor must change when the column
    // fills, while the text stays, since it follows the pointer's entry into a column.
    QTest::keyClick(form.get(), Qt::Key_5);
    tomber();
    EXPECT_EQ(curseur(), Qt::ForbiddenCursor);
    EXPECT_EQ(in->StatusBar->currentMessage(),
              QStringLiteral("Tapez 5 ou cliquez pour lâcher un pion dans la colonne 5."));
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, pointColonne(5, ligneMilieu()));
    EXPECT_EQ(partie()->Coup, 6);
}

TEST_F(CoupTest, pointerRestingOverTheColumnJustPlayedPlaysItAgain)
{
    const QPoint p = pointColonne(6, ligneMilieu());
    QTest::mouseMove(in->Plateau, p);
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, p);
    tomber();
    EXPECT_EQ(curseur(), Qt::ArrowCursor);
    // The same point again without a movement in between. The column has to be known still after
    // the fall, and player 2's token lands in row 2.
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, p);
    tomber();
    EXPECT_EQ(partie()->Plateaux[2][6][2], 2);
}

// Keys as the window system hands them over: native key code (XKB: Linux input code + 8),
// Qt key, text and modifiers, through Qt's shortcut handling and the application's filter.
TEST_F(CoupTest, digitRowKeysPlayByTheirPlaceOnEveryLayoutAndOnlyWithoutModifier)
{
    struct Cas {
        const char *touche;
        // The digit row runs from 10 for the key 1 to 16 for the key 7, so the column is the code
        // less 9: 14 gives 5 whatever character the layout puts there. The keypad has other codes,
        // 83 and 87 here, and plays nothing.
        quint32 code;
        Qt::Key cle;
        const char *texte;
        Qt::KeyboardModifiers mod;
        // 0 means that the key must play nothing.
        int colonne;
    };
    // clang-format off
    const Cas cas[] = {
        {"US 1", 10, Qt::Key_1, "1", Qt::NoModifier, 1},
        {"US 7", 16, Qt::Key_7, "7", Qt::NoModifier, 7},
        {"US Shift+1 (!)", 10, Qt::Key_Exclam, "!", Qt::ShiftModifier, 0},
        {"US Shift+7 (&)", 16, Qt::Key_Ampersand, "&", Qt::ShiftModifier, 0},
        {"US 8", 17, Qt::Key_8, "8", Qt::NoModifier, 0},
        {"US Ctrl+4", 13, Qt::Key_4, "", Qt::ControlModifier, 0},
        {"US Alt+4", 13, Qt::Key_4, "", Qt::AltModifier, 0},
        {"US Meta+4", 13, Qt::Key_4, "", Qt::MetaModifier, 0},
        {"US keypad 4", 83, Qt::Key_4, "4", Qt::KeypadModifier, 0},
        {"AZERTY & (key 1)", 10, Qt::Key_Ampersand, "&", Qt::NoModifier, 1},
        {"AZERTY \u00e9 (key 2)", 11, Qt::Key_Eacute, "\u00e9", Qt::NoModifier, 2},
        {"AZERTY \" (key 3)", 12, Qt::Key_QuoteDbl, "\"", Qt::NoModifier, 3},
        {"AZERTY ( (key 5)", 14, Qt::Key_ParenLeft, "(", Qt::NoModifier, 5},
        {"AZERTY Shift+& (1)", 10, Qt::Key_1, "1", Qt::ShiftModifier, 0},
        {"AZERTY Shift+\u00e8 (7)", 16, Qt::Key_7, "7", Qt::ShiftModifier, 0},
        {"AZERTY keypad 1", 87, Qt::Key_1, "1", Qt::KeypadModifier, 0},
        {"AZERTY a (no digit)", 24, Qt::Key_A, "a", Qt::NoModifier, 0},
        {"digit typed without a key code", 0, Qt::Key_6, "6", Qt::NoModifier, 6},
    };
    // clang-format on
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.touche);
        // A fresh game for each case, so that the token is the first one and is expected in row 1
        // of board 1.
        nouvellePartie();
        const QString avant = in->StatusBar->currentMessage();
        toucheSysteme(k.code, k.cle, QString::fromUtf8(k.texte), k.mod);
        EXPECT_EQ(in->TimerChute->isActive(), k.colonne != 0);
        tomber();
        ASSERT_EQ(partie()->Coup, k.colonne != 0 ? 1 : 0);
        if (k.colonne != 0) {
            EXPECT_EQ(partie()->Plateaux[1][k.colonne][1], 1);
        }
        EXPECT_EQ(in->StatusBar->currentMessage(), avant) << "keys leave the status line alone";
    }
}

TEST_F(CoupTest, doubleClickPlaysOneTokenOnly)
{
    // What the board is handed of the mouse's buttons.
    struct Boutons : QObject {
        std::vector<QEvent::Type> recus;
        // Returning false lets the event go on to the board: the filter records without altering
        // what is tested.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick ||
                e->type() == QEvent::MouseButtonRelease)
                recus.push_back(e->type());
            return false;
        }
    } boutons;
    in->Plateau->installEventFilter(&boutons);
    // The second press comes within the double-click interval, after the first token rests.
    const QPoint p = pointColonne(3, ligneMilieu());
    QTest::mouseMove(in->Plateau, p);
    sourisSysteme(QEvent::MouseButtonPress, p);
    sourisSysteme(QEvent::MouseButtonRelease, p);
    tomber();
    ASSERT_EQ(partie()->Coup, 1);
    // Drops the first click, so that the list compared below holds only what the second one
    // brings.
    boutons.recus.clear();
    // This press comes 101 ms after the first one: 1 ms to the release and 100 more. The one
    // further down comes 1001 ms after its predecessor and counts as a new click.
    sourisSysteme(QEvent::MouseButtonPress, p, 100);
    sourisSysteme(QEvent::MouseButtonRelease, p);
    // A widget is handed the second press of a double-click as the double-click itself.
    const std::vector<QEvent::Type> doubleClic = {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    ASSERT_TRUE(QTest::qWaitFor([&] { return boutons.recus == doubleClic; })) << "a double-click, then its release";
    EXPECT_EQ(partie()->Coup, 1) << "the second press of a double-click is not a click";
    EXPECT_FALSE(in->TimerChute->isActive());
    sourisSysteme(QEvent::MouseButtonPress, p, 1000);
    sourisSysteme(QEvent::MouseButtonRelease, p);
    EXPECT_TRUE(in->TimerChute->isActive()) << "a later click plays again";
}

TEST_F(CoupTest, disabledItemIgnoresItsKeyAndMenu)
{
    // No game: the window as it starts.
    recreer();
    // SetUp() activated the previous window. The new one has to be activated in its turn before it
    // can receive keys.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(itemsActifs(), tous(false));
    QTest::keyClick(form.get(), Qt::Key_1);
    in->MenuItemColonne1->trigger();
    EXPECT_FALSE(in->TimerChute->isActive());
    // A text that must disappear: otherwise an empty status line would prove nothing.
    in->StatusBar->showMessage(QStringLiteral("x"));
    QTest::mouseMove(in->Plateau, pointColonne(1, ligneMilieu()));
    EXPECT_TRUE(in->StatusBar->currentMessage().isEmpty()) << "no game: the board area empties the status line";
}

TEST_F(CoupTest, popupMenuChoicePlaysAndEnablesUndo)
{
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    in->MenuItemColonne7->trigger();
    // Undo and both save items are checked before the token falls, so they must be enabled by the
    // choice itself and not by its landing.
    EXPECT_TRUE(in->TimerChute->isActive());
    EXPECT_TRUE(in->MenuItemDefaire->isEnabled());
    EXPECT_TRUE(in->MenuItemPartieEnregistrer->isEnabled());
    EXPECT_TRUE(in->MenuItemPartieEnregistrerSous->isEnabled());
    tomber();
    EXPECT_EQ(partie()->Plateaux[1][7][1], 1);
}

TEST_F(CoupTest, popupMenuOpensAtThePointerOrAtTheTopLeftCorner)
{
    const QPoint coin = in->Plateau->mapToGlobal(QPoint(0, 0));
    const QPoint pointeur(120, 200);
    QContextMenuEvent souris(QContextMenuEvent::Mouse, pointeur, in->Plateau->mapToGlobal(pointeur));
    QCoreApplication::sendEvent(in->Plateau, &souris);
    ASSERT_TRUE(in->PopupMenuJoue->isVisible());
    EXPECT_EQ(in->PopupMenuJoue->pos(), in->Plateau->mapToGlobal(pointeur));
    // Closed so that the menu found visible later is one opened by the menu key.
    in->PopupMenuJoue->hide();

    // The menu key, as X11 hands it over: a key press, then a context menu for the window,
    // which Qt gives to the widget with the focus, or to the window itself where none has it,
    // never to the widget at the event's point. The board has the focus once the window is
    // active again; with or without it, the menu opens at the corner.
    for (const bool focusSurPlateau : {true, false}) {
        SCOPED_TRACE(focusSurPlateau ? "the board has the focus" : "no widget has the focus");
        // Taking the activation away and giving it back is what puts the focus on the board. The
        // second round needs it too, since the first leaves the focus where the closed menu put
        // it.
        activerFenetre(nullptr);
        activerFenetre(form->windowHandle());
        ASSERT_EQ(QApplication::focusWidget(), in->Plateau);
        if (!focusSurPlateau)
            in->Plateau->clearFocus();
        ASSERT_EQ(QApplication::focusWidget() == in->Plateau, focusSurPlateau);
        toucheSysteme(135, Qt::Key_Menu, QString(), Qt::NoModifier);
        // The point (5, 5) is deliberately not the corner, so a menu opened at the event's own
        // position would be noticed.
        menuClavierSysteme(form->windowHandle(), QPoint(5, 5), form->mapToGlobal(QPoint(5, 5)));
        ASSERT_TRUE(in->PopupMenuJoue->isVisible());
        EXPECT_EQ(in->PopupMenuJoue->pos(), coin);
        in->PopupMenuJoue->hide();
    }
}

TEST_F(CoupTest, aWholeGamePlayedWithRealKeysClicksAndTimers)
{
    // Player 1 by keys in column 1, player 2 by clicks in column 2: player 1 wins upright.
    ticsReels();
    // Waits up to two seconds for the token to rest. The next choice has to come after that,
    // because one made during the fall would be dropped.
    auto attendreRepos = [this] { return QTest::qWaitFor([this] { return !in->TimerChute->isActive(); }, 2000); };
    for (int tour = 0; tour < 4; ++tour) {
        QTest::keyClick(form.get(), Qt::Key_1);
        ASSERT_TRUE(attendreRepos());
        // Player 1 has just placed a fourth token and won, so player 2 has no reply: four moves
        // and three make the 7 checked below.
        if (tour == 3)
            break;
        const QPoint p = pointColonne(2, ligneMilieu());
        QTest::mouseMove(in->Plateau, p);
        QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, p);
        ASSERT_TRUE(attendreRepos());
    }
    EXPECT_EQ(partie()->Coup, 7);
    EXPECT_EQ(partie()->Gagnant, 1);
    EXPECT_EQ(in->StatusBar->currentMessage(), texteGagne);
    // The real timer blinks the line here, so the test waits for one hidden state and then for one
    // shown, without fixing when they come.
    EXPECT_TRUE(QTest::qWaitFor([this] { return centre(1, 1) == rgb(Noir); }, 1500)) << "hidden";
    EXPECT_TRUE(QTest::qWaitFor([this] { return centre(1, 1) == rgb(Jaune); }, 1500)) << "shown";
}

}  // namespace
