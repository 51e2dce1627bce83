#include "forms/demarrage.h"

#include "complements/accessiblegrille.h"
#include "complements/application.h"
#include "complements/modales.h"
#include "complements/nomsfichiers.h"
#include "complements/traductions.h"
#include "desktop/association.h"
#include "desktop/fichierini.h"
#include "desktop/identite.h"
#include "desktop/parametres.h"
#include "forms/couleurs_f.h"
#include "forms/lignecommande.h"
#include "forms/main_f.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

void DemarrerCouleurs(TFormMain &fenetre, const TFichierIni &fichier)
{
    fenetre.AppliquerCouleurs(LireCouleurs(fichier));
}

void DemarrerFenetre(TFormMain &fenetre, TModales &modales, TAssociation &association, const QByteArrayList &parametres)
{
    // Every start: opening a saved game from the file manager then starts this program file.
    try {
        association.Associer(QCoreApplication::applicationFilePath());
    } catch (...) {
        modales.Message(&fenetre, QMessageBox::Critical, TitreProgramme,
                        QStringLiteral("Impossible d'ouvrir et/ou de mettre à jour la base de registres"),
                        QMessageBox::Ok);
    }
    fenetre.FormCreate(parametres);
    // The desktop's cache tools need no answer: they wait until the window has been painted.
    QObject::connect(&fenetre, &TFormMain::PremierePeinture, &fenetre,
                     [&association] { association.ActualiserCaches(); });
}

int LancerGorvane(int argc, char **argv)
{
    // Before the application: --help and --version need no display and leave no trace.
    const TLigneCommande ligne = LireLigneCommande(argc, argv, stdout);
    if (ligne.CodeSortie)
        return *ligne.CodeSortie;
    // Qt sees none of the arguments, so that none is taken for one of its own options
    // (-style, -reverse...): the first after the options is the saved game, as it stands.
    TModalesPlateforme modales;
    int argcQt = 1;
    TApplication application(argcQt, argv, TitreProgramme, modales);
    // Lets the desktop match the window with the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(IdentiteGorvane().Id);
    InstallerTraductions(application);
    InstallerAccessibilite();
    const QByteArrayList parametres = ArgumentsNatifs(argc, argv).mid(ligne.PremierArgument);

    TFichierIni fichierIni(CheminParametres(QStringLiteral("GRV.ini"), QCoreApplication::applicationDirPath()));
    QDir().mkpath(QFileInfo(fichierIni.Chemin()).absolutePath());  // the user's folder, at a first start
    const std::unique_ptr<TAssociation> association = AssociationDuSysteme(IdentiteGorvane());
    DefinirCouleursPersonnalisees();
    TFormMain fenetre(modales, fichierIni);
    // Every start-up box comes before the window; the colours are in use when it first shows.
    try {
        DemarrerFenetre(fenetre, modales, *association, parametres);
    } catch (const std::exception &e) {
        application.SignalerEchec(e);
    }
    DemarrerCouleurs(fenetre, fichierIni);
    fenetre.show();
    return application.exec();
}
