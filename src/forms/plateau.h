// plateau: the board widget. It lays the board out in its own size, paints it in paintEvent
// from the game and from what the window tells it to show (the colours, the cells of a
// winning line hidden by the blink), and reports the pointer and clicks. It changes nothing
// of the game. The status line lies on its bottom strip, which the layout includes.
#ifndef GRV_FORMS_PLATEAU_H
#define GRV_FORMS_PLATEAU_H

#include "complements/accessiblegrille.h"
#include "model/basegv.h"
#include "peinture/couleurs.h"
#include "peinture/dessinplateau.h"

#include <QFont>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

// What a screen reader reads of the board, by cell (column, row from 1, as the game counts them).
struct TTextesLecteur {
    QString Nom;                        // the board's
    std::function<QString()> Description;  // what it says of itself when the reader lands on it
    std::function<QString(TCase)> NomCase;
    std::function<QString(int colonne)> EnTete;
};

class TPlateauVue : public QWidget, public TAvecGrilleAccessible {
    Q_OBJECT
public:
    explicit TPlateauVue(QWidget *parent = nullptr);

    // The game shown, or none (the background alone). Kept, not owned; repaints all.
    void SetPartie(const TGorvane *partie);
    void SetCouleurs(const TCouleurs &couleurs);
    // Cells painted empty whatever they hold: the blink's hidden phase.
    void SetCasesCachees(const std::vector<TCase> &cases);
    // While a token falls, the column numbers keep the colour of the player moving; they
    // take the next player's once it rests (ActualiserNumeros).
    void SetChuteEnCours(bool enCours) { chute_ = enCours; }
    // What a step changed: one cell, or the column numbers (and the keyboard's frame, in
    // their colour).
    void ActualiserCase(TCase c);
    void ActualiserNumeros();
    // Everything changed (another board shown): the whole widget is repainted.
    void Repeindre();
    // Lays the board out in the widget's size: nine cells along the smaller side.
    void CalculerDimensions();
    // The status line, kept on the widget's bottom strip.
    void PoserBande(QWidget *bande, int hauteur);
    // What a screen reader reads of the board, described by the window. The reader's table
    // counts rows and columns from 0, rows from the bottom so that a reader's "row n of 6" is
    // the players' row n; this widget converts, and only it.
    void SetTextesLecteur(const TTextesLecteur &textes) { textes_ = textes; }
    TGrilleAccessible GrilleAccessible() override;
    // The cell where the reader stands, once the arrows have moved it there.
    std::optional<TCase> CaseLue() const;

    // The layout (read-only): side of a cell, the board's width, height and top-left corner.
    // Read by the tests, which find the cells on the screen as a player does.
    int TailleCase() const { return disposition_.TailleCase; }
    int LargeurPlateau() const { return disposition_.Largeur; }
    int HauteurPlateau() const { return disposition_.Hauteur; }
    int OrigineX() const { return disposition_.OrigineX; }
    int OrigineY() const { return disposition_.OrigineY; }
    // The column (1..7) under the point, 0 off the board.
    int ColonneEn(QPoint point) const { return disposition_.ColonneEn(point); }
    // A cell's pitch in the widget's pixels.
    QRect RectCase(TCase c) const { return disposition_.RectCase(c); }

signals:
    void SourisDeplacee(QPoint point);
    // A press then a release of the left button inside the widget; a double-click's second
    // press is not one.
    void Clic();
    // Space or Enter on the reader's cell: play its column (1..7).
    void ColonneDemandee(int colonne);
    // Space or Enter before the arrows chose a cell: the player asks how to play.
    void AideDemandee();
    // An arrow key against the board's edge: the cell stays.
    void BordAtteint();
    // The board has the keyboard again, and the reader was told where it stands.
    void FocusRevenu();
    void PremierePeinture();

protected:
    // The arrow keys move the reader's cell over the board; from the first press on, while
    // the board has the keyboard, a frame shows that cell, and Space or Enter asks for its column.
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    void DessinerNumeros(QPainter &p) const;
    // The frame of the keyboard's cell, when it shows.
    void DessinerCaseClavier(QPainter &p) const;
    QRect RectCaseClavier() const;
    // The box of column c's number above the board.
    QRect RectNumero(int colonne) const;
    QRect RectCarre(TCase c) const { return disposition_.RectCarre(c); }
    void PlacerBande();
    QColor CouleurCase(uint8_t valeur) const;

    const TGorvane *partie_ = nullptr;
    TCouleurs couleurs_;
    std::vector<TCase> cachees_;
    bool chute_ = false;
    // The numbers were repainted alone since the last full repaint. At a pixel ratio above 1
    // a digit's box and the grid's top line share a row of device pixels: repainted alone,
    // the numbers lie over the line; a full repaint draws the line over them.
    bool numerosDessus_ = false;
    QFont police_;
    TTextesLecteur textes_;
    static constexpr int DebordGauche = 2;
    static constexpr int DebordDroit = 8;
    QWidget *bande_ = nullptr;
    int hauteurBande_ = 0;
    bool boutonGauche_ = false;
    bool peint_ = false;

    TDisposition disposition_;
};

#endif
