// Feeds arbitrary bytes as a settings file to the reader and the in-memory writer: a written
// value must read back, a second write of it must change nothing, and no other key may move.
#include "desktop/fichierini.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

struct Nom {
    QByteArray section;
    QByteArray cle;
};

// Two spellings of each name, so that matching without regard to case is put to the test.
const std::array<Nom, 4> Noms = {{
    {"Couleurs", "Fond"},
    {"COULEURS", "plateau"},
    {"a", "B"},
    {"A", "fond"},
}};

bool memeNom(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;  // names above are plain ASCII
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray contenu(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::array<std::optional<QByteArray>, Noms.size()> avant;
    for (std::size_t i = 0; i < Noms.size(); ++i) {
        avant[i] = ini::valeur(contenu, Noms[i].section, Noms[i].cle);
        if (avant[i])
            ini::entier(*avant[i]);
    }
    ini::entier(contenu);

    const int32_t valeurs[] = {0, -1, INT32_MIN, INT32_MAX, 65280};
    const int32_t n = valeurs[size % std::size(valeurs)];
    const QByteArray texte = QByteArray::number(n);
    for (std::size_t i = 0; i < Noms.size(); ++i) {
        const QByteArray apres = ini::avecValeur(contenu, Noms[i].section, Noms[i].cle, texte);
        const auto relu = ini::valeur(apres, Noms[i].section.toLower(), Noms[i].cle.toUpper());
        if (!relu || *relu != texte || ini::entier(*relu) != n)
            __builtin_trap();
        if (ini::avecValeur(apres, Noms[i].section, Noms[i].cle, texte) != apres)
            __builtin_trap();
        for (std::size_t j = 0; j < Noms.size(); ++j) {
            const bool meme = memeNom(Noms[i].section, Noms[j].section) && memeNom(Noms[i].cle, Noms[j].cle);
            if (!meme && ini::valeur(apres, Noms[j].section, Noms[j].cle) != avant[j])
                __builtin_trap();
        }
    }
    return 0;
}
