// What a screen reader reads of a widget that paints a grid itself: an accessible grid of
// cells, the strips above its columns, and where the reader stands on it; and the news a
// window's status bar shows a reader. Qt builds these accessibility objects only when an
// assistive technology asks for them; without one, every call below costs a test.
#ifndef GRV_COMPLEMENTS_ACCESSIBLEGRILLE_H
#define GRV_COMPLEMENTS_ACCESSIBLEGRILLE_H

#include <QRect>
#include <QString>
#include <functional>

class QAction;
class QStatusBar;
class QWidget;

// A grid drawn on a widget, as the application describes it. Rows and columns count from 0
// in the reader's order, which need not be the screen's: RectCase says where each cell lies.
struct TGrilleAccessible {
    int Lignes = 0;
    int Colonnes = 0;
    QString Nom;
    // What the grid says of itself when the reader lands on it: how to use it, and the like.
    std::function<QString()> Description;
    std::function<QString(int ligne, int colonne)> TexteCase;
    // A strip above each column, read in a review of the screen and never on a move.
    std::function<QString(int colonne)> EnTeteColonne;
    // The cell's place, in the widget's pixels.
    std::function<QRect(int ligne, int colonne)> RectCase;
};

// A widget that paints a grid derives from this too: it says how a reader sees the grid, and
// keeps where the reader stands on it: the grid itself until the keyboard first moves onto a
// cell, then that cell.
class TAvecGrilleAccessible {
public:
    virtual ~TAvecGrilleAccessible() = default;
    // Asked once, when a reader first looks at the widget.
    virtual TGrilleAccessible GrilleAccessible() = 0;

    // The reader moves onto a cell, which it speaks.
    void Lire(int ligne, int colonne);
    bool SurUneCase() const { return ligneLue_ >= 0; }
    int LigneLue() const { return ligneLue_; }
    int ColonneLue() const { return colonneLue_; }

    // Any cell's text may have changed (a token came to rest, a line won, another board
    // shown): those that did are told, and a reader's review of the screen starts anew.
    void SignalerGrille();
    // The widget has the keyboard again: the reader is put back on its cell.
    void SignalerFocus();

private:
    int ligneLue_ = -1;
    int colonneLue_ = -1;
};

// Makes Qt build the interfaces below when an assistive technology asks. Once per program.
void InstallerAccessibilite();

// A window's status bar that lies on another widget: a reader finds it among the window's
// children, where readers look for a status bar, and not inside that widget. Its name, for
// a reader, is texteLu: the message in words, or what the line stands for when empty.
void ExposerBarreEtat(QStatusBar *barre, std::function<QString()> texteLu);

// Has a reader speak texte at once, wherever it stands, as news shown in the window's status
// bar (exposed above): a notification of the bar appears with the text. Nothing without a reader.
void AnnoncerSurBarre(QStatusBar *barre, const QString &texte);

// An item of a menu bar, without a menu, that a reader reads by this name instead of its
// text: a text of punctuation alone reaches speech as nothing.
void NommerPourLecteur(QAction *itemDeBarre, const QString &nom);

#endif
