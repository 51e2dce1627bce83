// The program's start-up, run inside the headless Wayland compositor that wayland.sh starts:
// the window comes up through Qt's Wayland platform plugin, and a game is played by keys up
// to a win. The keys go through the platform's key path, as the compositor's would.
#include "acces.h"

#include <QTemporaryDir>
#include <QTest>

#include <iostream>

namespace {

bool verifier(bool condition, const char *quoi)
{
    std::cout << (condition ? "ok: " : "FAIL: ") << quoi << std::endl;
    return condition;
}

}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dossier;
    TApplication application(argc, argv, IdentiteGorvane());
    application.Title = TitreProgramme;
    TAccesTest::CheminParametres(application) = dossier.filePath(QStringLiteral("GRV.ini"));
    auto *form = application.CreateForm<TFormMain>();
    application.CreateForm<TFormCouleurs>();
    const TAccesTest::Main in(*form);
    if (!verifier(QGuiApplication::platformName() == QLatin1String("wayland"), "Qt's Wayland platform plugin"))
        return 1;
    form->show();
    if (!verifier(QTest::qWaitForWindowExposed(form, 10000), "the compositor shows the window"))
        return 1;
    // A headless compositor has no seat, so nothing gives the window the keyboard focus
    // that a real session would give it when shown.
    QApplication::setActiveWindow(form);
    QWindow *fenetre = form->windowHandle();

    QTest::keyClick(fenetre, Qt::Key_N, Qt::ControlModifier);
    bool ok = verifier(Partie != nullptr, "Ctrl+N starts a game");
    // Player 1 in column 1, player 2 in column 2, until four tokens stand in column 1.
    for (const Qt::Key touche : {Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1, Qt::Key_2, Qt::Key_1}) {
        if (!Partie)
            break;
        const int coup = Partie->Coup;
        QTest::keyClick(fenetre, touche);
        ok &= QTest::qWaitFor([&] { return Partie->Coup == coup + 1 && !in.TimerChute->Enabled(); }, 5000);
    }
    ok &= verifier(ok, "seven moves played by the digit keys");
    ok &= verifier(Partie && Partie->Gagnant == 1, "player 1 wins with column 1");
    ok &= verifier(in.StatusBar->SimpleText().startsWith(QStringLiteral("C'est gagné !")),
                   "the status line announces the win");
    // No close: a game under way would ask its question; the forms go with the application.
    return ok ? 0 : 1;
}
