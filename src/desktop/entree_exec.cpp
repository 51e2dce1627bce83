// Used when installing: how the installed launcher and thumbnailer entry name a program file,
// by the rule the program applies to the entries it writes itself. Prints Exec's first word,
// then TryExec's value, one per line; fails for a path no entry can carry.
#include "desktop/association_freedesktop.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: entree_exec CHEMIN\n", stderr);
        return 2;
    }
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    if (!LancableDepuisEntree(chemin)) {
        std::fprintf(stderr, "%s: aucune entrée de bureau ne peut lancer ce chemin ('%%', '=', caractères de contrôle)\n",
                     argv[1]);
        return 1;
    }
    std::printf("%s\n%s\n", ArgumentExec(chemin).toUtf8().constData(), EchapperValeur(chemin).toUtf8().constData());
    return 0;
}
