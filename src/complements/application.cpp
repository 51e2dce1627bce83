/*
 * Exceptions that escape event delivery, or that a handler passes to the free function, all end in
 * one critical message box, shown through the modal service given at construction.
 */
#include "complements/application.h"

#include "complements/modales.h"

#include <QMainWindow>

TApplication::TApplication(int &argc, char **argv, const QString &titre, TModales &modales)
    : QApplication(argc, argv), titre_(titre), modales_(&modales)
{
}

bool TApplication::notify(QObject *receveur, QEvent *evenement)
{
    // Events sent from within a handler nest these calls; the innermost one catches, so the outer
    // handler carries on with false as its result.
    try {
        return QApplication::notify(receveur, evenement);
    } catch (const std::exception &e) {
        SignalerEchec(e);
    } catch (...) {
        SignalerEchec(QStringLiteral("Erreur inconnue"));
    }
    return false;
}

void SignalerEchec(const std::exception &e)
{
    auto *programme = qobject_cast<TApplication *>(QCoreApplication::instance());
    // The bare throw needs an exception being handled: outside a catch block it ends the program
    // through std::terminate.
    if (!programme)
        throw;
    programme->SignalerEchec(e);
}

void TApplication::SignalerEchec(const std::exception &e) { SignalerEchec(QString::fromUtf8(e.what())); }

void TApplication::SignalerEchec(const QString &texte)
{
    // Over the window in use; during start-up, over the main window still to be shown.
    QWidget *parent = activeWindow();
    const QWidgetList fenetres = topLevelWidgets();
    // Runs only without an active window and stops at the first main window, visible or not; if
    // there is none, parent stays null.
    for (auto i = fenetres.cbegin(); !parent && i != fenetres.cend(); ++i)
        if (qobject_cast<QMainWindow *>(*i))
            parent = *i;
    modales_->Message(parent, QMessageBox::Critical, titre_, texte, QMessageBox::Ok);
}
