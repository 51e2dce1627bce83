// A dialog form: a fixed window shown modally, closed by setting its modal result.
#ifndef GRV_PLATFORM_DIALOGFORM_H
#define GRV_PLATFORM_DIALOGFORM_H

#include "composants.h"

#include <QDialog>

class TDialogForm : public QDialog {
public:
    explicit TDialogForm(QWidget *parent = nullptr);

    TNotifyEvent OnShow;

    int ModalResult() const { return modalResult_; }
    // A result other than mrNone ends the modal run with that result.
    void SetModalResult(int resultat);

    // Shows the form modally through the modal seam and gives its modal result.
    int ShowModal();
    // What showing the form runs: OnShow. The seam calls it before the form is used.
    void Montrer();

    // Centres the form on another window (the main one) before it is shown.
    void CentrerSur(const QWidget *fenetre);

    int execModal();  // the Qt loop behind ShowModal

protected:
    void reject() override;  // Escape and the window manager's close

private:
    int modalResult_ = mrNone;
    bool montre_ = false;
};

#endif
