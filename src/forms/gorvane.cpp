#include "forms/gorvane.h"

#include "forms/couleurs_f.h"
#include "forms/main_f.h"
#include "platform/application.h"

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

int LancerGorvane(int &argc, char **argv, const std::function<void(TApplication &)> &avantBoucle)
{
    TApplication application(argc, argv, IdentiteGorvane());
    application.Title = TitreProgramme;
    application.CreateForm<TFormMain>();
    application.CreateForm<TFormCouleurs>();
    if (avantBoucle)
        avantBoucle(application);
    return application.Run();
}
