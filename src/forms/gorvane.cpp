#include "forms/gorvane.h"

#include "forms/couleurs_f.h"
#include "forms/lignecommande.h"
#include "forms/main_f.h"
#include "platform/application.h"

#include <cstdio>

const TIdentite &IdentiteGorvane()
{
    // GRV_ID comes from the build, which installs the desktop files under the same name.
    static const TIdentite identite{
        .Id = QStringLiteral(GRV_ID),
        .Nom = QStringLiteral("Gorvane"),
        .TypeMime = QStringLiteral("application/x-gorvane-save"),
        .Motif = QStringLiteral("*.grv"),
        .PaquetMime = QStringLiteral(":/" GRV_ID ".xml"),
        .DossierIcones = QStringLiteral(":/icons"),
        .DossierConfiguration = QStringLiteral("gorvane"),
        .NomLien = QStringLiteral("GRV"),
    };
    return identite;
}

int LancerGorvane(int argc, char **argv, const std::function<void(TApplication &)> &avantBoucle)
{
    // Before the application: --help and --version need no display and leave no trace.
    const TLigneCommande ligne = LireLigneCommande(argc, argv, stdout);
    if (ligne.CodeSortie)
        return *ligne.CodeSortie;
    // Qt sees none of the arguments, so that none is taken for one of its own options
    // (-style, -reverse...): the first after the options is the saved game, as it stands.
    int argcQt = 1;
    TApplication application(argcQt, argv, IdentiteGorvane());
    for (int i = ligne.PremierArgument; i < argc; ++i)
        application.Parametres << QByteArray(argv[i]);
    application.Title = TitreProgramme;
    application.CreateForm<TFormMain>();
    application.CreateForm<TFormCouleurs>();
    if (avantBoucle)
        avantBoucle(application);
    return application.Run();
}
