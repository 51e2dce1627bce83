/*
 * Builds the French sentences and labels a screen reader is given, from a game, a cell, a colour
 * or a reason passed in; the functions read the game through const access and keep no state of
 * their own. The status sentences meet in etatPartie, which picks the wording for no game, a win,
 * a full board or a turn, and its callers add what has just happened in front. For a move, an undo
 * or a redo, the game must already stand at its new position, because the cells are read as they
 * are now.
 */
#include "forms/paroles.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// "Ctrl+N" in words: a reader reads "+" aloud.
QString commandeNouvelle(const QString &raccourci)
{
    // Works on a copy, since replace changes the string in place. "Ctrl+N" becomes "menu Partie,
    // Nouvelle, contrôle N"; a shortcut without "Ctrl+" passes through as it is.
    QString dit = raccourci;
    return QStringLiteral("menu Partie, Nouvelle, %1")
        .arg(dit.replace(QStringLiteral("Ctrl+"), QStringLiteral("contrôle ")));
}

QString pluriel(int n, const char *singulier, const char *pluriel)
{
    // French keeps the singular for zero as well as one: "0 pion", "1 pion", "2 pions".
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? pluriel : singulier));
}

// "a, b et c".
QString enumeration(const QStringList &parties)
{
    // value(0) yields an empty string on an empty list, where an index or last() would be out of
    // range. One item comes back alone, without "et".
    if (parties.size() < 2)
        return parties.value(0);
    return QStringLiteral("%1 et %2")
        .arg(parties.mid(0, parties.size() - 1).join(QStringLiteral(", ")), parties.last());
}

// What changed from board avant to the board shown: the cells taken, then those emptied.
QString cellulesChangees(const TGorvane &partie, int avant)
{
    // The board is read at the position shown, so a cell that differs and now holds a token was
    // taken, and one that is now empty was emptied. The same code thus serves undo and redo.
    QStringList prises;
    QStringList videes;
    for (const TCase &c : partie.CasesDifferentes(avant, partie.Coup)) {
        const uint8_t joueur = partie.ValeurCase(c);
        if (joueur == CaseVide)
            videes << QStringLiteral("%1 vidée").arg(CaseDite(c));
        else
            prises << QStringLiteral("joueur %1 en %2").arg(joueur).arg(CaseDite(c));
    }
    return enumeration(prises + videes);
}

QString commandeDite(const char *commande, const TGorvane &partie, int avant)
{
    const QString changements = cellulesChangees(partie, avant);
    // With commentRejouer false and a game present, etatPartie does not use the shortcut, so none
    // is needed here.
    const QString etat = EtatDit(&partie, false, {});
    return changements.isEmpty() ? QStringLiteral("%1. %2").arg(QString::fromUtf8(commande), etat)
                                 : QStringLiteral("%1, %2. %3").arg(QString::fromUtf8(commande), changements, etat);
}

// After a win whose line the board shows: " Quatre en diagonale, de la colonne 1, ligne 1 à
// la colonne 4, ligne 4."; nothing otherwise.
QString ligneGagnanteDite(const TGorvane &partie)
{
    // The sentence names the first and last cells, so it relies on LigneGagnante listing the line
    // from one end to the other.
    const std::vector<TCase> ligne = partie.LigneGagnante();
    if (ligne.empty())
        return {};
    static constexpr std::array<const char *, 4> Nombres = {"Quatre", "Cinq", "Six", "Sept"};
    const TCase debut = ligne.front();
    const TCase fin = ligne.back();
    const char *sens = debut.Colonne == fin.Colonne ? "à la verticale"
                       : debut.Ligne == fin.Ligne   ? "à l'horizontale"
                                                    : "en diagonale";
    // Five cells give index 5 - 4 = 1, "Cinq"; more than seven are said as "Sept", which keeps the
    // index inside the table. A line that is not empty must have at least four cells, since the
    // subtraction is unsigned.
    return QStringLiteral(" %1 %2, de la %3 à la %4.")
        .arg(QString::fromUtf8(Nombres[std::min<size_t>(ligne.size(), 7) - 4]), QString::fromUtf8(sens),
             CaseDite(debut), CaseDite(fin));
}

// The state, and with avecLigne the winning line once the game is won.
QString etatPartie(const TGorvane *partie, bool commentRejouer, const QString &raccourciNouvelle, bool avecLigne)
{
    if (!partie)
        return QStringLiteral("Aucune partie. Pour commencer, %1.").arg(commandeNouvelle(raccourciNouvelle));
    // The win is tested before the full board, so a winning token that fills the last cell is told
    // as a win. A game still in play returns from its own branch, which leaves the advice on how
    // to play again to finished games.
    QString etat;
    if (partie->PartieGagnee())
        etat = QStringLiteral("Le joueur %1 a gagné.").arg(partie->Gagnant) +
               (avecLigne ? ligneGagnanteDite(*partie) : QString());
    else if (partie->PlateauPlein())
        etat = QStringLiteral("Plateau plein, sans gagnant.");
    else
        return QStringLiteral("Au tour du joueur %1.").arg(partie->JoueurSuivant());
    return commentRejouer ? QStringLiteral("%1 Pour rejouer, %2.").arg(etat, commandeNouvelle(raccourciNouvelle))
                          : etat;
}

}  // namespace

QString CaseDite(TCase c) { return QStringLiteral("colonne %1, ligne %2").arg(c.Colonne).arg(c.Ligne); }

QString NomCase(const TGorvane *partie, TCase c)
{
    // Without a game, a cell reads as empty, so the board can still be explored.
    const uint8_t valeur = partie ? partie->ValeurCase(c) : CaseVide;
    QString contenu = valeur == CaseVide ? QStringLiteral("vide") : QStringLiteral("joueur %1").arg(valeur);
    if (partie && valeur != CaseVide) {
        const std::vector<TCase> ligne = partie->LigneGagnante();
        if (std::find(ligne.begin(), ligne.end(), c) != ligne.end())
            contenu += QStringLiteral(", gagnante");
    }
    return QStringLiteral("Colonne %1, ligne %2, %3").arg(c.Colonne).arg(c.Ligne).arg(contenu);
}

QString EtatDit(const TGorvane *partie, bool commentRejouer, const QString &raccourciNouvelle)
{
    return etatPartie(partie, commentRejouer, raccourciNouvelle, false);
}

QString CoupDit(const TGorvane &partie, TCase c)
{
    // The player is read from the cell itself, so the token must already be on the board.
    // JoueurSuivant would name the one who plays next.
    return QStringLiteral("Joueur %1 en %2. %3")
        .arg(partie.ValeurCase(c))
        .arg(CaseDite(c), etatPartie(&partie, false, {}, true));
}

QString DefaireDit(const TGorvane &partie, int avant) { return commandeDite("Coup défait", partie, avant); }

QString RefaireDit(const TGorvane &partie, int avant) { return commandeDite("Coup refait", partie, avant); }

QString NouvelleDite(const TGorvane *partie, const QString &raccourciNouvelle)
{
    const QString etat = EtatDit(partie, true, raccourciNouvelle);
    return partie ? QStringLiteral("Nouvelle partie. %1 Chiffres 1 à 7, ou flèches et Espace.").arg(etat) : etat;
}

QString OuverteDite(const TGorvane *partie, const QString &raccourciNouvelle)
{
    // etatPartie accepts a null game, so its sentence can be built before the test below. A
    // finished game also gets its winning line here, which EtatDit leaves out.
    const QString etat = etatPartie(partie, true, raccourciNouvelle, true);
    if (!partie)
        return etat;
    return QStringLiteral("Partie ouverte, %1. %2")
        .arg(pluriel(partie->NombrePions(partie->Coup), "pion", "pions"), etat);
}

QString CoupRefuseDit(const TGorvane *partie, int colonne, const QString &raccourciNouvelle)
{
    // A full column gets its own sentence. Other refusals are explained by the state itself: no
    // game, a game won or a full board, with how to start again.
    if (partie && partie->RefusColonne(colonne) == TGorvane::TRefus::ColonnePleine)
        return QStringLiteral("Colonne %1 pleine.").arg(colonne);
    return EtatDit(partie, true, raccourciNouvelle);
}

QString ChoixPendantChuteDit() { return QStringLiteral("Un pion tombe encore, coup ignoré."); }

QString DefaireRefuseDit(TRetenue pourquoi)
{
    switch (pourquoi) {
    case TRetenue::PartieGagnee:
        return QStringLiteral("Défaire indisponible, la partie est gagnée.");
    case TRetenue::PartieOuverte:
        return QStringLiteral("Défaire indisponible sur une partie ouverte, jusqu'au prochain coup ou Refaire.");
    case TRetenue::RienA:
        // RienA leaves the switch for the sentence after it, as would a value that has no case.
        break;
    }
    return QStringLiteral("Rien à défaire.");
}

QString RefaireRefuseDit(TRetenue pourquoi)
{
    // Only Ouvrir holds Refaire back while there is a move to redo.
    if (pourquoi == TRetenue::RienA)
        return QStringLiteral("Rien à refaire.");
    return QStringLiteral("Refaire indisponible sur une partie ouverte, jusqu'au prochain Défaire.");
}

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
    // The digit row's signs on French keyboards, in words: a voice may say a sign or not.
    static const QHash<QString, QString> Signes = {
        {QStringLiteral("&"), QStringLiteral("et commercial")},   {QStringLiteral("\""), QStringLiteral("guillemet")},
        {QStringLiteral("'"), QStringLiteral("apostrophe")},       {QStringLiteral("("), QStringLiteral("parenthèse ouvrante")},
        {QStringLiteral("-"), QStringLiteral("tiret")},            {QStringLiteral("_"), QStringLiteral("tiret bas")},
    };
    // Without a character, the key is named by its column number. A sign missing from the table is
    // said as itself: "&" gives "et commercial", "é" stays "é".
    const QString touche = caractere.isEmpty() ? QString::number(colonne) : Signes.value(caractere, caractere);
    return surPave ? QStringLiteral("Pavé numérique sans effet, touche %1 de la rangée du haut pour la colonne %2.")
                         .arg(touche)
                         .arg(colonne)
                   : QStringLiteral("Touche sans Maj, %1 pour la colonne %2.").arg(touche).arg(colonne);
}

QString NomPlateau() { return QStringLiteral("Plateau"); }

QString DescriptionPlateau(const TCouleurs &couleurs)
{
    // Table[0] is the board's colour, so the players' numbers index their own colours directly.
    return QStringLiteral("Joueur 1 %1, joueur 2 %2.").arg(NomCouleur(couleurs.Table[1]), NomCouleur(couleurs.Table[2]));
}

QString CommentJouerDit()
{
    return QStringLiteral("Flèches pour choisir une case, ou chiffres 1 à 7. Espace ou Entrée joue dans la colonne "
                          "de la case.");
}

QString BordDit() { return QStringLiteral("Bord."); }

QString NomPopupColonnes() { return QStringLiteral("Jouer dans la colonne"); }

QString EnTeteColonne(const TGorvane *partie, int colonne)
{
    // Full is tested first, so a full column is heard as "pleine" instead of its token count.
    if (partie && partie->ColonnePleine(colonne))
        return QStringLiteral("pleine");
    const int pions = partie ? partie->PionsColonne(colonne) : 0;
    return pions == 0 ? QStringLiteral("vide") : pluriel(pions, "pion", "pions");
}

namespace {

// Shared by the two colour sentences, so that both list the colours in the same order and words.
QString couleursDites(const TCouleurs &c)
{
    return QStringLiteral("fond %1, plateau %2, joueur 1 %3, joueur 2 %4")
        .arg(NomCouleur(c.Fond), NomCouleur(c.Table[0]), NomCouleur(c.Table[1]), NomCouleur(c.Table[2]));
}

}  // namespace

QString CouleursAppliqueesDites(const TCouleurs &couleurs)
{
    return QStringLiteral("Couleurs appliquées, %1.").arg(couleursDites(couleurs));
}

QString CouleursParDefautDites(const TCouleurs &couleurs)
{
    return QStringLiteral("Couleurs par défaut dans la boîte, %1. Appliquer ou Valider pour les employer.")
        .arg(couleursDites(couleurs));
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
    // The nearest by a distance weighted as the eye weighs the three primaries; far from it,
    // said lighter or darker, so that two colours a player may pick apart are heard apart.
    const QColor c = VersQColor(couleur);
    const Nom *plusProche = &Noms[0];
    int meilleure = std::numeric_limits<int>::max();
    for (const Nom &n : Noms) {
        const int dr = c.red() - n.r;
        const int dg = c.green() - n.g;
        const int db = c.blue() - n.b;
        // At most 9 × 255² = 585225, well within an int. On a tie the strict comparison below
        // keeps the earlier entry of the table.
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < meilleure) {
            meilleure = d;
            plusProche = &n;
        }
    }
    // A squared, weighted distance: from "gris", a shift of 12 in all three channels gives 9 × 144
    // = 1296 and keeps the plain name, while 13 gives 1521 and adds a suffix.
    constexpr int Loin = 1500;
    QString nom = QString::fromUtf8(plusProche->nom);
    // Names that already end in "clair" or "foncé" stay as they are, however far the colour is, to
    // avoid "gris clair clair".
    if (meilleure < Loin || nom.endsWith(QStringLiteral("clair")) || nom.endsWith(QStringLiteral("foncé")))
        return nom;
    // Luminance in thousandths, to stay in integers. For (255, 60, 0) the nearest is "rouge" at 4
    // × 60² = 14400; its luminance, 111465, exceeds red's 76245, so it is said "rouge clair".
    // Equal luminance falls to "foncé".
    const auto luminance = [](int r, int g, int b) { return 299 * r + 587 * g + 114 * b; };
    const bool plusClair =
        luminance(c.red(), c.green(), c.blue()) > luminance(plusProche->r, plusProche->g, plusProche->b);
    return nom + (plusClair ? QStringLiteral(" clair") : QStringLiteral(" foncé"));
}
