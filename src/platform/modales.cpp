/*
 * Each modal request becomes a Qt dialog on the stack, run to its end before the call returns. The
 * file and colour dialogs start from the values in the caller's object and write back only on
 * acceptance, so a cancelled one leaves that object as it was. A dialog form is handed its own
 * loop instead.
 */
#include "platform/modales.h"

#include "platform/composants.h"
#include "platform/dialogform.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// "description|pattern|description|pattern" as Qt's name filters. The description is shown
// as written; the pattern behind it is Qt's, and "*.*" there means every file, as users expect.
QStringList filtresQt(const QString &filtre)
{
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList resultat;
    // "Images|*.bmp;*.png|Tout|*.*" gives "Images (*.bmp *.png)" and "Tout (*)". A last
    // description without a pattern is dropped, so an empty filter gives an empty list.
    for (int i = 0; i + 1 < morceaux.size(); i += 2) {
        QString motif = morceaux[i + 1];
        motif.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (motif == QLatin1String("*.*"))
            motif = QStringLiteral("*");
        resultat << morceaux[i] + QStringLiteral(" (") + motif + QLatin1Char(')');
    }
    return resultat;
}

}  // namespace

TReponse TModalesQt::MessageBox(QWidget *parent, const QString &texte, const QString &titre, TIcone icone,
                                TBoutons boutons)
{
    const QMessageBox::Icon icon = icone == TIcone::Erreur ? QMessageBox::Critical
        : icone == TIcone::Question                        ? QMessageBox::Question
                                                           : QMessageBox::Information;
    const auto standard = boutons == TBoutons::OuiNon ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QString lignes = texte;
    // The pairs go first: replacing lone returns before them would turn each "\r\n" into two line
    // breaks.
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox boite(icon, titre, lignes, standard, parent);
    // Otherwise Qt would guess the format, and text that looks like HTML would be rendered as
    // markup.
    boite.setTextFormat(Qt::PlainText);
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return TReponse::Oui;
    case QMessageBox::No:
        return TReponse::Non;
    case QMessageBox::Ok:
        return TReponse::Ok;
    // Any other result counts as a refusal where there is a choice, and as Ok where there is none.
    default:
        return boutons == TBoutons::OuiNon ? TReponse::Non : TReponse::Ok;
    }
}

bool TModalesQt::ExecuterFichier(QWidget *parent, TFileDialog &dialogue)
{
    QFileDialog boite(parent, dialogue.Title);
    boite.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                     QFileDialog::HideNameFilterDetails);
    boite.setAcceptMode(dialogue.mode == TFileDialog::Mode::Enregistrer ? QFileDialog::AcceptSave
                                                                        : QFileDialog::AcceptOpen);
    // A name that doesn't exist is accepted even when opening, and an existing one is accepted
    // without a question when saving: callers must handle both.
    boite.setFileMode(QFileDialog::AnyFile);
    boite.setNameFilters(filtresQt(dialogue.Filter));
    boite.setDefaultSuffix(dialogue.DefaultExt);
    if (!dialogue.FileName.isEmpty())
        boite.selectFile(dialogue.FileName);
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return false;
    dialogue.FileName = boite.selectedFiles().constFirst();
    return true;
}

bool TModalesQt::ExecuterCouleur(QWidget *parent, TColorDialog &dialogue)
{
    QColorDialog boite(VersQColor(dialogue.Color), parent);
    boite.setOption(QColorDialog::DontUseNativeDialog);
    if (boite.exec() != QDialog::Accepted)
        return false;
    dialogue.Color = DepuisQColor(boite.selectedColor());
    return true;
}

int TModalesQt::ShowModal(TDialogForm &form) { return form.executer(); }
