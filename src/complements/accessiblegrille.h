// What a screen reader reads of a widget that paints a grid itself: an accessible table, its
// column headers and cells, where the reader stands on it and what the application says
// there. Qt builds these accessibility objects only when an assistive technology asks for
// them; without one, every call below costs a test.
#ifndef GRV_COMPLEMENTS_ACCESSIBLEGRILLE_H
#define GRV_COMPLEMENTS_ACCESSIBLEGRILLE_H

#include <QAccessible>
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
    // What the grid says of itself while no news stands on it: how to use it.
    QString Aide;
    std::function<QString(int ligne, int colonne)> TexteCase;
    std::function<QString(int colonne)> EnTeteColonne;
    // The cell's place, in the widget's pixels.
    std::function<QRect(int ligne, int colonne)> RectCase;
};

// A widget that paints a grid derives from this too: it says how a reader sees the grid, and
// keeps where the reader stands on it and what was last said there.
//
// Where the reader stands is the grid itself until the keyboard first moves onto a cell, then
// that cell. What is said there becomes that place's description, and stays so until the
// reader moves on: asked where it stands, a reader repeats the last news.
class TAvecGrilleAccessible {
public:
    virtual ~TAvecGrilleAccessible() = default;
    // Asked once, when a reader first looks at the widget.
    virtual TGrilleAccessible GrilleAccessible() = 0;

    // Says texte at once where the reader stands (a reader speaks it even when nothing
    // else moves), and keeps it as that place's description. After a change of the whole
    // grid (nouvelleGrille), the reader is first handed the cell it stands on anew, so that
    // it drops what it kept of the grid before (a reader's review of the screen).
    void Annoncer(const QString &texte, bool nouvelleGrille = false);
    // The news is old: said once, it is not said again when the reader comes back (from a
    // menu or a dialog) to where it stands.
    void Taire();
    // The reader moves onto a cell, which it speaks; the news said before stays behind.
    void Lire(int ligne, int colonne);
    bool SurUneCase() const { return ligneLue_ >= 0; }
    int LigneLue() const { return ligneLue_; }
    int ColonneLue() const { return colonneLue_; }
    const QString &Annonce() const { return annonce_; }

    // One cell's text changed (a token came to rest, or left), and its column's header may have.
    void SignalerCase(int ligne, int colonne);
    // Any cell's text may have changed: those that did are told.
    void SignalerGrille();
    // The widget has the keyboard again: the reader is put back on its cell.
    void SignalerFocus();

private:
    int ligneLue_ = -1;
    int colonneLue_ = -1;
    QString annonce_;
};

// Makes Qt build the interfaces below when an assistive technology asks. Once per program.
void InstallerAccessibilite();

// A window's status bar that lies on another widget: a reader finds it among the window's
// children, where readers look for a status bar, and not inside that widget. Its name, for
// a reader, is texteLu: the message in words, or what the line stands for when empty.
void ExposerBarreEtat(QStatusBar *barre, std::function<QString()> texteLu);

// An item of a menu bar, without a menu, that a reader reads by this name instead of its
// text: a text of punctuation alone reaches speech as nothing.
void NommerPourLecteur(QAction *itemDeBarre, const QString &nom);

// Tells the platform's readers that iface's name or description (type NameChanged or
// DescriptionChanged) is now texte, beyond Qt's own event, which it follows. On Linux, Qt's
// event carries the object instead of the new text, and Orca speaks nothing of it: the
// standard AT-SPI event with the text, sent alongside, is the one it speaks for the place
// where it stands (and drops elsewhere), and it keeps a reader's copy of the text true.
void SignalerTexteAuLecteur(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte);

#endif
