// What a screen reader is told, as a function of the game alone: no window.
#include "forms/paroles.h"
#include "plateau_ascii.h"
#include "textes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString CtrlN = QStringLiteral("Ctrl+N");

TEST(Paroles, theStateOfEachKindOfGame)
{
    TGorvane plein;
    for (char c : std::string("126613431456475467333341527215612225546777"))
        plein.JouerCoup(c - '0');
    const TGorvane gagnee = partieJouee({1, 2, 1, 2, 1, 2, 1});
    const TGorvane enCours = partieJouee({4, 4, 3});
    struct Cas {
        const char *nom;
        const TGorvane *partie;
        QString etat;     // said after a move
        QString ouverte;  // said when opened
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"no game", nullptr, QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N."),
         QStringLiteral("Aucune partie. Pour commencer, menu Partie, Nouvelle, contrôle N.")},
        {"under way", &enCours, QStringLiteral("Au tour du joueur 2."),
         QStringLiteral("Partie ouverte, 3 pions. Au tour du joueur 2.")},
        {"won", &gagnee, QStringLiteral("Le joueur 1 a gagné."),
         QStringLiteral("Partie ouverte, 7 pions. Le joueur 1 a gagné. Pour rejouer, menu Partie, Nouvelle, contrôle N.")},
        {"full", &plein, QStringLiteral("Plateau plein, sans gagnant."),
         QStringLiteral("Partie ouverte, 42 pions. Plateau plein, sans gagnant. Pour rejouer, menu Partie, Nouvelle, "
                        "contrôle N.")},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.partie) {
            EXPECT_EQ(EtatDit(c.partie, false, CtrlN), c.etat);
        }
        EXPECT_EQ(OuverteDite(c.partie, CtrlN), c.ouverte);
    }
    const TGorvane unPion = partieJouee({2});
    EXPECT_EQ(OuverteDite(&unPion, CtrlN), QStringLiteral("Partie ouverte, 1 pion. Au tour du joueur 2."));
}

TEST(Paroles, cellsHeadersAndMovesNameColumnBeforeRow)
{
    // Column and row differ in every case: a swapped pair would show.
    const TGorvane g = partieJouee({3, 3, 5});
    EXPECT_EQ(NomCase(&g, {3, 2}), QStringLiteral("Colonne 3, ligne 2, joueur 2"));
    EXPECT_EQ(NomCase(&g, {2, 3}), QStringLiteral("Colonne 2, ligne 3, vide"));
    EXPECT_EQ(NomCase(nullptr, {7, 6}), QStringLiteral("Colonne 7, ligne 6, vide"));
    EXPECT_EQ(CoupDit(g, {5, 1}), QStringLiteral("Joueur 1 en colonne 5, ligne 1. Au tour du joueur 2."));
    EXPECT_EQ(EnTeteColonne(&g, 3), QStringLiteral("2 pions"));
    EXPECT_EQ(EnTeteColonne(&g, 5), QStringLiteral("1 pion"));
    EXPECT_EQ(EnTeteColonne(&g, 1), QStringLiteral("vide"));
    const TGorvane pleine = partieJouee({6, 6, 6, 6, 6, 6});
    EXPECT_EQ(EnTeteColonne(&pleine, 6), QStringLiteral("pleine"));
}

TEST(Paroles, keysAndCommandsThatDoNothing)
{
    const TGorvane g;
    EXPECT_EQ(CoupRefuseDit(&g, 4, CtrlN), QStringLiteral("Colonne 4 pleine."));
    EXPECT_EQ(ChiffreIgnoreDit(false, 1, QStringLiteral("&")), QStringLiteral("Touche sans Maj, & pour la colonne 1."));
    EXPECT_EQ(ChiffreIgnoreDit(true, 2, QStringLiteral("é")),
              QStringLiteral("Pavé numérique sans effet, touche é de la rangée du haut pour la colonne 2."));
    EXPECT_EQ(ChiffreIgnoreDit(false, 3, {}), QStringLiteral("Touche sans Maj, 3 pour la colonne 3."));
    EXPECT_EQ(RienAEnregistrer(&g), QStringLiteral("Rien à enregistrer, aucun coup joué."));
    EXPECT_EQ(EnregistreeDite(QStringLiteral("partie1.grv")), QStringLiteral("Partie enregistrée dans partie1.grv."));
}

TEST(Paroles, everyTextSaysItsSignsInWords)
{
    // Orca reads these signs aloud at its default punctuation level.
    const TGorvane g = partieJouee({1, 2, 1, 2, 1, 2, 1});
    for (const QString &texte : {EtatDit(&g, true, CtrlN), EtatDit(nullptr, true, CtrlN), NouvelleDite(&g, CtrlN),
                                 AidePlateau(), RefaireDit(g, 6), DefaireDit(g, 7)})
        for (QChar signe : QStringLiteral("|()+:"))
            EXPECT_FALSE(texte.contains(signe)) << texte.toStdString();
}

}  // namespace
