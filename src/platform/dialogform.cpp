#include "dialogform.h"

#include "application.h"
#include "controles.h"

#include <QKeyEvent>

TDialogForm::TDialogForm(QWidget *parent) : QDialog(parent)
{
}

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

void TDialogForm::keyPressEvent(QKeyEvent *e)
{
    if (e->matches(QKeySequence::Cancel)) {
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
