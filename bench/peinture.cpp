// What each step of the game paints: the area of the rectangles drawn per fall tick, per
// blink tick and per command, in the designed window (client area 392 x 466, cells of 43).
#include "acces.h"

#include <QRegion>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

// The pixels covered by what one step drew (overlaps counted once) and the largest rectangle.
struct Surface {
    long pixels = 0;
    long plusGrand = 0;
};

Surface mesurer(TFormMain &form, const std::function<void()> &etape)
{
    QRegion region;
    long plusGrand = 0;
    TAccesTest::SurDessin(form.Canvas()) = [&](const QRect &r) {
        region += r;
        plusGrand = std::max<long>(plusGrand, static_cast<long>(r.width()) * r.height());
    };
    etape();
    TAccesTest::SurDessin(form.Canvas()) = nullptr;
    long pixels = 0;
    for (const QRect &r : region)
        pixels += static_cast<long>(r.width()) * r.height();
    return {pixels, plusGrand};
}

void rapporter(const char *quoi, const Surface &s, long cellule)
{
    std::printf("%-40s %8ld px  %5.2f cells   largest rectangle %6ld px\n", quoi, s.pixels,
                static_cast<double>(s.pixels) / static_cast<double>(cellule), s.plusGrand);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv, IdentiteGorvane());
    const TFormPtr<TFormMain> fenetre = CreerForm<TFormMain>();
    TFormMain &form = *fenetre;
    TAccesTest::Main in(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const long cellule = static_cast<long>(in.TailleCase) * in.TailleCase;
    const long client = static_cast<long>(form.ClientWidth()) * form.ClientHeight();
    std::printf("client area %dx%d = %ld px, cell %dx%d = %ld px\n\n", form.ClientWidth(), form.ClientHeight(), client,
                in.TailleCase, in.TailleCase, cellule);

    rapporter("Nouvelle", mesurer(form, [&] { form.MenuItemPartieNouvelleClick(nullptr); }), cellule);
    Surface pireChute;
    Surface finDeChute;
    int ticks = 0;
    // Player 1 in column 1, player 2 in column 2: player 1 wins on the seventh move.
    for (int coup = 0; coup < 7; ++coup) {
        form.MenuItemColonneClick(in.ItemColonne(coup % 2 + 1));
        while (in.TimerChute->Enabled()) {
            const bool dernier = !Partie->PeutDescendre(in.ColonneChute, in.LigneChute);
            const Surface s = mesurer(form, [&] { form.TimerChuteTimer(in.TimerChute); });
            ++ticks;
            Surface &pire = dernier ? finDeChute : pireChute;
            if (s.pixels > pire.pixels)
                pire = s;
        }
    }
    rapporter("fall tick, worst", pireChute, cellule);
    rapporter("last tick of a fall, worst (with numbers)", finDeChute, cellule);
    Surface pireClignotement;
    for (int i = 0; i < 4; ++i) {
        const Surface s = mesurer(form, [&] { form.TimerAlignementTimer(in.TimerAlignement); });
        if (s.pixels > pireClignotement.pixels)
            pireClignotement = s;
    }
    rapporter("blink tick, worst (line of 4)", pireClignotement, cellule);
    rapporter("Refaire / Défaire (full repaint)",
              mesurer(form,
                      [&] {
                          in.MenuItemDefaire->SetEnabled(true);
                          form.MenuItemDefaireClick(nullptr);
                      }),
              cellule);
    rapporter("pointer moves over the board",
              mesurer(form,
                      [&] {
                          for (int x = 0; x < form.ClientWidth(); x += 7)
                              form.FormMouseMove(&form, {}, x, in.OrigineY + 10);
                      }),
              cellule);
    std::printf("\n%d fall ticks measured; a full repaint is %ld px (%.1f cells)\n", ticks, client,
                static_cast<double>(client) / static_cast<double>(cellule));
    Partie.reset();
    return 0;
}
