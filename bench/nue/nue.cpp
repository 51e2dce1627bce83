// The floor for any Qt program: a bare main window with a menu bar, measured the same way
// as the game.
#include "../mesure.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace {

class Client : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::black); }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Start-up is measured when asked; idle, the window just stays (CPU benchmark).
    if (application.arguments().contains(QStringLiteral("--mesure-demarrage")))
        new MesureDemarrage(application);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    fenetre.menuBar()
        ->addMenu(QStringLiteral("&Fichier"))
        ->addAction(QStringLiteral("&Quitter"), &application, &QCoreApplication::quit);
    fenetre.setCentralWidget(new Client);
    fenetre.resize(392, 485);
    fenetre.show();
    return application.exec();
}
