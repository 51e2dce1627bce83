// The conventions a terminal user expects, read before anything else starts: --help (-h) and
// --version answer and end the program, "--" ends the options. Any other first argument is
// the saved game to open, used unchanged, even when it starts with '-'.
#ifndef GRV_FORMS_LIGNECOMMANDE_H
#define GRV_FORMS_LIGNECOMMANDE_H

#include <cstdio>
#include <optional>

struct TLigneCommande {
    // Set when the program has answered in the terminal and ends with this code.
    std::optional<int> CodeSortie;
    // Index in argv of the first argument that is no option: 2 after "--", 1 otherwise.
    int PremierArgument = 1;
};

// Reads argv[1]; the answers go to sortie (a failed write gives a non-zero code). A C stream,
// not std::cout: the iostreams' start-up alone would cost the window 0.4 MB.
TLigneCommande LireLigneCommande(int argc, const char *const *argv, std::FILE *sortie);

#endif
