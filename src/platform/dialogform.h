// A dialog form: a fixed window shown modally, closed by setting its modal result.
#ifndef GRV_PLATFORM_DIALOGFORM_H
#define GRV_PLATFORM_DIALOGFORM_H

#include "composants.h"

#include <QDialog>

class TDialogForm : public QDialog {
public:
    explicit TDialogForm(QWidget *parent = nullptr);

    TNotifyEvent OnShow;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    // A dialog frame of fixed size around a client area of largeur x hauteur, with no
    // button in its title bar: the form closes only through its own buttons and keys.
    void CadreFixe(int largeur, int hauteur);

    int ModalResult() const { return modalResult_; }
    // A result other than mrNone ends the modal run with that result.
    void SetModalResult(int resultat);
    // Records the result without closing: a button sets it before its handler runs, which
    // may still change it, and closes the form once the handler has returned.
    void RetenirModalResult(int resultat) { modalResult_ = resultat; }

    // Shows the form modally through the modal seam and gives its modal result.
    int ShowModal();
    // What showing the form runs: OnShow. The seam calls it before the form is used.
    void Montrer();

    // Centres the form on another window (the main one) before it is shown.
    void CentrerSur(const QWidget *fenetre);

    int execModal();  // the Qt loop behind ShowModal

protected:
    void keyPressEvent(QKeyEvent *e) override;  // Escape presses the cancel button
    void reject() override;  // Escape without a cancel button, and the window manager's close

private:
    int modalResult_ = mrNone;
    bool montre_ = false;
};

#endif
