// What a screen reader reads of the window and the colour dialog, and the events that make
// it update, read through Qt's accessibility interfaces as an assistive technology would.
#include "complements/accessiblegrille.h"
#include "complements/voixlecteur.h"
#include "fenetre.h"
#include "forms/couleurs_f.h"
#include "plateau_ascii.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// One event as the reader would get it: its kind and what it names.
struct Evenement {
    QAccessible::Event type;
    QAccessible::Role role;
    QString nom;
    int ligne = -1;
    int colonne = -1;
    int curseur = -1;  // a moved caret's new offset
};
std::vector<Evenement> evenements;

void capturer(QAccessibleEvent *e)
{
    QAccessibleInterface *iface = e->accessibleInterface();
    Evenement ev{e->type(), iface ? iface->role() : QAccessible::NoRole,
                 iface ? iface->text(QAccessible::Name) : QString()};
    if (QAccessibleTableCellInterface *cellule = iface ? iface->tableCellInterface() : nullptr) {
        ev.ligne = cellule->rowIndex();
        ev.colonne = cellule->columnIndex();
    }
    if (e->type() == QAccessible::TextCaretMoved)
        ev.curseur = static_cast<QAccessibleTextCursorEvent *>(e)->cursorPosition();
    evenements.push_back(ev);
}

// Turns Qt's accessibility on as a screen reader does, with the events caught here.
void activer(bool actif)
{
    QAccessible::installUpdateHandler(actif ? capturer : nullptr);
    lecteurPresent(actif);
}

class AccessibiliteTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        activer(true);
        evenements.clear();
        // News waits for the board to have the keyboard: the window is the active one.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(in->Plateau->hasFocus());
    }
    void TearDown() override
    {
        activer(false);
        FenetreTest::TearDown();
    }

    QAccessibleInterface *plateau() { return QAccessible::queryAccessibleInterface(in->Plateau); }
    QString nomCase(int ligne, int colonne)
    {
        return plateau()->tableInterface()->cellAt(ligne, colonne)->text(QAccessible::Name);
    }
    // Where the reader stands (the table, or the cell the arrows chose) and what it was told there.
    QAccessibleInterface *lue()
    {
        return in->Plateau->SurUneCase()
            ? plateau()->tableInterface()->cellAt(in->Plateau->LigneLue(), in->Plateau->ColonneLue())
            : plateau();
    }
    // The news told, an event each: a notification of the status bar, shown or announced as
    // the reader policy says.
    static std::vector<Evenement> nouvelles()
    {
        std::vector<Evenement> dites;
        std::copy_if(evenements.begin(), evenements.end(), std::back_inserter(dites),
                     [](const Evenement &e) { return e.role == QAccessible::Notification; });
        return dites;
    }
    // The news a reader was last told.
    static QString dit()
    {
        const auto dites = nouvelles();
        return dites.empty() ? QString() : dites.back().nom;
    }
    // A key of the main row, or an arrow, as the window system reports it.
    void touche(quint32 code, Qt::Key cle, const QString &texte = {})
    {
        toucheSysteme(form->windowHandle(), code, cle, texte);
    }
    void chiffre(int n)
    {
        touche(9 + static_cast<quint32>(n), static_cast<Qt::Key>(Qt::Key_0 + n), QString::number(n));
    }
    void nouvelle() { QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier); }
    void tomber()
    {
        while (in->TimerChute->isActive())
            tic(in->TimerChute);
    }
    void jouer(std::initializer_list<Qt::Key> touches)
    {
        for (Qt::Key touche : touches) {
            QTest::keyClick(form.get(), touche);
            tomber();
        }
    }
    static std::vector<Evenement> de(QAccessible::Event type, QAccessible::Role role)
    {
        std::vector<Evenement> choisis;
        for (const Evenement &e : evenements)
            if (e.type == type && e.role == role)
                choisis.push_back(e);
        return choisis;
    }
};

TEST_F(AccessibiliteTest, withoutAGameTheBoardIsAnEmptyGridThatSaysHowToStart)
{
    // A reader that meets the board before a game keeps the role it saw first: the same grid
    // of cells, whatever the game. Not a table: a reader reads a table's whole row at every
    // change of row.
    QAccessibleInterface *zone = plateau();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->role(), QAccessible::Canvas);
    ASSERT_NE(zone->tableInterface(), nullptr);
    EXPECT_EQ(zone->tableInterface()->rowCount(), 6);
    EXPECT_EQ(nomCase(0, 0), QStringLiteral("Colonne 1, ligne 1, vide"));
    EXPECT_EQ(zone->text(QAccessible::Name), QStringLiteral("Plateau"));
    // The players' colours, where the reader lands.
    EXPECT_EQ(zone->text(QAccessible::Description), QStringLiteral("Joueur 1 jaune, joueur 2 rouge."));
    // The state at start is news told once the board has the keyboard. (The window is made
    // anew with no reader listening: the capture here reads every object as it goes.)
    activer(false);
    recreer();
    activer(true);
    evenements.clear();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTRY_COMPARE(dit(), QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N."));
    zone = plateau();
    // The status line, which lies on the board, is the window's child for a reader: readers
    // look for a status bar among the window's children and never inside a table.
    QAccessibleInterface *fenetre = QAccessible::queryAccessibleInterface(form.get());
    QAccessibleInterface *statut = QAccessible::queryAccessibleInterface(in->StatusBar);
    ASSERT_EQ(statut->role(), QAccessible::StatusBar);
    EXPECT_EQ(statut->parent(), fenetre);
    const int i = fenetre->indexOfChild(statut);
    ASSERT_GE(i, 0);
    EXPECT_EQ(fenetre->child(i), statut);
    EXPECT_EQ(fenetre->child(fenetre->indexOfChild(zone)), zone);
    EXPECT_EQ(zone->indexOfChild(statut), -1);
    // Its name says in words what it stands for: whose turn, when it is empty.
    EXPECT_EQ(statut->text(QAccessible::Name), dit());
    // The news shows as the bar's notification, which a reader speaks wherever it stands.
    ASSERT_EQ(statut->childCount(), 1);
    EXPECT_EQ(statut->child(0)->role(), QAccessible::Notification);
    EXPECT_EQ(statut->child(0)->text(QAccessible::Name), dit());
    EXPECT_TRUE(statut->child(0)->rect().isEmpty()) << "old news is never read in a review of the screen";
    nouvelle();
    EXPECT_EQ(statut->text(QAccessible::Name), QStringLiteral("Au tour du joueur 1."));
}

TEST_F(AccessibiliteTest, theStatusBarsNotificationIsTheNewsJustToldNeverAnOlderOne)
{
    // Each piece of news is a new notification of the bar, which keeps a few for a reader
    // that asks late: a reader that reads the bar finds the latest, however many came before.
    QAccessibleInterface *statut = QAccessible::queryAccessibleInterface(in->StatusBar);
    const std::vector<std::function<void()>> actions = {
        [&] { chiffre(3); },
        [&] { nouvelle(); },
        [&] { jouer({Qt::Key_4}); },
        [&] { jouer({Qt::Key_5}); },
        [&] { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); },
        [&] {
            chiffre(6);
            tomber();
        }};
    QStringList dites;
    for (const auto &action : actions) {
        action();
        ASSERT_FALSE(dites.contains(dit())) << "each step tells news of its own";
        dites << dit();
        ASSERT_GE(statut->childCount(), 1);
        QAccessibleInterface *derniere = statut->child(statut->childCount() - 1);
        ASSERT_EQ(derniere->role(), QAccessible::Notification);
        EXPECT_EQ(derniere->text(QAccessible::Name), dit()) << "after " << dites.size() << " pieces of news";
        EXPECT_EQ(statut->indexOfChild(derniere), statut->childCount() - 1);
    }
}

TEST_F(AccessibiliteTest, theBoardIsATableOfSixRowsAndSevenColumnsCountedAsThePlayersCountThem)
{
    nouvelle();
    QAccessibleInterface *zone = plateau();
    QAccessibleTableInterface *table = zone->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    // The strip above a column, read in a review of the screen, says how full it is; a move
    // onto a cell does not say it: the cell says its column.
    jouer({Qt::Key_2, Qt::Key_3, Qt::Key_3});
    const QStringList attendus = {QStringLiteral("vide"), QStringLiteral("1 pion"), QStringLiteral("2 pions"),
                                  QStringLiteral("vide"), QStringLiteral("vide"),   QStringLiteral("vide"),
                                  QStringLiteral("vide")};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(zone->child(c)->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(zone->child(c)->text(QAccessible::Name), attendus[c]);
        EXPECT_TRUE(table->cellAt(0, c)->tableCellInterface()->columnHeaderCells().isEmpty());
    }
    // A header that changes is told, as a cell is.
    evenements.clear();
    jouer({Qt::Key_2});
    const auto entetes = de(QAccessible::NameChanged, QAccessible::ColumnHeader);
    ASSERT_EQ(entetes.size(), 1u);
    EXPECT_EQ(entetes[0].nom, QStringLiteral("2 pions"));
    // A reader's "row n of 6" is the players' row n: row 1 at the bottom.
    EXPECT_EQ(nomCase(0, 0), QStringLiteral("Colonne 1, ligne 1, vide"));
    EXPECT_EQ(nomCase(5, 6), QStringLiteral("Colonne 7, ligne 6, vide"));
    // A cell lies where it is drawn: cell (1, 1) of the designed window.
    const QRect caseBasGauche = table->cellAt(0, 0)->rect();
    EXPECT_EQ(caseBasGauche.topLeft(), in->Plateau->mapToGlobal(QPoint(45, 319)));
    EXPECT_EQ(caseBasGauche.size(), QSize(43, 43));
    EXPECT_EQ(zone->childAt(caseBasGauche.center().x(), caseBasGauche.center().y()), table->cellAt(0, 0));
    // Headers and cells are the table's children, each found at its index.
    ASSERT_EQ(zone->childCount(), 7 + 42);
    for (int i = 0; i < zone->childCount(); ++i)
        EXPECT_EQ(zone->indexOfChild(zone->child(i)), i);
}

TEST_F(AccessibiliteTest, eachChangeOfTheGameIsSaidOnceWhereTheReaderStands)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("partie.grv"));
    ASSERT_TRUE(partieJouee({5, 5, 5}).Enregistrer(QFile::encodeName(fichier).toStdString()));
    plateau();
    const auto jouer = [&](int n) {
        chiffre(n);
        tomber();
    };
    struct Cas {
        const char *commande;
        std::function<void()> action;
        QString dit;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"a digit without a game", [&] { chiffre(3); },
         QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N.")},
        {"Nouvelle", [&] { nouvelle(); },
         QStringLiteral("Nouvelle partie. Au tour du joueur 1. Chiffres 1 à 7, ou flèches et Espace.")},
        {"a move", [&] { jouer(4); }, QStringLiteral("Joueur 1 en colonne 4, ligne 1. Au tour du joueur 2.")},
        {"an answer", [&] { jouer(4); }, QStringLiteral("Joueur 2 en colonne 4, ligne 2. Au tour du joueur 1.")},
        {"Défaire", [&] { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); },
         QStringLiteral("Coup défait, colonne 4, ligne 2 vidée. Au tour du joueur 2.")},
        {"Refaire", [&] { QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); },
         QStringLiteral("Coup refait, joueur 2 en colonne 4, ligne 2. Au tour du joueur 1.")},
        {"the column filled", [&] { for (int k = 0; k < 3; ++k) jouer(4); evenements.clear(); jouer(4); },
         QStringLiteral("Joueur 2 en colonne 4, ligne 6. Au tour du joueur 1.")},
        {"a full column", [&] { chiffre(4); }, QStringLiteral("Colonne 4 pleine.")},
        {"its top token undone", [&] { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); },
         QStringLiteral("Coup défait, colonne 4, ligne 6 vidée. Au tour du joueur 2.")},
        {"Ouvrir",
         [&] {
             Script().fichiers.push_back(fichier);
             QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
         },
         QStringLiteral("Partie ouverte, 3 pions. Au tour du joueur 2.")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.commande);
        evenements.clear();
        c.action();
        EXPECT_EQ(dit(), c.dit);
        // Said once, as news alone: no description changes, and the focus stays.
        EXPECT_EQ(nouvelles().size(), 1u);
        EXPECT_EQ(std::count_if(evenements.begin(), evenements.end(),
                                [](const Evenement &e) {
                                    return e.type == QAccessible::DescriptionChanged || e.type == QAccessible::Focus;
                                }),
                  0);
    }
}

TEST_F(AccessibiliteTest, aMoveNamesItsCellOnceTheTokenRestsAndNotDuringTheFall)
{
    nouvelle();
    plateau();
    evenements.clear();
    QTest::keyClick(form.get(), Qt::Key_3);
    for (int tick = 0; tick < 5; ++tick) {
        tic(in->TimerChute);
        EXPECT_TRUE(evenements.empty()) << "tick " << tick;
    }
    tic(in->TimerChute);
    ASSERT_FALSE(in->TimerChute->isActive());
    const auto cellules = de(QAccessible::NameChanged, QAccessible::Cell);
    ASSERT_EQ(cellules.size(), 1u);
    EXPECT_EQ(cellules[0].nom, QStringLiteral("Colonne 3, ligne 1, joueur 1"));
    EXPECT_EQ(cellules[0].ligne, 0);
    EXPECT_EQ(cellules[0].colonne, 2);
}

TEST_F(AccessibiliteTest, theWinIsSaidOnceAndTheBlinkSaysNothing)
{
    nouvelle();
    plateau();
    QAccessibleInterface *statut = QAccessible::queryAccessibleInterface(in->StatusBar);
    jouer({Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2});
    evenements.clear();
    jouer({Qt::Key_1});
    for (int tick = 0; tick < 6; ++tick)
        tic(in->TimerAlignement);
    ASSERT_EQ(nouvelles().size(), 1u);
    // The line is said once, from its end on the left (its bottom, upright).
    EXPECT_EQ(dit(), QStringLiteral("Joueur 1 en colonne 1, ligne 4. Le joueur 1 a gagné. Quatre à la verticale, de "
                                    "la colonne 1, ligne 1 à la colonne 1, ligne 4."));
    // The token's cell, and the line's three others, which now say they won.
    EXPECT_EQ(de(QAccessible::NameChanged, QAccessible::Cell).size(), 4u);
    EXPECT_EQ(nomCase(1, 0), QStringLiteral("Colonne 1, ligne 2, joueur 1, gagnante"));
    EXPECT_EQ(nomCase(0, 1), QStringLiteral("Colonne 2, ligne 1, joueur 2"));
    // The status line shows its text; a reader reads who won in words.
    EXPECT_EQ(in->StatusBar->currentMessage(),
              QStringLiteral("C'est gagné ! Choisir Partie | Nouvelle (Ctrl+N) pour rejouer."));
    const QString apres = QStringLiteral("Le joueur 1 a gagné. Pour rejouer, menu Partie, Nouvelle, contrôle N.");
    EXPECT_EQ(statut->text(QAccessible::Name), apres);
    chiffre(3);
    EXPECT_EQ(dit(), apres);
}

TEST_F(AccessibiliteTest, undoAndRedoSayEveryCellThatChangedEvenIntoAnAbandonedLine)
{
    // 1 and 2, both undone, then 5: Refaire shows the abandoned line's board 2, where the
    // token just played in column 5 is not.
    nouvelle();
    jouer({Qt::Key_1, Qt::Key_2});
    const auto ctrl = [&](Qt::Key cle) { QTest::keyClick(form.get(), cle, Qt::ControlModifier); };
    ctrl(Qt::Key_Z);
    ctrl(Qt::Key_Z);
    jouer({Qt::Key_5});
    ctrl(Qt::Key_Y);
    EXPECT_EQ(dit(),
              QStringLiteral("Coup refait, joueur 1 en colonne 1, ligne 1, joueur 2 en colonne 2, ligne 1 et "
                             "colonne 5, ligne 1 vidée. Au tour du joueur 1."));
    // Back to board 1, which is the new line's.
    ctrl(Qt::Key_Z);
    EXPECT_EQ(dit(),
              QStringLiteral("Coup défait, joueur 1 en colonne 5, ligne 1, colonne 1, ligne 1 vidée et "
                             "colonne 2, ligne 1 vidée. Au tour du joueur 2."));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(dit(), QStringLiteral("Coup défait, colonne 5, ligne 1 vidée. Au tour du joueur 1."));
}

TEST_F(AccessibiliteTest, commandsThatChangeNothingSaySo)
{
    // Real keys: a disabled command's shortcut reaches the window unused.
    const auto ctrl = [&](quint32 code, Qt::Key cle) {
        toucheSysteme(form->windowHandle(), code, cle, {}, Qt::ControlModifier);
    };
    const auto z = [&] { ctrl(52, Qt::Key_Z); };
    const auto y = [&] { ctrl(29, Qt::Key_Y); };
    const auto e = [&] { ctrl(26, Qt::Key_E); };
    const QString partie1 = dossierTest.filePath(QStringLiteral("partie1.grv"));
    struct Cas {
        const char *quand;
        std::function<void()> action;
        QString dit;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"Défaire without a game", z, QStringLiteral("Rien à défaire.")},
        {"Enregistrer without a game", e, QStringLiteral("Rien à enregistrer, aucune partie.")},
        {"Enregistrer before any move", [&] { nouvelle(); e(); }, QStringLiteral("Rien à enregistrer, aucun coup joué.")},
        {"Refaire at the last move", y, QStringLiteral("Rien à refaire.")},
        {"a save", [&] { jouer({Qt::Key_4}); Script().fichiers.push_back(partie1); e(); },
         QStringLiteral("Partie enregistrée dans partie1.grv.")},
        // Held back, not empty: the words say why.
        {"Défaire after a win", [&] { jouer({Qt::Key_1, Qt::Key_4, Qt::Key_1, Qt::Key_4, Qt::Key_1, Qt::Key_4}); z(); },
         QStringLiteral("Défaire indisponible, la partie est gagnée.")},
        {"Défaire just after Ouvrir", [&] { ouvrir(partieJouee({3, 3})); z(); },
         QStringLiteral("Défaire indisponible sur une partie ouverte, jusqu'au prochain coup ou Refaire.")},
        {"Défaire of an opened game with no move", [&] { ouvrir(TGorvane{}); z(); }, QStringLiteral("Rien à défaire.")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quand);
        c.action();
        EXPECT_EQ(dit(), c.dit);
    }
    EXPECT_TRUE(QFile::exists(partie1));
    EXPECT_TRUE(Script().boites.empty());
}

TEST_F(AccessibiliteTest, theStatusBarReadsTheStateOfTheGameShownNotAnEarlierWin)
{
    QAccessibleInterface *statut = QAccessible::queryAccessibleInterface(in->StatusBar);
    nouvelle();
    jouer({Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1});
    nouvelle();
    // The line still shows the win, as the screen always did; a reader hears the game shown.
    EXPECT_EQ(in->StatusBar->currentMessage(),
              QStringLiteral("C'est gagné ! Choisir Partie | Nouvelle (Ctrl+N) pour rejouer."));
    EXPECT_EQ(statut->text(QAccessible::Name), QStringLiteral("Au tour du joueur 1."));
    // After an open that failed: no game at all.
    const QString illisible = dossierTest.filePath(QStringLiteral("court.grv"));
    QFile court(illisible);
    ASSERT_TRUE(court.open(QIODevice::WriteOnly));
    court.write("GRV");
    court.close();
    Script().fichiers.push_back(illisible);
    in->MenuItemPartieOuvrir->trigger();
    EXPECT_EQ(statut->text(QAccessible::Name),
              QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N."));
    // The hint over a column is read as shown.
    nouvelle();
    QTest::mouseMove(in->Plateau, QPoint(45 + 43 * 3 + 5, 200));
    EXPECT_EQ(statut->text(QAccessible::Name),
              QStringLiteral("Tapez 4 ou cliquez pour lâcher un pion dans la colonne 4."));
}

TEST_F(AccessibiliteTest, digitsWithShiftOrOnTheKeypadPlayNothingAndSayWhatToPress)
{
    nouvelle();
    // Shift with the main row's first key (AZERTY's way to type "1"), then the keypad's 1.
    // Without an X server the key's own character is not known: its digit stands for it.
    toucheSysteme(form->windowHandle(), 10, Qt::Key_1, QStringLiteral("1"), Qt::ShiftModifier);
    EXPECT_EQ(dit(), QStringLiteral("Touche sans Maj, 1 pour la colonne 1."));
    toucheSysteme(form->windowHandle(), 87, Qt::Key_1, QStringLiteral("1"), Qt::KeypadModifier);
    EXPECT_EQ(dit(), QStringLiteral("Pavé numérique sans effet, touche 1 de la rangée du haut pour la colonne 1."));
    EXPECT_FALSE(in->TimerChute->isActive());
    EXPECT_EQ(partie()->Coup, 0);
}

TEST_F(AccessibiliteTest, spaceOrEnterOnTheExploredCellPlaysItsColumnOnceTheArrowsWereUsed)
{
    nouvelle();
    touche(65, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_FALSE(in->TimerChute->isActive()) << "no cell explored yet";
    EXPECT_EQ(dit(), QStringLiteral("Flèches pour choisir une case, ou chiffres 1 à 7. Espace ou Entrée joue dans la "
                                    "colonne de la case."));
    touche(114, Qt::Key_Right);
    touche(114, Qt::Key_Right);
    touche(114, Qt::Key_Right);
    touche(65, Qt::Key_Space, QStringLiteral(" "));
    tomber();
    EXPECT_EQ(partie()->Plateaux[partie()->Coup][3][1], 1);
    touche(36, Qt::Key_Return, QStringLiteral("\r"));
    tomber();
    EXPECT_EQ(partie()->Plateaux[partie()->Coup][3][2], 2);
    EXPECT_EQ(dit(), QStringLiteral("Joueur 2 en colonne 3, ligne 2. Au tour du joueur 1."));
    // A full column is refused as its digit is.
    for (int k = 0; k < 4; ++k) {
        touche(104, Qt::Key_Enter, QStringLiteral("\r"));
        tomber();
    }
    touche(65, Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(dit(), QStringLiteral("Colonne 3 pleine."));
    // The cell the reader stands on stays the one Space plays after the pointer, Nouvelle
    // and Ouvrir: its frame shows it.
    const QPoint colonne6 = in->Plateau->RectCase({6, 1}).center();
    QTest::mouseMove(in->Plateau, colonne6);
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, colonne6);
    tomber();
    for (const auto &changer : std::vector<std::function<void()>>{[] {}, [&] { nouvelle(); },
                                                                  [&] { ouvrir(partieJouee({2})); }}) {
        changer();
        const int coup = partie()->Coup;
        touche(65, Qt::Key_Space, QStringLiteral(" "));
        tomber();
        EXPECT_EQ(partie()->Coup, coup + (partie()->ColonneJouable(3) || coup == 0 ? 1 : 0));
        const QRect carre = in->Plateau->RectCase({3, 1}).adjusted(1, 1, -1, -1);
        EXPECT_EQ(pixel(carre.left(), carre.top()), rgb(form->Couleurs().Table[partie()->JoueurSuivant()]));
    }
}

TEST_F(AccessibiliteTest, newsToldAwayFromTheBoardIsToldOnceBackOnIt)
{
    nouvelle();
    touche(114, Qt::Key_Right);
    jouer({Qt::Key_1});
    ASSERT_EQ(dit(), QStringLiteral("Joueur 1 en colonne 1, ligne 1. Au tour du joueur 2."));
    // A dialog over the window: news told meanwhile waits, then comes once the reader is
    // back on its cell, after what the reader says of the window and the cell.
    evenements.clear();
    activerFenetre(nullptr);
    ASSERT_FALSE(in->Plateau->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(dit(), QString());
    activerFenetre(form->windowHandle());
    ASSERT_TRUE(in->Plateau->hasFocus());
    QTRY_COMPARE(dit(), QStringLiteral("Rien à refaire."));
    const auto focus = std::find_if(evenements.begin(), evenements.end(),
                                    [](const Evenement &e) { return e.type == QAccessible::Focus; });
    const auto annonce = std::find_if(evenements.begin(), evenements.end(),
                                      [](const Evenement &e) { return e.role == QAccessible::Notification; });
    ASSERT_NE(focus, evenements.end());
    EXPECT_LT(focus - evenements.begin(), annonce - evenements.begin());
    // Back again with nothing new: nothing is said again.
    evenements.clear();
    activerFenetre(nullptr);
    activerFenetre(form->windowHandle());
    QCoreApplication::processEvents();
    EXPECT_EQ(dit(), QString());
}

TEST_F(AccessibiliteTest, theArrowsMoveTheReaderOverTheCellsAndShowTheirCellOnceUsed)
{
    nouvelle();
    jouer({Qt::Key_2});
    struct Pas {
        quint32 code;
        Qt::Key cle;
        QString cellule;  // where the reader stands after the key, as it reads it
    };
    // clang-format off
    const std::vector<Pas> pas = {
        {114, Qt::Key_Right, QStringLiteral("Colonne 1, ligne 1, vide")},  // the first press: bottom left
        {114, Qt::Key_Right, QStringLiteral("Colonne 2, ligne 1, joueur 1")},
        {111, Qt::Key_Up, QStringLiteral("Colonne 2, ligne 2, vide")},
        {116, Qt::Key_Down, QStringLiteral("Colonne 2, ligne 1, joueur 1")},
        {113, Qt::Key_Left, QStringLiteral("Colonne 1, ligne 1, vide")},
    };
    // clang-format on
    for (const Pas &p : pas) {
        SCOPED_TRACE(p.cellule.toStdString());
        evenements.clear();
        touche(p.code, p.cle);
        const auto focus = de(QAccessible::Focus, QAccessible::Cell);
        ASSERT_EQ(focus.size(), 1u);
        EXPECT_EQ(focus[0].nom, p.cellule);
        EXPECT_EQ(lue()->text(QAccessible::Name), p.cellule);
        EXPECT_EQ(plateau()->focusChild(), lue());
        EXPECT_TRUE(lue()->state().focused);
    }
    // At the edge the cell stays, and the edge is said.
    evenements.clear();
    touche(113, Qt::Key_Left);
    EXPECT_TRUE(de(QAccessible::Focus, QAccessible::Cell).empty());
    EXPECT_EQ(dit(), QStringLiteral("Bord."));
    jouer({Qt::Key_1});
    EXPECT_EQ(dit(), QStringLiteral("Joueur 2 en colonne 1, ligne 1. Au tour du joueur 1."));
    const QImage avant = ecran();
    touche(111, Qt::Key_Up);
    // The frame moved with the reader: two pixels, in the colour of the numbers (player
    // 1's), along the inside of the cell's square.
    const QImage apres = ecran();
    const QRect carre = in->Plateau->RectCase({1, 2}).adjusted(1, 1, -1, -1);
    const QRgb cadre = rgb(form->Couleurs().Table[1]);
    for (const QPoint &p :
         {carre.topLeft(), carre.bottomRight() - QPoint(1, 1), QPoint(carre.center().x(), carre.top() + 1)})
        EXPECT_EQ(apres.pixel(p), cadre) << p.x() << "," << p.y();
    EXPECT_NE(apres.pixel(carre.topLeft() + QPoint(2, 2)), cadre);
    // Nothing else changed on the screen.
    const QRect joue = in->Plateau->RectCase({1, 1});  // the frame's cell before
    int ailleurs = 0;
    for (int y = 0; y < avant.height(); ++y)
        for (int x = 0; x < avant.width(); ++x)
            if (avant.pixel(x, y) != apres.pixel(x, y) && !carre.contains(x, y) && !joue.contains(x, y) &&
                y < avant.height() - HauteurStatusBar)
                ++ailleurs;
    EXPECT_EQ(ailleurs, 0);
    // The digits still play.
    jouer({Qt::Key_5});
    EXPECT_EQ(partie()->Plateaux[partie()->Coup][5][1], 1);
}

TEST_F(AccessibiliteTest, theKeyboardsFrameTakesTheNextPlayersColourAndStaysWhereSpacePlays)
{
    nouvelle();
    touche(114, Qt::Key_Right);
    touche(111, Qt::Key_Up);  // column 1, row 2
    const QRect carre = in->Plateau->RectCase({1, 2}).adjusted(1, 1, -1, -1);
    ASSERT_EQ(pixel(carre.left(), carre.top()), rgb(Jaune));
    // After a move only the numbers, the cells the token crossed and the frame repaint, the
    // frame and all seven numbers in the next player's colour. A grab paints everything:
    // what the screen shows is what was repainted.
    ZonesPeintes zones(in->Plateau);
    const QRegion peinte = zones.pendant([&] { jouer({Qt::Key_5}); });
    EXPECT_LT(surface(peinte), 392L * 466 / 4) << "not a full repaint";
    EXPECT_TRUE(peinte.contains(carre)) << "the frame";
    for (int c = 1; c <= 7; ++c) {
        const QPoint numero(in->Plateau->RectCase({c, 6}).center().x(), in->Plateau->OrigineY() - 6);
        EXPECT_TRUE(peinte.contains(numero)) << "number " << c;
    }
    const QImage apres = ecran();
    EXPECT_EQ(apres.pixel(carre.topLeft()), rgb(Rouge));
    EXPECT_EQ(apres.pixel(carre.bottomRight()), rgb(Rouge));
    // The pointer plays: the frame stays on the cell Space plays, in the next player's colour.
    QTest::mouseMove(in->Plateau, in->Plateau->RectCase({6, 3}).center());
    QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, in->Plateau->RectCase({6, 3}).center());
    tomber();
    EXPECT_EQ(pixel(carre.left(), carre.top()), rgb(Jaune));
    // It shows only while the board has the keyboard.
    activerFenetre(nullptr);
    EXPECT_EQ(pixel(carre.left(), carre.top()), rgb(Bleu));
}

TEST_F(AccessibiliteTest, aChangeOfTheBoardMovesTheCaretWhereTheReaderStandsAndNothingElse)
{
    // A reader reviewing the screen keeps its copy of the board until the focus or the caret
    // of the place it stands on moves: each change of the board moves that caret, on the
    // board as on a cell, and the focus stays. A reader drops a caret event on the object
    // and offset it last saw, and asks the object where its caret is.
    nouvelle();
    const auto changer = [&](const std::function<void()> &action, QAccessible::Role lieu) {
        const int avant = lue()->textInterface()->cursorPosition();
        evenements.clear();
        action();
        const auto carets = de(QAccessible::TextCaretMoved, lieu);
        ASSERT_EQ(carets.size(), 1u);
        const bool surUneCase = in->Plateau->SurUneCase();
        EXPECT_EQ(carets[0].ligne, surUneCase ? in->Plateau->LigneLue() : -1);
        EXPECT_EQ(carets[0].colonne, surUneCase ? in->Plateau->ColonneLue() : -1);
        EXPECT_NE(carets[0].curseur, avant);
        EXPECT_EQ(carets[0].curseur, lue()->textInterface()->cursorPosition());
        // The focus stays: a reader may be told again of the cell it stands on, renamed.
        for (const Evenement &focus : de(QAccessible::Focus, QAccessible::Cell))
            EXPECT_TRUE(surUneCase && focus.ligne == in->Plateau->LigneLue() &&
                        focus.colonne == in->Plateau->ColonneLue());
    };
    changer([&] { jouer({Qt::Key_2}); }, QAccessible::Canvas);
    touche(114, Qt::Key_Right);
    const struct {
        const char *commande;
        std::function<void()> action;
    } cas[] = {
        {"a move", [&] { jouer({Qt::Key_2}); }},
        {"Défaire", [&] { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }},
        {"Refaire", [&] { QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); }},
        {"Nouvelle", [&] { nouvelle(); }},
        {"Ouvrir", [&] { ouvrir(partieJouee({1, 2})); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.commande);
        changer(c.action, QAccessible::Cell);
    }
    // The caret is in an empty text, which adds nothing to what is reviewed.
    QAccessibleTextInterface *texte = lue()->textInterface();
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->characterCount(), 0);
}

TEST_F(AccessibiliteTest, theColumnsMenuOpensNamedFromTheKeyboardAndAChoiceDuringAFallIsAnswered)
{
    nouvelle();
    // Shift+F10, the desktop's other menu key, as the window system reports it.
    toucheSysteme(form->windowHandle(), 76, Qt::Key_F10, {}, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), in->PopupMenuJoue);
    EXPECT_EQ(dit(), QStringLiteral("Jouer dans la colonne"));
    EXPECT_EQ(in->PopupMenuJoue->activeAction(), in->MenuItemColonne1);
    QTest::keyClick(in->PopupMenuJoue, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // A digit while a token falls plays nothing, and says so.
    chiffre(3);
    chiffre(4);
    EXPECT_EQ(dit(), QStringLiteral("Un pion tombe encore, coup ignoré."));
    tomber();
    EXPECT_EQ(partie()->Coup, 1);
    EXPECT_EQ(partie()->Plateaux[1][4][1], 0);
}

TEST_F(AccessibiliteTest, theColourDialogsApplyAndResetSayWhatTheyDid)
{
    TFormCouleurs couleurs(TCouleurs{0xFFFFFF, {0x00FF00, 0x0000FF, 0xFF0000}}, Script());
    couleurs.show();
    couleurs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&couleurs));
    for (const char *nom : {"ButtonReinitialiser", "ButtonAppliquer"}) {
        SCOPED_TRACE(nom);
        auto *bouton = couleurs.findChild<QPushButton *>(QString::fromLatin1(nom));
        bouton->setFocus();
        evenements.clear();
        QTest::keyClick(bouton, Qt::Key_Space);
        EXPECT_EQ(de(QAccessible::DescriptionChanged, QAccessible::Button).size(), 1u);
    }
    // The labels read without their colon.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(couleurs.findChild<QLabel *>(QStringLiteral("Label1")))
                  ->text(QAccessible::Name),
              QStringLiteral("Joueur 1"));
}

TEST_F(AccessibiliteTest, theBoardTakesTheFocusBackWhenTheWindowIsActiveAgain)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // A menu opened by a click and closed by Escape leaves the menu bar with the keyboard,
    // to walk it with the arrows; a click on "?" then opens the box from there. The window
    // is inactive while the box shows, then active again.
    const auto cliquer = [&](QAction *item) {
        QTest::mouseClick(in->MainMenu, Qt::LeftButton, {}, in->MainMenu->actionGeometry(item).center());
    };
    cliquer(in->MenuItemPartie);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Script().pendantModal = [] { activerFenetre(nullptr); };
    cliquer(in->MenuItemAPropos);
    ASSERT_EQ(Script().boites.size(), 1u);
    activerFenetre(form->windowHandle());
    EXPECT_EQ(QApplication::focusWidget(), in->Plateau);
}

TEST_F(AccessibiliteTest, theMenuBarsItemsAreReadAsWordsAndTheirActionsWork)
{
    // "?" alone reaches speech as nothing: the item reads as what it opens.
    QAccessibleInterface *barre = QAccessible::queryAccessibleInterface(in->MainMenu);
    QStringList noms;
    for (int i = 0; i < barre->childCount(); ++i)
        noms << barre->child(i)->text(QAccessible::Name);
    EXPECT_EQ(noms, (QStringList{QStringLiteral("Partie"), QStringLiteral("Edition"), QStringLiteral("À propos")}));
    QAccessibleInterface *apropos = barre->child(2);
    EXPECT_EQ(apropos->role(), QAccessible::MenuItem);
    EXPECT_EQ(apropos->parent(), barre);
    EXPECT_EQ(barre->indexOfChild(apropos), 2);
    EXPECT_EQ(apropos->text(QAccessible::Accelerator), QStringLiteral("F1"));
    EXPECT_EQ(apropos->rect().center(),
              in->MainMenu->mapToGlobal(in->MainMenu->actionGeometry(in->MenuItemAPropos).center()));
    ASSERT_NE(apropos->actionInterface(), nullptr);
    apropos->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(Script().boites.size(), 1u);
    EXPECT_EQ(Script().boites[0].titre, QStringLiteral("À propos de GRV..."));
}

TEST_F(AccessibiliteTest, theHintOverAColumnIsTold)
{
    nouvelle();
    QAccessible::queryAccessibleInterface(in->StatusBar);
    evenements.clear();
    QTest::mouseMove(in->Plateau, QPoint(45 + 43 * 3 + 5, 200));
    const auto statuts = de(QAccessible::NameChanged, QAccessible::StatusBar);
    ASSERT_EQ(statuts.size(), 1u);
    EXPECT_EQ(statuts[0].nom, QStringLiteral("Tapez 4 ou cliquez pour lâcher un pion dans la colonne 4."));
}

TEST_F(AccessibiliteTest, eachChangerSaysWhichColourItChangesAndWhatItIsNow)
{
    TFormCouleurs couleurs(TCouleurs{}, Script());
    const auto shape = [&](const char *nom) { return couleurs.findChild<TEchantillon *>(QString::fromLatin1(nom)); };
    const auto bouton = [&](const char *nom) { return couleurs.findChild<QPushButton *>(QString::fromLatin1(nom)); };
    struct Cas {
        TEchantillon *shape;
        QPushButton *bouton;
        TValeurCouleur couleur;
        QString nom;      // the swatch's, read after its label
        QString changer;  // its button's
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {shape("ShapeFond"), bouton("ButtonFond"), 0xFFFFFF, QStringLiteral("blanc"),
         QStringLiteral("Changer la couleur du fond, actuellement blanc")},
        {shape("Shape0"), bouton("Button0"), 0x00FF00, QStringLiteral("vert"),
         QStringLiteral("Changer la couleur du plateau, actuellement vert")},
        {shape("Shape1"), bouton("Button1"), 0x0080FF, QStringLiteral("orange"),
         QStringLiteral("Changer la couleur du joueur 1, actuellement orange")},
        {shape("Shape2"), bouton("Button2"), 0x123456, QStringLiteral("marron foncé"),
         QStringLiteral("Changer la couleur du joueur 2, actuellement marron foncé")},
        // Without a common name of its own, the nearest one.
        {shape("Shape0"), bouton("Button0"), 0x005500, QStringLiteral("vert foncé"),
         QStringLiteral("Changer la couleur du plateau, actuellement vert foncé")},
    };
    // clang-format on
    // The defaults, as a first showing reads them.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shape("ShapeFond"))->text(QAccessible::Name),
              QStringLiteral("noir"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shape("Shape0"))->text(QAccessible::Name), QStringLiteral("bleu"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shape("Shape1"))->text(QAccessible::Name), QStringLiteral("jaune"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(shape("Shape2"))->text(QAccessible::Name), QStringLiteral("rouge"));
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c.shape);
        evenements.clear();
        c.shape->SetCouleur(c.couleur);
        EXPECT_EQ(iface->text(QAccessible::Name), c.nom);
        EXPECT_EQ(de(QAccessible::NameChanged, iface->role()).size(), 1u);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.bouton)->text(QAccessible::Name), c.changer);
    }
}

// Qt makes a widget's accessibility interface when the widget is shown, reader or not;
// what the grid tells is gathered only for a reader.
TEST(AccessibiliteSansLecteur, nothingOfTheGridIsComputedWithoutAScreenReader)
{
    int appels = 0;
    auto compter = [&appels] { ++appels; };
    TGrilleAccessible grille;
    grille.Lignes = 2;
    grille.Colonnes = 2;
    // clang-format off
    grille.Nom = QStringLiteral("Grille");
    grille.TexteCase = [=](int, int) { compter(); return QStringLiteral("case"); };
    grille.EnTeteColonne = [=](int) { compter(); return QString(); };
    grille.RectCase = [=](int, int) { compter(); return QRect(); };
    // clang-format on
    struct Zone : QWidget, TAvecGrilleAccessible {
        TGrilleAccessible grille;
        TGrilleAccessible GrilleAccessible() override { return grille; }
    } zone;
    zone.grille = grille;
    zone.show();
    zone.SignalerGrille();
    zone.Lire(1, 1);
    EXPECT_EQ(appels, 0);
    activer(true);
    zone.SignalerGrille();
    activer(false);
    EXPECT_GT(appels, 0);
}

// Without Qt's own connection to the accessibility bus (here, no bridge at all): before Qt 6.8,
// whose events lack the new texts, the texts reach readers by the standard events alone, and
// the error output says so once; Qt 6.8 and later put the texts in their events and raise the
// news as their announcement, which needs nothing more: nothing is said.
int messagesLecteur = 0;
void compterMessages(QtMsgType, const QMessageLogContext &contexte, const QString &)
{
    messagesLecteur += contexte.category && QByteArray(contexte.category) == "grv.lecteur";
}

TEST(VoieLecteur, withoutQtsBusConnectionWhatIsMissingIsSaidOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto annoncerDeuxFois = [] {
        qInstallMessageHandler(compterMessages);
        struct Zone : QWidget, TAvecGrilleAccessible {
            TGrilleAccessible GrilleAccessible() override
            {
                TGrilleAccessible g;
                g.Lignes = g.Colonnes = 1;
                g.TexteCase = [](int, int) { return QStringLiteral("case"); };
                g.EnTeteColonne = [](int) { return QString(); };
                g.RectCase = [](int, int) { return QRect(0, 0, 1, 1); };
                return g;
            }
        } zone;
        zone.show();
        activer(true);
        QAccessible::queryAccessibleInterface(&zone);
        zone.SignalerGrille();
        zone.SignalerGrille();
        constexpr bool annonce = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
        const bool attendue = VoieLecteur() == (annonce ? TVoieLecteur::Annonce : TVoieLecteur::EvenementsStandard);
        activer(false);
        std::exit(attendue ? messagesLecteur : 100);
    };
    EXPECT_EXIT(annoncerDeuxFois(), ::testing::ExitedWithCode(QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? 0 : 1), "");
}

}  // namespace
