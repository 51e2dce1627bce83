#include "forms/paroles.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <limits>

namespace {

// "Ctrl+N" in words: a reader reads "+" aloud.
QString CommandeNouvelle(const QString &raccourci)
{
    QString dit = raccourci;
    return QStringLiteral("menu Partie, Nouvelle, %1")
        .arg(dit.replace(QStringLiteral("Ctrl+"), QStringLiteral("contrôle ")));
}

QString Pluriel(int n, const char *singulier, const char *pluriel)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? pluriel : singulier));
}

// "a, b et c".
QString Enumeration(const QStringList &parties)
{
    if (parties.size() < 2)
        return parties.value(0);
    return QStringLiteral("%1 et %2")
        .arg(parties.mid(0, parties.size() - 1).join(QStringLiteral(", ")), parties.last());
}

// What changed from board avant to the board shown: the cells taken, then those emptied.
QString Changements(const TGorvane &partie, int avant)
{
    QStringList prises;
    QStringList videes;
    for (const TCase &c : partie.CasesDifferentes(avant, partie.Coup)) {
        const uint8_t joueur = partie.ValeurCase(c);
        if (joueur == CaseVide)
            videes << QStringLiteral("%1 vidée").arg(CaseDite(c));
        else
            prises << QStringLiteral("joueur %1 en %2").arg(joueur).arg(CaseDite(c));
    }
    return Enumeration(prises + videes);
}

QString CommandeDite(const char *commande, const TGorvane &partie, int avant)
{
    const QString changements = Changements(partie, avant);
    const QString etat = EtatDit(&partie, false, {});
    return changements.isEmpty() ? QStringLiteral("%1. %2").arg(QString::fromUtf8(commande), etat)
                                 : QStringLiteral("%1, %2. %3").arg(QString::fromUtf8(commande), changements, etat);
}

}  // namespace

QString CaseDite(TCase c) { return QStringLiteral("colonne %1, ligne %2").arg(c.Colonne).arg(c.Ligne); }

QString NomCase(const TGorvane *partie, TCase c)
{
    const uint8_t valeur = partie ? partie->ValeurCase(c) : CaseVide;
    const QString contenu = valeur == CaseVide ? QStringLiteral("vide") : QStringLiteral("joueur %1").arg(valeur);
    return QStringLiteral("Colonne %1, ligne %2, %3").arg(c.Colonne).arg(c.Ligne).arg(contenu);
}

QString EtatDit(const TGorvane *partie, bool commentRejouer, const QString &raccourciNouvelle)
{
    if (!partie)
        return QStringLiteral("Aucune partie. Pour commencer, %1.").arg(CommandeNouvelle(raccourciNouvelle));
    QString etat;
    if (partie->PartieGagnee())
        etat = QStringLiteral("Le joueur %1 a gagné.").arg(partie->Gagnant);
    else if (partie->PlateauPlein())
        etat = QStringLiteral("Plateau plein, sans gagnant.");
    else
        return QStringLiteral("Au tour du joueur %1.").arg(partie->JoueurSuivant());
    return commentRejouer ? QStringLiteral("%1 Pour rejouer, %2.").arg(etat, CommandeNouvelle(raccourciNouvelle))
                          : etat;
}

QString CoupDit(const TGorvane &partie, TCase c)
{
    return QStringLiteral("Joueur %1 en %2. %3")
        .arg(partie.ValeurCase(c))
        .arg(CaseDite(c), EtatDit(&partie, false, {}));
}

QString DefaireDit(const TGorvane &partie, int avant) { return CommandeDite("Coup défait", partie, avant); }

QString RefaireDit(const TGorvane &partie, int avant) { return CommandeDite("Coup refait", partie, avant); }

QString NouvelleDite(const TGorvane *partie, const QString &raccourciNouvelle)
{
    const QString etat = EtatDit(partie, true, raccourciNouvelle);
    return partie ? QStringLiteral("Nouvelle partie. %1").arg(etat) : etat;
}

QString OuverteDite(const TGorvane *partie, const QString &raccourciNouvelle)
{
    const QString etat = EtatDit(partie, true, raccourciNouvelle);
    if (!partie)
        return etat;
    return QStringLiteral("Partie ouverte, %1. %2")
        .arg(Pluriel(partie->NombrePions(partie->Coup), "pion", "pions"), etat);
}

QString CoupRefuseDit(const TGorvane *partie, int colonne, const QString &raccourciNouvelle)
{
    if (partie && !partie->PartieTerminee())
        return QStringLiteral("Colonne %1 pleine.").arg(colonne);
    return EtatDit(partie, true, raccourciNouvelle);
}

QString RienADefaire() { return QStringLiteral("Rien à défaire."); }

QString RienARefaire() { return QStringLiteral("Rien à refaire."); }

QString RienAEnregistrer(const TGorvane *partie)
{
    return partie ? QStringLiteral("Rien à enregistrer, aucun coup joué.")
                  : QStringLiteral("Rien à enregistrer, aucune partie.");
}

QString EnregistreeDite(const QString &nomFichier)
{
    return QStringLiteral("Partie enregistrée dans %1.").arg(nomFichier);
}

QString ChiffreIgnoreDit(bool surPave, int colonne, const QString &caractere)
{
    const QString touche = caractere.isEmpty() ? QString::number(colonne) : caractere;
    return surPave ? QStringLiteral("Pavé numérique sans effet, touche %1 de la rangée du haut pour la colonne %2.")
                         .arg(touche)
                         .arg(colonne)
                   : QStringLiteral("Touche sans Maj, %1 pour la colonne %2.").arg(touche).arg(colonne);
}

QString NomPlateau() { return QStringLiteral("Plateau"); }

QString AidePlateau()
{
    return QStringLiteral("Flèches pour parcourir les cases, Espace ou Entrée pour jouer dans la colonne de la case.");
}

QString EnTeteColonne(const TGorvane *partie, int colonne)
{
    int pions = 0;
    for (int r = 1; r <= NbLignes && partie; ++r)
        pions += partie->ValeurCase({colonne, r}) != CaseVide;
    if (pions == 0)
        return QStringLiteral("vide");
    return pions == NbLignes ? QStringLiteral("pleine") : Pluriel(pions, "pion", "pions");
}

QString NomCouleur(TValeurCouleur couleur)
{
    struct Nom {
        int r, g, b;
        const char *nom;
    };
    static constexpr std::array<Nom, 21> Noms = {{
        {0, 0, 0, "noir"},          {255, 255, 255, "blanc"}, {255, 0, 0, "rouge"},
        {0, 255, 0, "vert"},        {0, 0, 255, "bleu"},      {255, 255, 0, "jaune"},
        {0, 255, 255, "cyan"},      {255, 0, 255, "magenta"}, {255, 128, 0, "orange"},
        {128, 0, 128, "violet"},    {128, 128, 128, "gris"},  {192, 192, 192, "gris clair"},
        {64, 64, 64, "gris foncé"}, {128, 0, 0, "bordeaux"},  {0, 128, 0, "vert foncé"},
        {0, 0, 128, "bleu marine"}, {128, 128, 0, "olive"},   {0, 128, 128, "bleu canard"},
        {128, 64, 0, "marron"},     {255, 192, 203, "rose"},  {128, 192, 255, "bleu ciel"},
    }};
    // The nearest by a distance weighted as the eye weighs the three primaries.
    const QColor c = VersQColor(couleur);
    const Nom *plusProche = &Noms[0];
    int meilleure = std::numeric_limits<int>::max();
    for (const Nom &n : Noms) {
        const int dr = c.red() - n.r;
        const int dg = c.green() - n.g;
        const int db = c.blue() - n.b;
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < meilleure) {
            meilleure = d;
            plusProche = &n;
        }
    }
    return QString::fromUtf8(plusProche->nom);
}
