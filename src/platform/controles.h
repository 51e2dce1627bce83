// Visual controls of a dialog form: labels, shapes and buttons, each placed at an exact
// left, top, width and height in its owner's client area and found by its name.
#ifndef GRV_PLATFORM_CONTROLES_H
#define GRV_PLATFORM_CONTROLES_H

#include "platform/composants.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// A fixed text. Its size follows the caption in the current font (the place gives its left
// and top), so that no face, however wide, cuts it off.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget *owner, const QString &nom, const QString &caption, const QRect &place);
    QString Caption() const { return text(); }

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    // Sized to its caption when shown: measuring text loads a font, which start-up need
    // not wait for while the dialog stays hidden.
    void ajuster();
};

enum class TShapeType { stRectangle, stCircle };

// A rectangle or a circle filled with its Brush colour inside a black one-pixel outline.
// A circle takes the smaller side of the control and stands at its centre.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QWidget *owner, const QString &nom, TShapeType forme, const QRect &place);
    TShapeType Shape() const { return forme_; }
    TColor Brush() const { return brush_; }
    void SetBrush(TColor couleur);
    // What a screen reader calls the shape, asked for only when one reads it.
    std::function<QString()> NomAccessible;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TShapeType forme_;
    TColor brush_ = 0xFFFFFF;
};

// A push button with a caption (& marks its accelerator), a Tag and a click handler.
// Pressed, it first sets its form's modal result to its own ModalResult, then runs OnClick;
// a modal result other than mrNone then closes the form, even when the handler failed.
// Enter presses the button that has the focus, or the Default button when no button has it;
// Escape presses the Cancel one.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(QWidget *owner, const QString &nom, const QString &caption, const QRect &place);
    QString Caption() const { return text(); }
    int Tag = 0;
    int ModalResult = mrNone;
    TNotifyEvent OnClick;
    // The designed default: Qt lends the default to whichever button has the focus meanwhile.
    bool Default() const { return default_; }
    void SetDefault(bool defaut)
    {
        default_ = defaut;
        setDefault(defaut);
    }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool annuler) { cancel_ = annuler; }

private:
    void cliquer();
    bool cancel_ = false;
    bool default_ = false;
};

#endif
