// What each step of the game paints: the area the board widget repaints per fall tick, per
// blink tick and per command, in the designed window (client area 392 x 466, cells of 43).
#include "complements/application.h"
#include "complements/modales.h"
#include "desktop/fichierini.h"
#include "forms/demarrage.h"
#include "forms/main_f.h"
#include "forms/plateau.h"
#include "zones_peintes.h"

#include <QAction>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// The pixels the board repainted in a step (overlaps counted once) and its largest rectangle.
struct Surface {
    long pixels = 0;
    long plusGrand = 0;
};

// The step is handed to pendant() and the rectangles are read only afterwards, so that both
// figures describe the same step. With no rectangle recorded, plusGrand stays 0.
Surface mesurer(ZonesPeintes &zones, const std::function<void()> &etape)
{
    Surface s;
    s.pixels = surface(zones.pendant(etape));
    for (const QRect &r : zones.rectangles())
        s.plusGrand = std::max<long>(s.plusGrand, static_cast<long>(r.width()) * r.height());
    return s;
}

// cellule is the area of a cell, not its side: with cells of 43 it is 1849, and 3698 px prints as
// 2.00 cells.
void rapporter(const char *quoi, const Surface &s, long cellule)
{
    std::printf("%-40s %8ld px  %5.2f cells   largest rectangle %6ld px\n", quoi, s.pixels,
                static_cast<double>(s.pixels) / static_cast<double>(cellule), s.plusGrand);
}

// Emits the timer's signal through the meta-object, without waiting for its interval. The timer
// stays active unless a slot stops it.
void tic(QTimer *timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

}  // namespace

int main(int argc, char **argv)
{
    // Must come before the application is constructed, when Qt chooses its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TModalesPlateforme modales;
    TApplication application(argc, argv, TitreProgramme, modales);
    // The settings live in a temporary directory, declared before the form so that it is removed
    // only after the form is destroyed.
    QTemporaryDir dossier;
    TFichierIni fichierIni(dossier.filePath(QStringLiteral("GRV.ini")));
    TFormMain form(modales, fichierIni);
    form.FormCreate({});
    form.show();
    // A window not yet exposed gets no painting, and the steps would then measure nothing.
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // Found by object name: a rename in the form must be repeated here.
    auto *plateau = form.findChild<TPlateauVue *>(QStringLiteral("Plateau"));
    auto *chute = form.findChild<QTimer *>(QStringLiteral("TimerChute"));
    auto *alignement = form.findChild<QTimer *>(QStringLiteral("TimerAlignement"));
    const auto action = [&form](const QString &nom) { return form.findChild<QAction *>(nom); };
    ZonesPeintes zones(plateau);
    const int t = plateau->TailleCase();
    const long cellule = static_cast<long>(t) * t;
    const long client = static_cast<long>(plateau->width()) * plateau->height();
    std::printf("client area %dx%d = %ld px, cell %dx%d = %ld px\n\n", plateau->width(), plateau->height(), client, t,
                t, cellule);

    rapporter("Nouvelle", mesurer(zones, [&] { action(QStringLiteral("MenuItemPartieNouvelle"))->trigger(); }),
              cellule);
    Surface pireChute;
    Surface finDeChute;
    int ticks = 0;
    // Player 1 in column 1, player 2 in column 2: player 1 wins on the seventh move.
    for (int coup = 0; coup < 7; ++coup) {
        // Columns run 1, 2, 1, 2, 1, 2, 1, which gives column 1 its four tokens.
        const int colonne = coup % 2 + 1;
        action(QStringLiteral("MenuItemColonne%1").arg(colonne))->trigger();
        // The fall is driven by hand until a tick stops the timer; only then is the next move
        // played.
        while (chute->isActive()) {
            const Surface s = mesurer(zones, [&] { tic(chute); });
            ++ticks;
            // Tested after the tick: the one that stopped the timer counts as the end of the fall,
            // the others as falling.
            Surface &pire = chute->isActive() ? pireChute : finDeChute;
            if (s.pixels > pire.pixels)
                pire = s;
        }
    }
    rapporter("fall tick, worst", pireChute, cellule);
    rapporter("last tick of a fall, worst (with numbers)", finDeChute, cellule);
    Surface pireClignotement;
    for (int i = 0; i < 4; ++i) {
        const Surface s = mesurer(zones, [&] { tic(alignement); });
        if (s.pixels > pireClignotement.pixels)
            pireClignotement = s;
    }
    rapporter("blink tick, worst (line of 4)", pireClignotement, cellule);
    rapporter("Refaire / Défaire (full repaint)",
              mesurer(zones,
                      [&] {
                          // Only the undo is triggered, its figure standing for both names in the
                          // label. It is enabled first because trigger() does nothing on a
                          // disabled action.
                          QAction *defaire = action(QStringLiteral("MenuItemDefaire"));
                          defaire->setEnabled(true);
                          defaire->trigger();
                      }),
              cellule);
    rapporter("pointer moves over the board",
              mesurer(zones,
                      [&] {
                          // At a width of 392 this sends 56 moves, x from 0 to 385, about six per
                          // cell of 43, all measured as one step.
                          for (int x = 0; x < plateau->width(); x += 7) {
                              const QPoint p(x, plateau->OrigineY() + 10);
                              QMouseEvent mouvement(QEvent::MouseMove, p, plateau->mapToGlobal(p), Qt::NoButton,
                                                    Qt::NoButton, Qt::NoModifier);
                              QCoreApplication::sendEvent(plateau, &mouvement);
                          }
                      }),
              cellule);
    // In the designed window, 392 x 466 gives 182672 px, or 98.8 cells.
    std::printf("\n%d fall ticks measured; a full repaint is %ld px (%.1f cells)\n", ticks, client,
                static_cast<double>(client) / static_cast<double>(cellule));
    return 0;
}
