#include "desktop/identite.h"

const TIdentite &IdentiteGorvane()
{
    // GRV_ID and GRV_VIGNETTEUR come from the build, which installs the desktop files and the
    // thumbnailer under the same names.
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
    };
    return identite;
}
