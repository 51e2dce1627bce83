// What a screen reader reads of widgets that paint their content themselves: a client
// area drawn as a grid becomes an accessible table, a shape gets a name, and the status
// line reads as the window's status. Qt builds these accessibility objects only when an
// assistive technology asks for them; without one, every call below costs a test.
#ifndef GRV_PLATFORM_ACCESSIBLE_H
#define GRV_PLATFORM_ACCESSIBLE_H

#include <QRect>
#include <QString>
#include <functional>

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

// Makes Qt build the interfaces below when an assistive technology asks. Once per program.
void InstallerAccessibilite();

// The widget reads as the grid for as long as it lives.
void DecrireGrille(QWidget *zone, TGrilleAccessible grille);

// One cell changed (a token came to rest): its name, and the grid's description with it.
void SignalerCase(QWidget *zone, int ligne, int colonne);

// Any part of the grid may have changed, or the grid appeared or went: the changed cells,
// the name and the description are told, and the table as a whole.
void SignalerGrille(QWidget *zone);

#endif
