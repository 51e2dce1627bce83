#include "complements/modales.h"

#include "complements/voixlecteur.h"

#include <QLabel>

QMessageBox::StandardButton TModalesPlateforme::Message(QWidget *parent, QMessageBox::Icon icone, const QString &titre,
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

int TModalesPlateforme::Executer(QDialog &dialogue) { return dialogue.exec(); }
