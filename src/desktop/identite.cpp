#include "desktop/identite.h"

const TIdentite &IdentiteGorvane()
{
    // GRV_ID, GRV_VIGNETTEUR and GRV_CLSID_VIGNETTE come from the build, which installs the
    // desktop files and the thumbnailer under the same names, and builds the DLL of that class.
    static const TIdentite identite{
        .Id = QStringLiteral(GRV_ID),
        .Nom = QStringLiteral("Gorvane"),
        .TypeMime = QStringLiteral("application/x-gorvane-save"),
        .Motif = QStringLiteral("*.grv"),
        .PaquetMime = QStringLiteral(":/" GRV_ID ".xml"),
        .DossierIcones = QStringLiteral(":/icons"),
        .DossierConfiguration = QStringLiteral("gorvane"),
        .NomLien = QStringLiteral("GRV"),
        .Vignetteur = QStringLiteral(GRV_VIGNETTEUR),
        .Classe = QStringLiteral("Grv"),
        .Description = QStringLiteral("Partie de Gorvane"),
        .ClasseVignette = QStringLiteral("{" GRV_CLSID_VIGNETTE "}"),
    };
    return identite;
}
