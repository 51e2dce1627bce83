// Writes, with the model, the saved games that the thumbnail services are asked for, and what
// the board each one shows holds: DOSSIER/<nom>.grv and DOSSIER/attendu.txt, one line a game,
// "<nom>.grv" then the rows of the board shown from the top, '.' empty, '1' or '2' a player's
// token, or "refusee" for a file the game refuses.
// Usage: parties_vignettes DOSSIER
#include "model/basegv.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>

namespace {

TGorvane jouer(std::initializer_list<int> colonnes)
{
    TGorvane partie;
    for (const int c : colonnes)
        partie.JouerCoup(c);
    return partie;
}

std::string lignes(const TGorvane &partie)
{
    std::string texte;
    for (int r = NbLignes; r >= 1; --r) {
        texte += ' ';
        for (int c = 1; c <= NbColonnes; ++c)
            texte += static_cast<char>('0' + partie.Plateaux[partie.Coup][c][r]);
    }
    for (char &car : texte)
        car = car == '0' ? '.' : car;
    return texte;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: parties_vignettes DOSSIER\n");
        return 2;
    }
    const std::string dossier = argv[1];
    std::ofstream attendu(dossier + "/attendu.txt");
    const auto garder = [&](const std::string &nom, const TGorvane &partie, bool lisible) {
        if (!partie.Enregistrer(dossier + '/' + nom))
            return false;
        attendu << nom << (lisible ? lignes(partie) : " refusee") << '\n';
        return true;
    };

    // Won on a diagonal by player 1: every token shows, the line's included.
    const TGorvane gagnee = jouer({1, 2, 2, 3, 3, 4, 3, 4, 4, 7, 4});
    // Player 2 to move, no line yet.
    const TGorvane enCours = jouer({4, 4, 3, 5, 6});
    // Seven moves, three undone: the board shown is the fourth, the later ones kept for redo.
    TGorvane defaite = jouer({1, 7, 2, 6, 3, 5, 5});
    for (int i = 0; i < 3; ++i)
        defaite.Defaire();
    // The reader's refusals: a value outside the colour table, a move past the last board.
    TGorvane caseHorsTable = enCours;
    caseHorsTable.Plateaux[caseHorsTable.Coup][7][6] = 3;
    TGorvane coupHorsTable = enCours;
    coupHorsTable.Coup = NbCoupsMax + 1;
    if (gagnee.Gagnant != 1 || enCours.Gagnant != 0 || defaite.Coup != 4 || defaite.CoupMax != 7 ||
        defaite.Gagnant != 0)
        return 1;
    bool ecrit = garder("gagnee.grv", gagnee, true) && garder("en-cours.grv", enCours, true) &&
        garder("defaite.grv", defaite, true) && garder("case-hors-table.grv", caseHorsTable, false) &&
        garder("coup-hors-table.grv", coupHorsTable, false);
    // A file cut short.
    const auto octets = enCours.VersOctets();
    std::ofstream courte(dossier + "/courte.grv", std::ios::binary);
    courte.write(reinterpret_cast<const char *>(octets.data()), TailleFichierPartie - 1);
    attendu << "courte.grv refusee\n";
    ecrit = ecrit && courte.good() && attendu.good();
    return ecrit ? 0 : 1;
}
