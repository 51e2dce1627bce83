// What a screen reader reads of the window and the colour dialog, and the events that make
// it update, read through Qt's accessibility interfaces as an assistive technology would.
#include "complements/accessiblegrille.h"
#include "fenetre.h"
#include "plateau_ascii.h"

#include <QAccessible>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One event as the reader would get it: its kind and what it names.
struct Evenement {
    QAccessible::Event type;
    QAccessible::Role role;
    QString nom;
    int ligne = -1;
    int colonne = -1;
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
    evenements.push_back(ev);
}

// Turns Qt's accessibility on as a screen reader does, with the events caught here.
void activer(bool actif)
{
    QAccessible::installUpdateHandler(actif ? capturer : nullptr);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(actif);
}

class AccessibiliteTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        activer(true);
        evenements.clear();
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
    QString description() { return plateau()->text(QAccessible::Description); }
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
    static int modeles()
    {
        return static_cast<int>(std::count_if(evenements.begin(), evenements.end(), [](const Evenement &e) {
            return e.type == QAccessible::TableModelChanged;
        }));
    }
};

TEST_F(AccessibiliteTest, withoutAGameTheClientAreaSaysSoInsteadOfATable)
{
    QAccessibleInterface *zone = plateau();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->role(), QAccessible::StaticText);
    EXPECT_EQ(zone->tableInterface(), nullptr);
    EXPECT_EQ(zone->text(QAccessible::Name),
              QStringLiteral("Aucune partie. Choisir Partie | Nouvelle (Ctrl+N) pour commencer."));
    // The status line, which lies on the board, is the window's child for a reader: readers
    // look for a status bar among the window's children and never inside a table.
    EXPECT_EQ(zone->childCount(), 0);
    QAccessibleInterface *fenetre = QAccessible::queryAccessibleInterface(form.get());
    QAccessibleInterface *statut = QAccessible::queryAccessibleInterface(in->StatusBar);
    ASSERT_EQ(statut->role(), QAccessible::StatusBar);
    EXPECT_EQ(statut->parent(), fenetre);
    const int i = fenetre->indexOfChild(statut);
    ASSERT_GE(i, 0);
    EXPECT_EQ(fenetre->child(i), statut);
    EXPECT_EQ(fenetre->child(fenetre->indexOfChild(zone)), zone);
    in->StatusBar->showMessage(QStringLiteral("texte"));
    EXPECT_EQ(statut->text(QAccessible::Name), QStringLiteral("texte"));
}

TEST_F(AccessibiliteTest, theBoardIsATableOfSixRowsAndSevenColumnsWithNumberedHeaders)
{
    nouvelle();
    QAccessibleInterface *zone = plateau();
    EXPECT_EQ(zone->role(), QAccessible::Table);
    EXPECT_EQ(zone->text(QAccessible::Name), QStringLiteral("Plateau"));
    EXPECT_EQ(description(), QStringLiteral("Au tour du joueur 1."));
    QAccessibleTableInterface *table = zone->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    for (int c = 0; c < 7; ++c) {
        const QList<QAccessibleInterface *> entetes = table->cellAt(0, c)->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(entetes.size(), 1);
        EXPECT_EQ(entetes[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(entetes[0]->text(QAccessible::Name), QString::number(c + 1));
    }
    // The top row of the table is row 6 of the board, the bottom one row 1.
    EXPECT_EQ(nomCase(0, 0), QStringLiteral("Colonne 1, ligne 6 : vide"));
    EXPECT_EQ(nomCase(5, 6), QStringLiteral("Colonne 7, ligne 1 : vide"));
    // A cell lies where it is drawn: cell (1, 1) of the designed window.
    const QRect caseBasGauche = table->cellAt(5, 0)->rect();
    EXPECT_EQ(caseBasGauche.topLeft(), in->Plateau->mapToGlobal(QPoint(45, 319)));
    EXPECT_EQ(caseBasGauche.size(), QSize(43, 43));
    EXPECT_EQ(zone->childAt(caseBasGauche.center().x(), caseBasGauche.center().y()), table->cellAt(5, 0));
    // Headers and cells are the table's children, each found at its index.
    ASSERT_EQ(zone->childCount(), 7 + 42);
    for (int i = 0; i < zone->childCount(); ++i)
        EXPECT_EQ(zone->indexOfChild(zone->child(i)), i);
}

TEST_F(AccessibiliteTest, aMoveNamesItsCellAndIsToldOnceWhenTheTokenRests)
{
    nouvelle();
    plateau();
    evenements.clear();
    QTest::keyClick(form.get(), Qt::Key_3);
    // The fall passes rows 6 to 2 without a word.
    for (int tick = 0; tick < 5; ++tick) {
        tic(in->TimerChute);
        EXPECT_TRUE(de(QAccessible::NameChanged, QAccessible::Cell).empty()) << "tick " << tick;
    }
    tic(in->TimerChute);
    ASSERT_FALSE(in->TimerChute->isActive());
    const auto cellules = de(QAccessible::NameChanged, QAccessible::Cell);
    ASSERT_EQ(cellules.size(), 1u);
    EXPECT_EQ(cellules[0].nom, QStringLiteral("Colonne 3, ligne 1 : joueur 1"));
    EXPECT_EQ(cellules[0].ligne, 5);
    EXPECT_EQ(cellules[0].colonne, 2);
    EXPECT_EQ(de(QAccessible::DescriptionChanged, QAccessible::Table).size(), 1u);
    EXPECT_EQ(modeles(), 1);
    EXPECT_EQ(nomCase(5, 2), QStringLiteral("Colonne 3, ligne 1 : joueur 1"));
    EXPECT_EQ(description(), QStringLiteral("Au tour du joueur 2."));
}

TEST_F(AccessibiliteTest, theWindowsFocusIsOnTheBoardAndFollowsTheCellWhereATokenRests)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), in->Plateau);
    nouvelle();
    evenements.clear();
    jouer({Qt::Key_6});
    const auto focus = de(QAccessible::Focus, QAccessible::Cell);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].nom, QStringLiteral("Colonne 6, ligne 1 : joueur 1"));
    QAccessibleInterface *cellule = plateau()->tableInterface()->cellAt(5, 5);
    EXPECT_EQ(plateau()->focusChild(), cellule);
    EXPECT_TRUE(cellule->state().focused);
    EXPECT_FALSE(plateau()->tableInterface()->cellAt(5, 4)->state().focused);
    // Undoing the move puts the reader on the cell it empties.
    evenements.clear();
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    const auto defaite = de(QAccessible::Focus, QAccessible::Cell);
    ASSERT_EQ(defaite.size(), 1u);
    EXPECT_EQ(defaite[0].nom, QStringLiteral("Colonne 6, ligne 1 : vide"));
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
    Script().pendantModal = [] {
        QWindowSystemInterface::handleWindowActivated(nullptr);
        QWindowSystemInterface::flushWindowSystemEvents();
    };
    cliquer(in->MenuItemAPropos);
    ASSERT_EQ(Script().boites.size(), 1u);
    QWindowSystemInterface::handleWindowActivated(form->windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();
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

TEST_F(AccessibiliteTest, undoRedoNewAndOpenTellTheCellsTheyChange)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("partie.grv"));
    ASSERT_TRUE(partieJouee({5, 5}).Enregistrer(QFile::encodeName(fichier).toStdString()));
    nouvelle();
    jouer({Qt::Key_4});
    plateau();
    struct Cas {
        const char *commande;
        std::function<void()> action;
        std::vector<QString> noms;  // the cells told, in table order
        QString description;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"Défaire", [&] { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); },
         {QStringLiteral("Colonne 4, ligne 1 : vide")}, QStringLiteral("Au tour du joueur 1.")},
        {"Refaire", [&] { QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier); },
         {QStringLiteral("Colonne 4, ligne 1 : joueur 1")}, QStringLiteral("Au tour du joueur 2.")},
        {"Ouvrir",
         [&] {
             Script().fichiers.push_back(fichier);
             QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
         },
         {QStringLiteral("Colonne 5, ligne 2 : joueur 2"), QStringLiteral("Colonne 4, ligne 1 : vide"),
          QStringLiteral("Colonne 5, ligne 1 : joueur 1")},
         QStringLiteral("Au tour du joueur 1.")},
        {"Nouvelle", [&] { nouvelle(); },
         {QStringLiteral("Colonne 5, ligne 2 : vide"), QStringLiteral("Colonne 5, ligne 1 : vide")},
         QStringLiteral("Au tour du joueur 1.")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.commande);
        evenements.clear();
        c.action();
        std::vector<QString> noms;
        for (const Evenement &e : de(QAccessible::NameChanged, QAccessible::Cell))
            noms.push_back(e.nom);
        EXPECT_EQ(noms, c.noms);
        EXPECT_EQ(modeles(), 1);
        EXPECT_EQ(description(), c.description);
    }
}

TEST_F(AccessibiliteTest, aGameThatComesOrGoesTurnsTheTextIntoATableAndBack)
{
    plateau();
    nouvelle();
    EXPECT_EQ(de(QAccessible::NameChanged, QAccessible::Table).size(), 1u);
    EXPECT_EQ(de(QAccessible::ObjectReorder, QAccessible::Table).size(), 1u);
    evenements.clear();
    Script().fichiers.push_back(QStringLiteral("/nulle/part.grv"));  // a load that fails: no game
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(plateau()->role(), QAccessible::StaticText);
    EXPECT_EQ(de(QAccessible::ObjectReorder, QAccessible::StaticText).size(), 1u);
    EXPECT_EQ(modeles(), 0);
}

TEST_F(AccessibiliteTest, theWinIsToldOnceByTheStatusLineNotAtEveryBlink)
{
    nouvelle();
    plateau();
    QAccessibleInterface *statut = QAccessible::queryAccessibleInterface(in->StatusBar);
    ASSERT_EQ(statut->role(), QAccessible::StatusBar);
    evenements.clear();
    jouer({Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1});
    for (int tick = 0; tick < 6; ++tick)
        tic(in->TimerAlignement);
    const auto statuts = de(QAccessible::NameChanged, QAccessible::StatusBar);
    ASSERT_EQ(statuts.size(), 1u);
    EXPECT_EQ(statuts[0].nom, QStringLiteral("C'est gagné ! Choisir Partie | Nouvelle (Ctrl+N) pour rejouer."));
    EXPECT_EQ(statut->text(QAccessible::Name), in->StatusBar->currentMessage());
    EXPECT_EQ(de(QAccessible::NameChanged, QAccessible::Cell).size(), 7u);  // one per move, none per blink
    EXPECT_EQ(description(), QStringLiteral("Le joueur 1 a gagné."));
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

TEST_F(AccessibiliteTest, eachSwatchReadsAsItsLabelAndItsColour)
{
    TFormCouleurs couleurs(TCouleurs{}, Script());
    const auto shape = [&](const char *nom) { return couleurs.findChild<TEchantillon *>(QString::fromLatin1(nom)); };
    struct Cas {
        TEchantillon *shape;
        TValeurCouleur couleur;
        QString nom;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {shape("ShapeFond"), 0xFFFFFF, QStringLiteral("Fond : blanc")},
        {shape("Shape0"), 0x00FF00, QStringLiteral("Plateau : vert")},
        {shape("Shape1"), 0x0080FF, QStringLiteral("Joueur 1 : orange")},
        {shape("Shape2"), 0x123456, QStringLiteral("Joueur 2 : #563412")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c.shape);
        evenements.clear();
        c.shape->setCouleur(c.couleur);
        EXPECT_EQ(iface->text(QAccessible::Name), c.nom);
        EXPECT_EQ(de(QAccessible::NameChanged, iface->role()).size(), 1u);
    }
    // Each "Changer" is labelled by its line's label.
    const auto etiquettes =
        QAccessible::queryAccessibleInterface(couleurs.findChild<QPushButton *>(QStringLiteral("Button0")))
            ->relations(QAccessible::Label);
    ASSERT_EQ(etiquettes.size(), 1);
    EXPECT_EQ(etiquettes[0].first->text(QAccessible::Name), QStringLiteral("Plateau :"));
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
    grille.Presente = [=] { compter(); return true; };
    grille.Nom = [=] { compter(); return QStringLiteral("Grille"); };
    grille.Description = [=] { compter(); return QString(); };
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
    SignalerCase(&zone, 0, 0);
    SignalerGrille(&zone);
    EXPECT_EQ(appels, 0);
    activer(true);
    SignalerGrille(&zone);
    activer(false);
    EXPECT_GT(appels, 0);
}

}  // namespace
