// gorvane-vignette -s TAILLE ENTRÉE SORTIE: the thumbnail of a saved game for the desktop's
// thumbnail services. The file is read with the game's own reader and refused as the game
// refuses it; the colours are those of the game's settings file. Needs no display, and
// writes nothing but SORTIE, and that only once the PNG is whole in memory.
#include "peinture/vignette.h"
#include "desktop/fichierini.h"
#include "desktop/parametres.h"
#include "model/basegv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

constexpr int CodeUsage = 2;
constexpr int CodeEchec = 1;

// One line on stderr, the program's name first.
int refuser(int code, const QString &texte)
{
    std::fprintf(stderr, "gorvane-vignette : %s\n", texte.toLocal8Bit().constData());
    return code;
}

// A size in pixels: decimal digits alone, within the sizes a thumbnail may have.
std::optional<int> lireTaille(const QByteArray &texte)
{
    if (texte.isEmpty() || texte.size() > 4 ||
        !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int taille = texte.toInt();
    if (taille < TailleVignetteMin || taille > TailleVignetteMax)
        return std::nullopt;
    return taille;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 5 || QByteArray(argv[1]) != "-s")
        return refuser(CodeUsage, QStringLiteral("usage : gorvane-vignette -s TAILLE ENTRÉE SORTIE"));
    const std::optional<int> taille = lireTaille(QByteArray(argv[2]));
    if (!taille)
        return refuser(CodeUsage,
                       QStringLiteral("taille hors de %1 à %2 : %3")
                           .arg(TailleVignetteMin)
                           .arg(TailleVignetteMax)
                           .arg(QString::fromLocal8Bit(argv[2])));
    const QByteArray entree(argv[3]);  // a file name need not be text
    const QString sortie = QFile::decodeName(argv[4]);
    // Where the settings file lies depends on the program's own path; Qt sees no argument.
    int argcQt = 1;
    QCoreApplication application(argcQt, argv);

    // A regular file only: a pipe or a device would hold the reader, or feed it forever.
    TGorvane partie;
    if (!QFileInfo(QFile::decodeName(entree)).isFile() || !partie.Charger(entree.toStdString()))
        return refuser(CodeEchec, QStringLiteral("partie illisible ou refusée : %1").arg(QFile::decodeName(entree)));
    const TCouleurs couleurs =
        LireCouleurs(TFichierIni(CheminParametres(QStringLiteral("GRV.ini"), QCoreApplication::applicationDirPath())));
    const QByteArray png = EnPng(PeindreVignette(partie, *taille, couleurs));
    // Written in place, not renamed over: a service may have made SORTIE and read it through
    // the descriptor it keeps. The PNG is whole before SORTIE is opened; a failed write
    // leaves no part of it.
    QFile fichier(sortie);
    if (png.isEmpty() || !fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(png) != png.size() || !fichier.flush()) {
        if (fichier.isOpen())
            fichier.remove();
        return refuser(CodeEchec, QStringLiteral("impossible d'écrire %1").arg(sortie));
    }
    return 0;
}
