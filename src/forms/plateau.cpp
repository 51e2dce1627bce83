#include "forms/plateau.h"

#include "model/basegv.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

TPlateauVue::TPlateauVue(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Plateau"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Holding the focus, the board is where a screen reader stands, and it follows the focus
    // to the cell told. A frame shows that cell once the arrow keys have moved it.
    setFocusPolicy(Qt::StrongFocus);
    police_.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    police_.setPixelSize(11);
}

void TPlateauVue::SetPartie(const TGorvane *partie)
{
    partie_ = partie;
    Repeindre();
}

void TPlateauVue::SetCouleurs(const TCouleurs &couleurs)
{
    couleurs_ = couleurs;
    Repeindre();
}

void TPlateauVue::Repeindre()
{
    numerosDessus_ = false;
    update();
}

void TPlateauVue::SetCasesCachees(const std::vector<TCase> &cases)
{
    for (const TCase &c : cachees_)
        update(RectCarre(c));
    cachees_ = cases;
    for (const TCase &c : cachees_)
        update(RectCarre(c));
}

void TPlateauVue::ActualiserCase(TCase c) { update(RectCarre(c)); }

void TPlateauVue::ActualiserNumeros()
{
    numerosDessus_ = true;
    for (int c = 1; c <= NbColonnes; ++c)
        update(RectNumero(c));
    update(RectCaseClavier());
}

void TPlateauVue::PoserBande(QWidget *bande, int hauteur)
{
    bande_ = bande;
    hauteurBande_ = hauteur;
    bande_->setParent(this);
    PlacerBande();
}

void TPlateauVue::PlacerBande()
{
    // QStatusBar writes its message from 6 pixels in from its left edge to 12 pixels short of
    // its right one; the line's text has always stood within 4 pixels of the window's edges,
    // so the bar reaches past them, where nothing shows.
    if (bande_)
        bande_->setGeometry(-DebordGauche, height() - hauteurBande_, width() + DebordGauche + DebordDroit,
                            hauteurBande_);
}

// ---- Layout ----------------------------------------------------------------------------

void TPlateauVue::CalculerDimensions()
{
    // Nine cells along the smaller side: seven columns and a cell of margin on each side
    // across, six rows and a cell and a half above and below down.
    disposition_ = TDisposition::Calculer(width(), height(), 9);
}

QRect TPlateauVue::RectNumero(int colonne) const
{
    const QFontMetrics mesures(police_);
    const QString s = QString::number(colonne);
    const int w = mesures.horizontalAdvance(s);
    const int h = mesures.height();
    const int t = disposition_.TailleCase;
    return QRect(disposition_.OrigineX + (colonne - 1) * t + (t - w) / 2, disposition_.OrigineY - h, w, h);
}

// ---- Painting --------------------------------------------------------------------------

QColor TPlateauVue::CouleurCase(uint8_t valeur) const { return ::CouleurCase(couleurs_, valeur); }

void TPlateauVue::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setClipRegion(e->region());
    const QColor fond = VersQColor(couleurs_.Fond);
    p.fillRect(rect(), fond);
    if (partie_) {
        if (!numerosDessus_)
            DessinerNumeros(p);
        DessinerPlateau(p, disposition_, *partie_, couleurs_, cachees_);
        if (numerosDessus_)
            DessinerNumeros(p);
        DessinerCaseClavier(p);
    }
    if (!peint_) {
        peint_ = true;
        emit PremierePeinture();
    }
}

void TPlateauVue::DessinerNumeros(QPainter &p) const
{
    // Each digit on an opaque background.
    const QFontMetrics mesures(police_);
    p.setFont(police_);
    p.setPen(CouleurCase(partie_->JoueurEnVue(chute_)));
    for (int c = 1; c <= NbColonnes; ++c) {
        const QRect zone = RectNumero(c);
        p.fillRect(zone, VersQColor(couleurs_.Fond));
        p.drawText(QPoint(zone.x(), zone.y() + mesures.ascent()), QString::number(c));
    }
}

QRect TPlateauVue::RectCaseClavier() const
{
    const std::optional<TCase> lue = CaseLue();
    return lue ? RectCarre(*lue) : QRect();
}

// ---- Reader ----------------------------------------------------------------------------

TGrilleAccessible TPlateauVue::GrilleAccessible()
{
    // The reader's row l, column c (from 0, rows from the bottom) is the cell (c + 1, l + 1).
    TGrilleAccessible grille;
    grille.Lignes = NbLignes;
    grille.Colonnes = NbColonnes;
    grille.Nom = textes_.Nom;
    grille.Description = textes_.Description;
    grille.TexteCase = [this](int l, int c) { return textes_.NomCase({c + 1, l + 1}); };
    grille.EnTeteColonne = [this](int c) { return textes_.EnTete(c + 1); };
    grille.RectCase = [this](int l, int c) { return RectCase({c + 1, l + 1}); };
    return grille;
}

std::optional<TCase> TPlateauVue::CaseLue() const
{
    if (!SurUneCase())
        return std::nullopt;
    return TCase{ColonneLue() + 1, LigneLue() + 1};
}

void TPlateauVue::DessinerCaseClavier(QPainter &p) const
{
    // A two-pixel frame along the inside of the cell's square, in the colour of the numbers.
    const QRect carre = RectCaseClavier();
    if (!hasFocus() || carre.width() < 6 || carre.height() < 6)
        return;
    const QColor couleur = CouleurCase(partie_->JoueurEnVue(chute_));
    constexpr int e = 2;
    p.fillRect(carre.x(), carre.y(), carre.width(), e, couleur);
    p.fillRect(carre.x(), carre.bottom() - e + 1, carre.width(), e, couleur);
    p.fillRect(carre.x(), carre.y() + e, e, carre.height() - 2 * e, couleur);
    p.fillRect(carre.right() - e + 1, carre.y() + e, e, carre.height() - 2 * e, couleur);
}

// ---- Keyboard --------------------------------------------------------------------------

void TPlateauVue::keyPressEvent(QKeyEvent *e)
{
    const bool sansModificateur = !(e->modifiers() & ~Qt::KeypadModifier);
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && sansModificateur) {
        if (e->isAutoRepeat())
            return;
        if (SurUneCase())
            emit ColonneDemandee(CaseLue()->Colonne);
        else
            emit AideDemandee();
        return;
    }
    int dl = 0;
    int dc = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dl = 1;
        break;  // up the board: the reader's rows count from the bottom
    case Qt::Key_Down:
        dl = -1;
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (!sansModificateur) {
        QWidget::keyPressEvent(e);
        return;
    }
    // The first press lands on the bottom left cell; an edge holds the cell where it is.
    if (!SurUneCase()) {
        Lire(0, 0);
    } else {
        const int ligne = std::clamp(LigneLue() + dl, 0, NbLignes - 1);
        const int colonne = std::clamp(ColonneLue() + dc, 0, NbColonnes - 1);
        if (ligne == LigneLue() && colonne == ColonneLue()) {
            emit BordAtteint();
            return;
        }
        update(RectCaseClavier());
        Lire(ligne, colonne);
    }
    update(RectCaseClavier());
}

void TPlateauVue::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    // Qt tells a reader of the widget's focus once this handler has returned: the cell is
    // told after it, or the reader would stand on the table.
    QTimer::singleShot(0, this, [this] {
        SignalerFocus();
        emit FocusRevenu();
    });
    update(RectCaseClavier());
}

void TPlateauVue::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update(RectCaseClavier());
}

// ---- Pointer ---------------------------------------------------------------------------

void TPlateauVue::resizeEvent(QResizeEvent *)
{
    PlacerBande();
    CalculerDimensions();
    Repeindre();
}

void TPlateauVue::mouseMoveEvent(QMouseEvent *e) { emit SourisDeplacee(e->position().toPoint()); }

void TPlateauVue::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        boutonGauche_ = true;
}

void TPlateauVue::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !boutonGauche_)
        return;
    boutonGauche_ = false;
    if (rect().contains(e->position().toPoint()))
        emit Clic();
}

void TPlateauVue::mouseDoubleClickEvent(QMouseEvent *) { boutonGauche_ = false; }
