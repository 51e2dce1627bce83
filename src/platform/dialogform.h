// A dialog form: a fixed window shown modally over its owner, closed by setting its modal result.
#ifndef GRV_PLATFORM_DIALOGFORM_H
#define GRV_PLATFORM_DIALOGFORM_H

#include "platform/composants.h"
#include "platform/form.h"

#include <QDialog>
#include <QPointer>

class TDialogForm : public QDialog, public TFormBase {
    Q_OBJECT
public:
    // owner: the window the form is shown over. It does not own the form: the application does.
    explicit TDialogForm(QWidget *owner);

    TNotifyEvent OnShow;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    // A dialog frame of fixed size around a client area of largeur x hauteur, with no
    // button in its title bar: the form closes only through its own buttons and keys.
    void CadreFixe(int largeur, int hauteur);

    int ModalResult() const { return modalResult_; }
    // A result other than mrNone ends the modal run with that result.
    void SetModalResult(int resultat);

    // Shows the form modally, centred on its owner, after its OnShow, and gives its modal result.
    int ShowModal();

protected:
    void keyPressEvent(QKeyEvent *e) override;  // Escape presses the cancel button
    void reject() override;                     // Escape without a cancel button, and the window manager's close

private:
    friend class TModalesQt;
    friend class TButton;
    // Records the result without closing: a button sets it before its handler runs, which
    // may still change it, and closes the form once the handler has returned.
    void RetenirModalResult(int resultat) { modalResult_ = resultat; }
    const QObject &objet() const override { return *this; }
    // The Qt loop behind ShowModal: runs until a modal result is set.
    int executer();

    QPointer<QWidget> owner_;
    int modalResult_ = mrNone;
};

#endif
