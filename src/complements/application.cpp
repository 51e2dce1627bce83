#include "complements/application.h"

#include "complements/modales.h"

#include <QWidget>

TProgramme::TProgramme(int &argc, char **argv, const QString &titre, TModales &modales)
    : QApplication(argc, argv), titre_(titre), modales_(&modales)
{
}

bool TProgramme::notify(QObject *receveur, QEvent *evenement)
{
    try {
        return QApplication::notify(receveur, evenement);
    } catch (const std::exception &e) {
        SignalerEchec(e);
    } catch (...) {
        SignalerEchec(QStringLiteral("Erreur inconnue"));
    }
    return false;
}

void TProgramme::SignalerEchec(const std::exception &e) { SignalerEchec(QString::fromUtf8(e.what())); }

void TProgramme::SignalerEchec(const QString &texte)
{
    QWidget *parent = activeWindow();
    if (!parent) {
        const QWidgetList fenetres = topLevelWidgets();
        for (QWidget *w : fenetres)
            if (w->isWindow() && w->isVisible() && !parent)
                parent = w;
    }
    modales_->Message(parent, QMessageBox::Critical, titre_, texte, QMessageBox::Ok);
}
