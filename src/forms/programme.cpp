#include "forms/programme.h"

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
