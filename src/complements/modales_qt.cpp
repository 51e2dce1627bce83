// The modal seam's parts that differ elsewhere than on Windows: Qt's own file dialogs and
// colour chooser, the same on every desktop, kept from the user's QtProject.conf.
#include "complements/modales.h"

#include <QColorDialog>
#include <QSettings>

TModalesPlateforme::TModalesPlateforme()
{
    // Qt's file dialog and colour chooser write their state to the user's QtProject.conf as
    // they close, through QSettings' user scope, and Qt has no switch to stop them. The game
    // itself keeps its settings in its own file, without QSettings, so that scope is pointed
    // below /dev/null, which is no folder even for root: every write there fails quietly,
    // and another program's state is not read either.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

void DefinirCouleurPersonnalisee(int k, const QColor &couleur)
{
    // Qt numbers its slots column by column, two rows of eight.
    QColorDialog::setCustomColor((k % 8) * 2 + k / 8, couleur);
}

QColor TModalesPlateforme::Couleur(QWidget *parent, const QColor &depart)
{
    QColorDialog boite(depart, parent);
    boite.setOption(QColorDialog::DontUseNativeDialog);
    if (boite.exec() != QDialog::Accepted)
        return {};
    return boite.selectedColor();
}

QString TModalesPlateforme::Fichier(QWidget *parent, const TDemandeFichier &demande)
{
    QFileDialog boite(parent, demande.Titre);
    boite.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                     QFileDialog::HideNameFilterDetails);
    boite.setAcceptMode(demande.Mode);
    boite.setFileMode(QFileDialog::AnyFile);
    boite.setNameFilters(demande.Filtres);
    boite.setDefaultSuffix(demande.ExtensionDefaut);
    if (!demande.Depart.isEmpty())
        boite.selectFile(demande.Depart);
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    return boite.selectedFiles().constFirst();
}
