/*
 * Converts colours between the settings file's integers and QColor, and reads or writes the set
 * under one section, where Cles[i + 1] pairs with Table[i].
 */
#include "peinture/couleurs.h"

#include "desktop/fichierini.h"

#include <QString>

namespace {

const QString SectionCouleurs = QStringLiteral("Couleurs");

// The keys in the order a new file lists them: the background first, then Table by index.
const std::array<QString, 4> Cles = {QStringLiteral("Fond"), QStringLiteral("Plateau"), QStringLiteral("Joueur1"),
                                     QStringLiteral("Joueur2")};

}  // namespace

QColor VersQColor(TValeurCouleur valeur)
{
    // The top byte is dropped: 0x00FFFF gives red 255, green 255, blue 0.
    const auto u = static_cast<uint32_t>(valeur);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

TValeurCouleur DepuisQColor(const QColor &c)
{
    // The top byte comes out 0, so a value that had it set does not survive a trip through QColor.
    return static_cast<TValeurCouleur>(static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
                                       static_cast<uint32_t>(c.blue()) << 16);
}

TCouleurs LireCouleurs(const TFichierIni &fichier)
{
    const TCouleurs defaut;
    TCouleurs lues;
    lues.Fond = fichier.LireEntier(SectionCouleurs, Cles[0], defaut.Fond);
    for (size_t i = 0; i < lues.Table.size(); ++i)
        lues.Table[i] = fichier.LireEntier(SectionCouleurs, Cles[i + 1], defaut.Table[i]);
    return lues;
}

void EcrireCouleurs(TFichierIni &fichier, const TCouleurs &couleurs)
{
    fichier.EcrireEntier(SectionCouleurs, Cles[0], couleurs.Fond);
    // The offset of one must match LireCouleurs, or colours would come back under another index.
    for (size_t i = 0; i < couleurs.Table.size(); ++i)
        fichier.EcrireEntier(SectionCouleurs, Cles[i + 1], couleurs.Table[i]);
}
