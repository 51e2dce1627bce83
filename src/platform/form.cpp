/*
 * Shows a main window whose picture lives in an off-screen image. Handlers draw through TCanvas,
 * which paints into the client area's image and asks for a repaint of the zone touched; paintEvent
 * copies the exposed parts to the screen. A resize or a new pixel ratio makes a blank image, which
 * OnResize or OnPaint then has to fill again. Mouse, menu and close events become calls to the
 * form's handlers, run through Proteger, and digit keys are matched to menu items by
 * ToucheChiffre.
 */
#include "platform/form.h"

#include "platform/application.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

// ---- Menus -----------------------------------------------------------------------------

TMainMenu::TMainMenu(QMainWindow *owner, const QString &nom) : QMenuBar(owner)
{
    setObjectName(nom);
    owner->setMenuBar(this);
}

TPopupMenu::TPopupMenu(QWidget *owner, const QString &nom) : QMenu(owner) { setObjectName(nom); }

void TPopupMenu::Add(TMenuItem *item)
{
    addAction(item);
    parentWidget()->addAction(item);  // a pop-up menu's shortcuts work only through its window
}

// ---- Status line -----------------------------------------------------------------------

TStatusBar::TStatusBar(QWidget *parent, const QString &nom, int hauteur) : QLabel(parent), Hauteur(hauteur)
{
    setObjectName(nom);
    setTextFormat(Qt::PlainText);
    setContentsMargins(4, 0, 4, 0);
    setAutoFillBackground(true);  // the client area's drawing must not show through
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    // Without a cursor of its own, the bar would show the one SetCursor gives its parent, the
    // client area.
    setCursor(Qt::ArrowCursor);
}

// ---- Client area -----------------------------------------------------------------------

TClientArea::TClientArea(TForm &form) : QWidget(&form), form_(form)
{
    setObjectName(QStringLiteral("ClientArea"));
    // Qt does not erase the background first, so paintEvent must cover every exposed pixel, which
    // copying the image does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    // Holding the focus, the area is where a screen reader stands, and it follows the
    // focus to what the area tells. Nothing shows it: no frame is drawn.
    setFocusPolicy(Qt::StrongFocus);
}

void TClientArea::allouerImage()
{
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels but drawn on in widget coordinates: a 400 x 300 area at
    // ratio 2 gets an 800 x 600 image. Whatever was drawn before is lost.
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(VersQColor(form_.Color()));
}

void TClientArea::paintEvent(QPaintEvent *e)
{
    // The screen moved to another pixel ratio: draw the whole picture again, crisply.
    if (image_.devicePixelRatio() != devicePixelRatioF() || image_.size() != size() * devicePixelRatioF()) {
        allouerImage();
        if (form_.OnPaint)
            Proteger([this] { form_.OnPaint(&form_); });
    }
    QPainter p(this);
    const qreal ratio = image_.devicePixelRatio();
    for (const QRect &r : e->region()) {
        // The source is counted in the image's own pixels: at ratio 2, a 20 x 10 zone at (10, 5)
        // is read from (20, 10), 40 x 20.
        const QRect source(r.topLeft() * ratio, r.size() * ratio);
        p.drawImage(r, image_, source);
    }
    // Only the first paint gets here, once the picture has been drawn.
    if (!peint_) {
        peint_ = true;
        form_.premierAffichage();
    }
}

void TClientArea::resizeEvent(QResizeEvent *)
{
    // The image must have its new size before OnResize runs, since that handler draws into it.
    allouerImage();
    if (statusBar_)
        statusBar_->setGeometry(0, height() - statusBar_->Hauteur, width(), statusBar_->Hauteur);
    if (form_.OnResize)
        Proteger([this] { form_.OnResize(&form_); });
    update();
}

void TClientArea::mouseMoveEvent(QMouseEvent *e)
{
    if (form_.OnMouseMove) {
        const QPoint p = e->position().toPoint();
        Proteger([&] { form_.OnMouseMove(&form_, e->modifiers(), p.x(), p.y()); });
    }
}

void TClientArea::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        boutonGauche_ = true;
}

void TClientArea::mouseReleaseEvent(QMouseEvent *e)
{
    // A click needs both the press and the release inside the area; a release whose press was not
    // seen here is ignored.
    if (e->button() != Qt::LeftButton || !boutonGauche_)
        return;
    boutonGauche_ = false;
    if (rect().contains(e->position().toPoint()) && form_.OnClick)
        Proteger([this] { form_.OnClick(&form_); });
}

// Qt sends the second press of a double click here. Clearing the flag makes its release count for
// nothing, so a double click gives one OnClick.
void TClientArea::mouseDoubleClickEvent(QMouseEvent *) { boutonGauche_ = false; }

void TClientArea::contextMenuEvent(QContextMenuEvent *e)
{
    if (e->reason() != QContextMenuEvent::Mouse) {
        form_.montrerPopupClavier();
        return;
    }
    if (form_.PopupMenu)
        form_.PopupMenu->popup(e->globalPos());
}

// ---- Canvas ----------------------------------------------------------------------------

void TCanvas::montrer(const QRect &zone)
{
    // surDessin_, when set, is told of each zone drawn, before the repaint is requested.
    if (surDessin_)
        surDessin_(zone);
    surface_.update(zone);
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // x2 and y2 are excluded: (0, 0, 10, 5) fills 10 x 5 pixels. An empty or reversed rectangle
    // draws nothing.
    if (x2 <= x1 || y2 <= y1 || surface_.Image().isNull())
        return;
    const QRect zone(x1, y1, x2 - x1, y2 - y1);
    QPainter p(&surface_.Image());
    p.fillRect(zone, VersQColor(BrushColor));
    // The painter is closed before montrer, because surDessin_ may run code that uses the image.
    p.end();
    montrer(zone);
}

void TCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QPoint fin(x, y);
    const QPoint debut = position_;
    // The position moves even when nothing can be drawn, so the next LineTo starts from the right
    // place.
    position_ = fin;
    if (fin == debut || surface_.Image().isNull())
        return;
    // The end point itself is not drawn: stop one step short along the longer axis.
    const int dx = fin.x() - debut.x();
    const int dy = fin.y() - debut.y();
    const int n = std::max(std::abs(dx), std::abs(dy));
    // n is at least 1 here, as the two points differ. From (0, 0) to (10, 4), n is 10 and the last
    // point drawn is (9, 3).
    const QPoint dernier(debut.x() + dx * (n - 1) / n, debut.y() + dy * (n - 1) / n);
    QPainter p(&surface_.Image());
    p.setPen(QPen(VersQColor(PenColor), 1));
    p.drawLine(debut, dernier);
    p.end();
    // normalized() handles lines going left or up, and the extra pixel on each side leaves room
    // for the stroke.
    montrer(QRect(debut, dernier).normalized().adjusted(-1, -1, 1, 1));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 2 || y2 - y1 < 2 || surface_.Image().isNull())
        return;
    // A one-pixel outline reaches one pixel past the box given to Qt: for (0, 0, 10, 10) a 9 x 9
    // box covers 10 x 10 pixels. Under 2 pixels a side, the box would be empty.
    const QRect boite(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    QPainter p(&surface_.Image());
    p.setPen(QPen(VersQColor(PenColor), 1));
    p.setBrush(VersQColor(BrushColor));
    p.drawEllipse(boite);
    p.end();
    montrer(QRect(x1, y1, x2 - x1, y2 - y1));
}

void TCanvas::TextOut(int x, int y, const QString &texte)
{
    // Before the window first gets its size there is nothing to draw on.
    if (surface_.Image().isNull())
        return;
    const QFontMetrics mesures(Font);
    const QRect zone(x, y, mesures.horizontalAdvance(texte), mesures.height());
    QPainter p(&surface_.Image());
    // Only the new text's own width is cleared; the end of a longer text drawn there earlier is
    // the caller's to erase.
    p.fillRect(zone, VersQColor(BrushColor));
    p.setFont(Font);
    p.setPen(VersQColor(FontColor));
    // drawText wants the baseline, while y is the top of the line: y = 20 with an ascent of 12
    // draws at 32.
    p.drawText(QPoint(x, y + mesures.ascent()), texte);
    p.end();
    montrer(zone);
}

int TCanvas::TextWidth(const QString &texte) const { return QFontMetrics(Font).horizontalAdvance(texte); }

int TCanvas::TextHeight(const QString &) const { return QFontMetrics(Font).height(); }

// ---- Form ------------------------------------------------------------------------------

TForm::TForm(QWidget *parent) : QMainWindow(parent), client_(new TClientArea(*this)), canvas_(*client_)
{
    setCentralWidget(client_);
}

void TForm::premierAffichage()
{
    if (fichiersIcone_.isEmpty())
        return;
    // Runs from the event loop after the paint event has returned; a form destroyed before then
    // cancels the call.
    QTimer::singleShot(0, this, [this] {
        QIcon icone;
        for (const QString &fichier : std::as_const(fichiersIcone_))
            icone.addFile(fichier);
        setWindowIcon(icone);
    });
}

TStatusBar *TForm::CreerStatusBar(const QString &nom, int hauteur)
{
    // The bar gets its place in the client area's resizeEvent, so it has to exist before the
    // resize that should lay it out.
    client_->statusBar_ = new TStatusBar(client_, nom, hauteur);
    return client_->statusBar_;
}

void TForm::SetCursor(TCursor curseur)
{
    cursor_ = curseur;
    client_->setCursor(curseur == TCursor::crNo ? Qt::ForbiddenCursor : Qt::ArrowCursor);
}

int TForm::ClientWidth() const { return client_->width(); }

int TForm::ClientHeight() const { return client_->height(); }

void TForm::DimensionnerClient(int largeur, int hauteur, int largeurMin, int hauteurMin)
{
    // The sizes given are the client area's, so the menu bar's height is added. Its items must
    // already be there for the hint to count them.
    const int barre = menuBar()->sizeHint().height();
    setMinimumSize(largeurMin, hauteurMin + barre);
    resize(largeur, hauteur + barre);
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

namespace {

// The digit a key stands for: by its place on the main row when the platform gives XKB key
// codes (X11 and Wayland: the Linux input code + 8, so 10 to 18 are the keys 1 to 9 and 19
// is 0), else by the digit it types; -1 for any other key.
int chiffreDe(const QKeyEvent &touche)
{
    constexpr quint32 CodeTouche1 = 10;
    constexpr quint32 CodeTouche0 = 19;
    const quint32 code = touche.nativeScanCode();
    if (code >= CodeTouche1 && code <= CodeTouche0)
        return static_cast<int>((code - CodeTouche1 + 1) % 10);
    if (touche.key() >= Qt::Key_0 && touche.key() <= Qt::Key_9)
        return touche.key() - Qt::Key_0;
    return -1;
}

}  // namespace

bool TForm::ToucheChiffre(const QKeyEvent &touche)
{
    const int chiffre = chiffreDe(touche);
    if (chiffre < 0)
        return false;
    const QKeySequence raccourci(static_cast<Qt::Key>(Qt::Key_0 + chiffre));
    const QList<TMenuItem *> items = findChildren<TMenuItem *>();
    // A digit shortcut without ChiffreParPosition is not claimed here and stays with Qt's own
    // matching.
    const auto item = std::find_if(items.begin(), items.end(), [&](const TMenuItem *i) {
        return i->ChiffreParPosition && i->shortcut() == raccourci;
    });
    if (item == items.end())
        return false;
    const Qt::KeyboardModifiers interdits = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
        Qt::MetaModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    if (!(touche.modifiers() & interdits) && (*item)->isEnabled())
        (*item)->trigger();
    // The key is claimed even when a modifier or a disabled item prevents the trigger; otherwise
    // Qt could still match the shortcut by the character typed.
    return true;
}

void TForm::montrerPopupClavier()
{
    if (PopupMenu)
        PopupMenu->popup(client_->mapToGlobal(QPoint(0, 0)));
}

void TForm::contextMenuEvent(QContextMenuEvent *e)
{
    // A right click outside the client area (on the menu bar) shows nothing.
    if (e->reason() == QContextMenuEvent::Mouse)
        return QMainWindow::contextMenuEvent(e);
    montrerPopupClavier();
}

void TForm::closeEvent(QCloseEvent *e)
{
    // The window closes when there is no handler, or when the handler fails before setting this to
    // false.
    bool peutFermer = true;
    if (OnCloseQuery)
        Proteger([&] { OnCloseQuery(this, peutFermer); });
    if (peutFermer)
        e->accept();
    else
        e->ignore();
}
