/*
 * Compares the first argument with a few fixed words, then either writes a fixed text to the given
 * stream and records an exit code, or leaves the code unset and tells the caller where its
 * arguments start.
 */
#include "forms/lignecommande.h"

#include <string_view>

namespace {

constexpr std::string_view Aide = "Zorvel's Gorvane : quatre en ligne pour deux joueurs sur un même ordinateur.\n"
                                  "\n"
                                  "Utilisation : GRV [PARTIE.grv]\n"
                                  "Ouvre la fenêtre du jeu et, si elle est donnée, la partie sauvegardée PARTIE.grv.\n"
                                  "\n"
                                  "Options :\n"
                                  "  -h, --help   affiche cette aide et quitte\n"
                                  "  --version    affiche le nom et la version du programme et quitte\n"
                                  "  --           termine les options : l'argument suivant est la partie à ouvrir,\n"
                                  "               même s'il commence par « - »\n"
                                  "\n"
                                  "Le manuel : man 6 GRV\n";

// GRV_VERSION must expand to a string literal, since it is joined to its neighbours at compile
// time.
constexpr std::string_view Version = "GRV (Gorvane) " GRV_VERSION "\n";

int repondre(std::FILE *sortie, std::string_view texte)
{
    // A buffered stream can accept every byte and fail only when flushed, as on a full disk, so
    // both results count.
    const bool ecrit = std::fwrite(texte.data(), 1, texte.size(), sortie) == texte.size();
    return ecrit && std::fflush(sortie) == 0 ? 0 : 1;
}

}  // namespace

TLigneCommande LireLigneCommande(int argc, const char *const *argv, std::FILE *sortie)
{
    TLigneCommande ligne;
    // Without this test, argv[1] would be null or out of range.
    if (argc < 2)
        return ligne;
    // Only the first argument counts, as for the saved game: "GRV partie.grv --help" opens the game.
    const std::string_view premier = argv[1];
    if (premier == "--help" || premier == "-h")
        ligne.CodeSortie = repondre(sortie, Aide);
    else if (premier == "--version")
        ligne.CodeSortie = repondre(sortie, Version);
    else if (premier == "--")
        ligne.PremierArgument = 2;
    // "GRV -- -x.grv" gives index 2; "GRV --" alone also gives 2, which then equals argc.
    return ligne;
}
