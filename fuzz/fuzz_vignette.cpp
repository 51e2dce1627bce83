// The thumbnailer's whole path on arbitrary bytes: the saved-game reader, then, for a game it
// accepts, the board shown painted and encoded as PNG in memory, which must read back whole.
// The bytes after the first 1822 choose the size (1 to 256: the painting's arithmetic is the
// same at every size, and larger images only slow the run) and the four colours, read as the
// settings file's raw values.
#include "model/basegv.h"
#include "peinture/vignette.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    TGorvane partie;
    if (!partie.DepuisOctets(data, size))
        return 0;
    const uint8_t *suite = data + TailleFichierPartie;
    const std::size_t reste = size - TailleFichierPartie;
    const int taille = reste > 0 ? 1 + suite[0] : 64;
    TCouleurs couleurs;
    if (reste >= 1 + 4 * sizeof(TValeurCouleur)) {
        std::memcpy(&couleurs.Fond, suite + 1, sizeof(TValeurCouleur));
        std::memcpy(couleurs.Table.data(), suite + 1 + sizeof(TValeurCouleur), 3 * sizeof(TValeurCouleur));
    }
    const QByteArray png = EnPng(PeindreVignette(partie, taille, couleurs));
    QImage relue;
    if (png.isEmpty() || !relue.loadFromData(png, "PNG") || relue.size() != QSize(taille, taille))
        __builtin_trap();
    return 0;
}
