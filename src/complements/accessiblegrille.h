// What a screen reader reads of a widget that paints a grid itself: an accessible table, its
// column headers and cells. Qt builds these accessibility objects only when an assistive
// technology asks for them; without one, every call below costs a test.
#ifndef GRV_COMPLEMENTS_ACCESSIBLEGRILLE_H
#define GRV_COMPLEMENTS_ACCESSIBLEGRILLE_H

#include <QRect>
#include <QString>
#include <functional>

class QAction;
class QStatusBar;
class QWidget;

// A grid drawn on a widget, as the application describes it. Rows and columns count from
// 0 at the top left, the order in which a reader walks a table.
struct TGrilleAccessible {
    int Lignes = 0;
    int Colonnes = 0;
    // False while there is no grid to show: the widget then reads as its Nom alone.
    std::function<bool()> Presente;
    std::function<QString()> Nom;
    std::function<QString()> Description;
    std::function<QString(int ligne, int colonne)> TexteCase;
    std::function<QString(int colonne)> EnTeteColonne;
    // The cell's place, in the widget's pixels.
    std::function<QRect(int ligne, int colonne)> RectCase;
};

// A widget that paints a grid derives from this too and says how a reader sees the grid.
class TAvecGrilleAccessible {
public:
    virtual ~TAvecGrilleAccessible() = default;
    // Asked once, when a reader first looks at the widget.
    virtual TGrilleAccessible GrilleAccessible() = 0;
};

// Makes Qt build the interfaces below when an assistive technology asks. Once per program.
void InstallerAccessibilite();

// A window's status bar that lies on another widget: a reader finds it among the window's
// children, where readers look for a status bar, and not inside that widget.
void ExposerBarreEtat(QStatusBar *barre);

// An item of a menu bar, without a menu, that a reader reads by this name instead of its
// text: a text of punctuation alone reaches speech as nothing.
void NommerPourLecteur(QAction *itemDeBarre, const QString &nom);

// One cell changed (a token came to rest): its name, and the grid's description with it.
void SignalerCase(QWidget *zone, int ligne, int colonne);

// Any part of the grid may have changed, or the grid appeared or went: the changed cells,
// the name and the description are told, and the table as a whole.
void SignalerGrille(QWidget *zone);

#endif
