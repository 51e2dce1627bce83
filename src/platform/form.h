// A main form: a window with a menu bar over its client area. The client area keeps a
// backing image that handlers draw into at once through the canvas; the status line is
// a child laid over the client area's bottom strip, so drawing never covers it.
#ifndef GRV_PLATFORM_FORM_H
#define GRV_PLATFORM_FORM_H

#include "platform/composants.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

class QKeyEvent;

class TForm;

// What every form has, main window or dialog: its create and destroy events, which the
// platform runs once the whole component tree exists and before it goes (see CreerForm),
// and its components found by name.
class TFormBase {
public:
    virtual ~TFormBase() = default;
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    template <class T> T *FindComponent(const QString &nom) const { return TrouverComposant<T>(objet(), nom); }

private:
    virtual const QObject &objet() const = 0;
};

// A form's main menu: the window's menu bar, holding top-level items.
class TMainMenu : public QMenuBar {
    Q_OBJECT
public:
    TMainMenu(QMainWindow *owner, const QString &nom);
    void Add(TMenuItem *item) { addAction(item); }
};

// A pop-up menu. Its items' shortcuts work while its form is active, shown or not.
class TPopupMenu : public QMenu {
    Q_OBJECT
public:
    TPopupMenu(QWidget *owner, const QString &nom);
    void Add(TMenuItem *item);
};

// Builds designed menu items from the rows of a form's component table, in order, into
// menu or into the sub-menu of the item a row names, and binds each to its field and handler.
template <class F, class M> void CreerItems(F &form, M &menu, std::initializer_list<TItemConcu<F>> rangees)
{
    for (const TItemConcu<F> &r : rangees) {
        auto *item = new TMenuItem(&form, r.nom, r.caption, r.raccourci, r.enabled);
        if (r.onClick)
            item->OnClick = Lier(&form, r.onClick);
        if (r.champ)
            form.*r.champ = item;
        if (r.dans.isEmpty())
            menu.Add(item);
        else
            form.template FindComponent<TMenuItem>(r.dans)->Add(item);
    }
}

// The status line in simple-text mode: one text across its whole width. A label is all
// it needs, and costs a fraction of a QStatusBar at start-up.
class TStatusBar : public QLabel {
    Q_OBJECT
public:
    TStatusBar(QWidget *parent, const QString &nom, int hauteur);
    QString SimpleText() const { return text(); }
    void SetSimpleText(const QString &texte) { setText(texte); }
    const int Hauteur;
};

// The client area: everything below the menu bar, the status line's strip included.
class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(TForm &form);
    QImage &Image() { return image_; }
    const QImage &Image() const { return image_; }
    TStatusBar *StatusBar() const { return statusBar_; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    // The second press of a double-click is not a click: its release raises nothing.
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    // Gives the image the widget's size at its pixel ratio, filled with the form's colour.
    void allouerImage();
    friend class TForm;
    TForm &form_;
    TStatusBar *statusBar_ = nullptr;
    QImage image_;
    bool boutonGauche_ = false;
    bool peint_ = false;
};

// Drawing on the client area, in client pixels. Filled rectangles cover x1..x2-1 and
// y1..y2-1; a line stops one pixel short of its end point; an ellipse is inscribed in
// the pixels x1..x2-1, y1..y2-1, filled with the brush and outlined with the pen.
class TCanvas {
public:
    explicit TCanvas(TClientArea &surface) : surface_(surface) {}
    TColor PenColor = clBlack;
    TColor BrushColor = 0xFFFFFF;
    TColor FontColor = clBlack;
    QFont Font;
    void FillRect(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), on an opaque background of the brush colour.
    void TextOut(int x, int y, const QString &texte);
    int TextWidth(const QString &texte) const;
    int TextHeight(const QString &texte) const;

private:
    friend class TAccesTest;
    void montrer(const QRect &zone);
    // Told of every area drawn, in order: lets tests and benchmarks see what a step paints.
    std::function<void(const QRect &)> surDessin_;
    TClientArea &surface_;
    QPoint position_;
};

class TForm : public QMainWindow, public TFormBase {
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);

    TNotifyEvent OnPaint;
    TNotifyEvent OnResize;
    TNotifyEvent OnClick;
    std::function<void(QObject *sender, Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
    std::function<void(QObject *sender, bool &canClose)> OnCloseQuery;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    TColor Color() const { return color_; }
    void SetColor(TColor couleur) { color_ = couleur; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor curseur);
    QFont Font() const { return Canvas().Font; }
    void SetFont(const QFont &police) { canvas_.Font = police; }

    TCanvas &Canvas() { return canvas_; }
    const TCanvas &Canvas() const { return canvas_; }
    TClientArea &ClientArea() { return *client_; }
    int ClientWidth() const;
    int ClientHeight() const;
    // Sizes the window so that its client area is largeur x hauteur, sets the minimum, and
    // centres the window on the desktop.
    void DimensionnerClient(int largeur, int hauteur, int largeurMin, int hauteurMin);
    // The status line, laid over the client area's bottom strip.
    TStatusBar *CreerStatusBar(const QString &nom, int hauteur);

    TPopupMenu *PopupMenu = nullptr;

    // The window's icon, from image files of several sizes. Decoding them waits until the
    // window has been painted once, so that it appears sooner.
    void SetIconFiles(const QStringList &fichiers) { fichiersIcone_ = fichiers; }

protected:
    void closeEvent(QCloseEvent *e) override;
    // The keyboard's menu key reaches the widget with the focus, which is seldom the client
    // area: wherever it starts in the form, it ends here.
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    friend class TClientArea;
    friend class TApplication;
    // Offered every key before the shortcuts see it: a digit key of an item that reads its
    // digit by position chooses that item, if enabled and no modifier is held. True when the
    // key was such a digit key, whether it chose the item or not: it then goes no further.
    bool ToucheChiffre(const QKeyEvent &touche);
    const QObject &objet() const override { return *this; }
    // Shows the pop-up menu at the client area's top-left corner, as the keyboard's menu key does.
    void montrerPopupClavier();
    // Called by the client area after its first painting.
    void premierAffichage();

    QStringList fichiersIcone_;
    TColor color_ = clBlack;
    TCursor cursor_ = TCursor::crDefault;
    TClientArea *client_;
    TCanvas canvas_;
};

#endif
