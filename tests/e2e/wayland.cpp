// The program's start-up, run inside the Wayland compositor that wayland.sh starts: the window
// comes up through Qt's Wayland platform plugin, and a game is played up to a win by keys
// that wayland.sh types on the compositor's keyboard. This program says which key it waits
// for ("attente: <key>") and checks what each did; the keys reach it as a player's do, from
// the compositor's seat as key codes, through Qt's Wayland keyboard and the window's filters.
#include "complements/accessiblegrille.h"
#include "complements/application.h"
#include "complements/modales.h"
#include "complements/traductions.h"
#include "desktop/association_freedesktop.h"
#include "desktop/fichierini.h"
#include "desktop/identite.h"
#include "forms/demarrage.h"
#include "forms/main_f.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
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
    TModalesPlateforme modales;
    TApplication application(argc, argv, TitreProgramme, modales);
    InstallerTraductions(application);
    InstallerAccessibilite();
    TFichierIni fichierIni(dossier.filePath(QStringLiteral("GRV.ini")));
    TAssociationFreedesktop association(IdentiteGorvane());  // in the run's scratch data folder
    TFormMain fenetre(modales, fichierIni);
    DemarrerFenetre(fenetre, modales, association, {});
    DemarrerCouleurs(fenetre, fichierIni);
    if (!verifier(QGuiApplication::platformName() == QLatin1String("wayland"), "Qt's Wayland platform plugin"))
        return 1;
    fenetre.show();
    if (!verifier(QTest::qWaitForWindowExposed(&fenetre, 10000), "the compositor shows the window"))
        return 1;
    // The compositor gives the new window its keyboard, as a session's does: keys typed
    // before would go nowhere.
    // (Qt's Wayland plugin makes a window the focus window when the compositor's keyboard enters it.)
    if (!verifier(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == fenetre.windowHandle(); }, 10000),
                  "the compositor gives the window the keyboard"))
        return 1;
    const auto *chute = fenetre.findChild<QTimer *>(QStringLiteral("TimerChute"));
    const auto attendre = [](const char *touche, const std::function<bool()> &fait) {
        std::cout << "attente: " << touche << std::endl;
        return QTest::qWaitFor(fait, 10000);
    };

    bool ok = verifier(attendre("ctrl+n", [&] { return fenetre.PartieCourante() != nullptr; }), "Ctrl+N starts a game");
    // Player 1 in column 1, player 2 in column 2, until four tokens stand in column 1.
    for (const char *touche : {"1", "2", "1", "2", "1", "2", "1"}) {
        const TGorvane *partie = fenetre.PartieCourante();
        if (!ok || !partie)
            break;
        const int coup = partie->Coup;
        ok &= attendre(touche, [&] { return partie->Coup == coup + 1 && !chute->isActive(); });
    }
    ok &= verifier(ok, "seven moves played by the digit keys");
    const TGorvane *partie = fenetre.PartieCourante();
    ok &= verifier(partie && partie->Gagnant == 1, "player 1 wins with column 1");
    const auto *statut = fenetre.findChild<QStatusBar *>(QStringLiteral("StatusBar"));
    ok &= verifier(statut && statut->currentMessage().startsWith(QStringLiteral("C'est gagné !")),
                   "the status line announces the win");
    // No close: a game under way would ask its question; the window goes with the program.
    return ok ? 0 : 1;
}
