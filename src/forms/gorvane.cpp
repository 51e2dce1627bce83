#include "forms/gorvane.h"

#include "complements/accessiblegrille.h"
#include "complements/application.h"
#include "complements/modales.h"
#include "complements/nomsfichiers.h"
#include "complements/traductions.h"
#include "desktop/association.h"
#include "desktop/fichierini.h"
#include "forms/couleurs_f.h"
#include "forms/lignecommande.h"
#include "forms/main_f.h"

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
        .Classe = QStringLiteral("Grv"),
        .Description = QStringLiteral("Partie de Gorvane"),
    };
    return identite;
}

QString CheminParametres(const QString &nom)
{
    return CheminParametres(QCoreApplication::applicationFilePath(), nom, IdentiteGorvane().DossierConfiguration);
}

void DemarrerCouleurs(TFormMain &fenetre, const TFichierIni &fichier)
{
    fenetre.AppliquerCouleurs(LireCouleurs(fichier));
}

int LancerGorvane(int argc, char **argv, const std::function<void(QApplication &)> &avantBoucle)
{
    // Before the application: --help and --version need no display and leave no trace.
    const TLigneCommande ligne = LireLigneCommande(argc, argv, stdout);
    if (ligne.CodeSortie)
        return *ligne.CodeSortie;
    // Qt sees none of the arguments, so that none is taken for one of its own options
    // (-style, -reverse...): the first after the options is the saved game, as it stands.
    TModalesQt modales;
    int argcQt = 1;
    TProgramme application(argcQt, argv, TitreProgramme, modales);
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(IdentiteGorvane().Id);
    InstallerTraductions(application);
    InstallerAccessibilite();
    const QByteArrayList parametres = ArgumentsNatifs(argc, argv).mid(ligne.PremierArgument);

    TFichierIni fichierIni(CheminParametres(QStringLiteral("GRV.ini")));
    const std::unique_ptr<TAssociation> association = AssociationDuSysteme(IdentiteGorvane());
    DefinirCouleursPersonnalisees();
    TFormMain fenetre(modales, fichierIni, *association);
    // Every start-up box comes before the window; the colours are in use when it first shows.
    try {
        fenetre.FormCreate(parametres);
    } catch (const std::exception &e) {
        application.SignalerEchec(e);
    }
    DemarrerCouleurs(fenetre, fichierIni);
    if (avantBoucle)
        avantBoucle(application);
    fenetre.show();
    return application.exec();
}
