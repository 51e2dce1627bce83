// The thumbnailer as the thumbnail services run it: its refusals, each with one line on stderr
// and no file, and the image it writes, in the colours of the settings file beside it.
#include "fichiers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <ostream>
#include <sys/stat.h>

void PrintTo(const QString &texte, std::ostream *os) { *os << texte.toStdString(); }

namespace {

const QString Vignetteur = QStringLiteral(GRV_VIGNETTEUR_CHEMIN);
const QString Parties = QStringLiteral(GRV_PARTIES);

struct Sortie {
    int code = -1;  // -1: did not end normally
    QByteArray sortie;
    QByteArray erreurs;
};

// Every file and folder under dossier, relative to it.
QStringList contenu(const QString &dossier)
{
    QStringList chemins;
    QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        chemins << it.next().mid(dossier.size() + 1);
    chemins.sort();
    return chemins;
}

// A scratch folder that holds the output and stands as the user's home and configuration.
class VignetteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }

    QString dans(const QString &nom) const { return dossier_.filePath(nom); }

    Sortie executer(const QStringList &arguments, const QString &programme = Vignetteur) const
    {
        QProcess processus;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("HOME"), dossier_.path());
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dans(QStringLiteral("config")));
        environnement.insert(QStringLiteral("XDG_CACHE_HOME"), dans(QStringLiteral("cache")));
        environnement.insert(QStringLiteral("XDG_DATA_HOME"), dans(QStringLiteral("donnees")));
        environnement.remove(QStringLiteral("DISPLAY"));
        environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
        processus.setProcessEnvironment(environnement);
        processus.start(programme, arguments);
        if (!processus.waitForFinished(30000) || processus.exitStatus() != QProcess::NormalExit)
            return {};
        return {processus.exitCode(), processus.readAllStandardOutput(), processus.readAllStandardError()};
    }

    QTemporaryDir dossier_;
};

// ---- Refusals: a non-zero exit, one line on stderr, nothing written.

struct CasRefus {
    const char *nom;
    // %E a saved game, %S the output in the scratch folder, %D the scratch folder.
    std::vector<const char *> arguments;
};

void PrintTo(const CasRefus &c, std::ostream *os) { *os << c.nom; }

class RefusTest : public VignetteTest, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(RefusTest, exitsNonZeroWithOneLineAndWritesNothing)
{
    QStringList arguments;
    for (const char *a : GetParam().arguments)
        arguments << QString::fromUtf8(a)
                         .replace(QStringLiteral("%E"), Parties)
                         .replace(QStringLiteral("%S"), dans(QStringLiteral("vignette.png")))
                         .replace(QStringLiteral("%D"), dossier_.path());
    const Sortie sortie = executer(arguments);
    EXPECT_GT(sortie.code, 0);
    EXPECT_TRUE(sortie.sortie.isEmpty());
    EXPECT_TRUE(sortie.erreurs.startsWith("gorvane-vignette : ")) << sortie.erreurs.toStdString();
    EXPECT_EQ(sortie.erreurs.count('\n'), 1) << sortie.erreurs.toStdString();
    EXPECT_TRUE(sortie.erreurs.endsWith('\n'));
    EXPECT_EQ(contenu(dossier_.path()), QStringList());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Vignette, RefusTest,
    ::testing::Values(
        CasRefus{"noArgument", {}},
        CasRefus{"outputMissing", {"-s", "128", "%E/gagnee.grv"}},
        CasRefus{"extraArgument", {"-s", "128", "%E/gagnee.grv", "%S", "%D/autre.png"}},
        CasRefus{"otherOption", {"-t", "128", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeZero", {"-s", "0", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeTooLarge", {"-s", "1025", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeHuge", {"-s", "99999999999", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeNegative", {"-s", "-5", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeSigned", {"-s", "+5", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeText", {"-s", "abc", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeWithUnit", {"-s", "12px", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeWithBlank", {"-s", " 12", "%E/gagnee.grv", "%S"}},
        CasRefus{"sizeEmpty", {"-s", "", "%E/gagnee.grv", "%S"}},
        CasRefus{"shortFile", {"-s", "128", "%E/courte.grv", "%S"}},
        CasRefus{"cellOutsideTheColours", {"-s", "128", "%E/case-hors-table.grv", "%S"}},
        CasRefus{"movePastTheLastBoard", {"-s", "128", "%E/coup-hors-table.grv", "%S"}},
        CasRefus{"missingFile", {"-s", "128", "%D/absente.grv", "%S"}},
        CasRefus{"folder", {"-s", "128", "%D", "%S"}},
        CasRefus{"device", {"-s", "128", "/dev/zero", "%S"}},
        CasRefus{"outputInMissingFolder", {"-s", "128", "%E/gagnee.grv", "%D/absent/vignette.png"}},
        CasRefus{"outputIsAFolder", {"-s", "128", "%E/gagnee.grv", "%D"}}),
    [](const ::testing::TestParamInfo<CasRefus> &info) { return std::string(info.param.nom); });
// clang-format on

// ---- The image.

// The colour at the centre of cell (column 1..7, row 1..6), or that far from it in cells
// towards the bottom right: the board, seven cells across, at the centre of the image, its
// grid's last lines inside it.
QColor centre(const QImage &image, int colonne, int ligne, double decalage = 0)
{
    const int t = (image.width() - 1) / 7;
    const double x = (image.width() - 1 - 7 * t) / 2 + (colonne - 0.5 + decalage) * t;
    const double y = (image.height() - 1 - 6 * t) / 2 + (6.5 - ligne + decalage) * t;
    return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

TEST_F(VignetteTest, anySizeIsASquareTransparentOutsideTheBoard)
{
    for (const int taille : {1, 7, 8, 64, 128, 1024}) {
        SCOPED_TRACE(taille);
        const QString png = dans(QStringLiteral("%1.png").arg(taille));
        const Sortie sortie =
            executer({QStringLiteral("-s"), QString::number(taille), Parties + QStringLiteral("/gagnee.grv"), png});
        ASSERT_EQ(sortie.code, 0) << sortie.erreurs.toStdString();
        EXPECT_TRUE(sortie.erreurs.isEmpty());
        const QImage image(png);
        ASSERT_EQ(image.size(), QSize(taille, taille));
        if (taille < 8) {  // no room for a cell
            QImage vide(taille, taille, QImage::Format_ARGB32);
            vide.fill(Qt::transparent);
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), vide) << "not all transparent";
        }
        if (taille >= 64) {
            EXPECT_EQ(image.pixelColor(taille / 2, 0).alpha(), 0);
            EXPECT_EQ(image.pixelColor(taille / 2, taille - 1).alpha(), 0);
            EXPECT_EQ(centre(image, 1, 1), QColor(255, 255, 0));  // player 1
            EXPECT_EQ(centre(image, 2, 1), QColor(255, 0, 0));    // player 2
            EXPECT_EQ(centre(image, 7, 6), QColor(0, 0, 0));      // a hole
            EXPECT_EQ(centre(image, 7, 6, 0.38), QColor(0, 0, 255));
        }
    }
    // Nothing but the outputs.
    EXPECT_EQ(contenu(dossier_.path()), QStringList({"1.png", "1024.png", "128.png", "64.png", "7.png", "8.png"}));
}

// The services make the output file first and read it through their own descriptor: it is
// written in place, whole.
TEST_F(VignetteTest, writesIntoTheExistingOutputInPlace)
{
    const QString png = dans(QStringLiteral("vignette.png"));
    ASSERT_TRUE(ecrire(png, QByteArray(100000, 'x')));
    struct stat avant {};
    ASSERT_EQ(::stat(QFile::encodeName(png).constData(), &avant), 0);
    ASSERT_EQ(
        executer({QStringLiteral("-s"), QStringLiteral("128"), Parties + QStringLiteral("/en-cours.grv"), png}).code,
        0);
    struct stat apres {};
    ASSERT_EQ(::stat(QFile::encodeName(png).constData(), &apres), 0);
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(QImage(png).size(), QSize(128, 128));
    EXPECT_TRUE(lire(png).startsWith("\x89PNG"));
    EXPECT_LT(apres.st_size, 100000);
}

// The settings file beside the program gives the colours, as for the game; without it, the
// defaults.
TEST_F(VignetteTest, colorsComeFromTheSettingsFileBesideTheProgram)
{
    const QString programme = dans(QStringLiteral("jeu/gorvane-vignette"));
    ASSERT_TRUE(QDir().mkpath(dans(QStringLiteral("jeu"))));
    ASSERT_TRUE(QFile::copy(Vignetteur, programme));
    ASSERT_TRUE(QFile::setPermissions(programme, QFile::ReadOwner | QFile::ExeOwner));
    const QString png = dans(QStringLiteral("vignette.png"));
    const QStringList arguments = {QStringLiteral("-s"), QStringLiteral("140"), Parties + QStringLiteral("/gagnee.grv"),
                                   png};

    ASSERT_EQ(executer(arguments, programme).code, 0);
    EXPECT_EQ(centre(QImage(png), 1, 1), QColor(255, 255, 0));
    EXPECT_FALSE(QFileInfo::exists(dans(QStringLiteral("jeu/GRV.ini"))));
    EXPECT_FALSE(QFileInfo::exists(dans(QStringLiteral("config"))));

    // 0x00BBGGRR: green background, grey board, white and purple tokens.
    ASSERT_TRUE(ecrire(dans(QStringLiteral("jeu/GRV.ini")),
                       "[Couleurs]\r\nFond=$00FF00\r\nPlateau=8421504\r\nJoueur1=$FFFFFF\r\nJoueur2=$800080\r\n"));
    ASSERT_EQ(executer(arguments, programme).code, 0);
    const QImage image(png);
    EXPECT_EQ(centre(image, 1, 1), QColor(255, 255, 255));
    EXPECT_EQ(centre(image, 2, 1), QColor(128, 0, 128));
    EXPECT_EQ(centre(image, 7, 6), QColor(0, 255, 0));
    EXPECT_EQ(centre(image, 7, 6, 0.38), QColor(128, 128, 128));
}

}  // namespace
