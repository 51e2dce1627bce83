#include "complements/modales.h"

#include "complements/voixlecteur.h"

#include <QColorDialog>
#include <QLabel>
#include <QSettings>

TModalesQt::TModalesQt()
{
    // Qt's file dialog and colour chooser write their state to the user's QtProject.conf as
    // they close, through QSettings' user scope, and Qt has no switch to stop them. The game
    // itself keeps its settings in its own file, without QSettings, so that scope is pointed
    // below /dev/null, which is no folder even for root: every write there fails quietly,
    // and another program's state is not read either.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QMessageBox::StandardButton TModalesQt::Message(QWidget *parent, QMessageBox::Icon icone, const QString &titre,
                                                const QString &texte, QMessageBox::StandardButtons boutons)
{
    QString lignes = texte;
    lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox boite(icone, titre, lignes, boutons, parent);
    boite.setTextFormat(Qt::PlainText);
    // The text as shown; its signs said in words for a reader.
    if (auto *etiquette = boite.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")); etiquette && TexteParle(lignes) != lignes)
        etiquette->setAccessibleName(TexteParle(lignes));
    const auto reponse = static_cast<QMessageBox::StandardButton>(boite.exec());
    // Closed by Escape or the window manager: the answer that changes nothing.
    if (!(boutons & reponse))
        return boutons & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok;
    return reponse;
}

// Windows' own open and save dialogs there, where every program shows them; elsewhere Qt's
// own, the same on every desktop.
#ifdef Q_OS_WIN
constexpr QFileDialog::Options DialogueDeQt = {};
#else
constexpr QFileDialog::Options DialogueDeQt = QFileDialog::DontUseNativeDialog;
#endif

QString TModalesQt::Fichier(QWidget *parent, const TDemandeFichier &demande)
{
    QFileDialog boite(parent, demande.Titre);
    boite.setOptions(DialogueDeQt | QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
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

QColor TModalesQt::Couleur(QWidget *parent, const QColor &depart)
{
    QColorDialog boite(depart, parent);
    boite.setOption(QColorDialog::DontUseNativeDialog);
    if (boite.exec() != QDialog::Accepted)
        return {};
    return boite.selectedColor();
}

int TModalesQt::Executer(QDialog &dialogue) { return dialogue.exec(); }
