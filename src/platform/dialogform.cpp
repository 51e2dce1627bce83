#include "dialogform.h"

#include "application.h"

TDialogForm::TDialogForm(QWidget *parent) : QDialog(parent)
{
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
    montre_ = false;
    return Application().Modales().ShowModal(*this);
}

void TDialogForm::Montrer()
{
    if (montre_)
        return;
    montre_ = true;
    if (OnShow)
        Proteger([this] { OnShow(this); });
}

void TDialogForm::CentrerSur(const QWidget *fenetre)
{
    if (!fenetre)
        return;
    const QRect cadre = fenetre->frameGeometry();
    QRect r = frameGeometry();
    r.moveCenter(cadre.center());
    move(r.topLeft());
}

int TDialogForm::execModal()
{
    Montrer();
    const int resultat = exec();
    return modalResult_ != mrNone ? modalResult_ : resultat;
}

void TDialogForm::reject()
{
    SetModalResult(mrCancel);
    if (isVisible())
        done(mrCancel);
}
