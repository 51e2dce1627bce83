/*
 * Runs a form modally, with modalResult_ as its outcome. ShowModal clears the result, places the
 * window, runs OnShow and hands over to the application's modal seam. Buttons and keys then end
 * the run through SetModalResult.
 */
#include "platform/dialogform.h"

#include "platform/application.h"
#include "platform/controles.h"

#include <QKeyEvent>
#include <QWindow>

TDialogForm::TDialogForm(QWidget *owner) : owner_(owner) {}

void TDialogForm::CadreFixe(int largeur, int hauteur)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(largeur, hauteur);
}

void TDialogForm::SetModalResult(int resultat)
{
    modalResult_ = resultat;
    if (resultat != mrNone && isVisible())
        done(resultat);
}

int TDialogForm::ShowModal()
{
    modalResult_ = mrNone;
    if (owner_) {
        // Kept above its owner by the window manager, and placed at its centre.
        create();
        // windowHandle() is null until create() has made the native window.
        windowHandle()->setTransientParent(owner_->window()->windowHandle());
        QRect cadre = frameGeometry();
        cadre.moveCenter(owner_->window()->frameGeometry().center());
        move(cadre.topLeft());
    }
    if (OnShow)
        Proteger([this] { OnShow(this); });
    return Application().Modales().ShowModal(*this);
}

int TDialogForm::executer()
{
    const int resultat = exec();
    // A recorded result takes precedence over the code exec() returns.
    return modalResult_ != mrNone ? modalResult_ : resultat;
}

void TDialogForm::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Cancel)) {
        // click() goes through the button's ordinary path, so its ModalResult and OnClick apply as
        // with the mouse.
        for (TButton *bouton : findChildren<TButton *>()) {
            if (bouton->Cancel() && bouton->isVisible() && bouton->isEnabled()) {
                bouton->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(e);
}

void TDialogForm::reject()
{
    SetModalResult(mrCancel);
    if (isVisible())
        done(mrCancel);
}
