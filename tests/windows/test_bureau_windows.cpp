// The desktop layer through Windows itself: the registration read back with reg.exe, and
// where the settings file goes and how it is written.
#include "desktop/association_registre.h"
#include "desktop/fichierini.h"
#include "desktop/identite.h"
#include "desktop/parametres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include <objbase.h>

namespace {

// reg.exe, the registry's own tool; its exit code.
int reg(const QStringList &arguments, QString *sortie = nullptr)
{
    QProcess processus;
    processus.start(QStringLiteral("reg"), arguments);
    if (!processus.waitForFinished(60000))
        return -1;
    if (sortie)
        *sortie = QString::fromLocal8Bit(processus.readAllStandardOutput());
    return processus.exitCode();
}

// The user's classes, where the game registers its type. Wine does not merge them into
// HKEY_CLASSES_ROOT as Windows does: they are read where they are written.
const QString ClassesUtilisateur = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\");

// The default value of the key racine<cle> as reg export writes it, in UTF-16, which keeps
// every character (reg query prints in the console's code page); "<absente>" without the key.
QString valeur(const QString &cle, const QString &racine = ClassesUtilisateur)
{
    QTemporaryDir dossier;
    const QString fichier = QDir::toNativeSeparators(dossier.filePath(QStringLiteral("cle.reg")));
    const QString nom = racine + cle;
    if (reg({QStringLiteral("export"), nom, fichier, QStringLiteral("/y")}) != 0)
        return QStringLiteral("<absente>");
    QFile export_(fichier);
    if (!export_.open(QIODevice::ReadOnly))
        return QStringLiteral("<illisible>");
    const QByteArray octets = export_.readAll();
    const QString texte =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(octets.constData()) + 1, octets.size() / 2 - 1);
    // The key's own section, then its "@=" line, whose '\' and '"' carry a backslash.
    const QStringList lignes = texte.split(QStringLiteral("\r\n"));
    const qsizetype section = lignes.indexOf(QLatin1Char('[') + nom + QLatin1Char(']'));
    for (qsizetype i = section + 1; section >= 0 && i < lignes.size() && !lignes[i].isEmpty(); ++i) {
        if (!lignes[i].startsWith(QLatin1String("@=\"")) || !lignes[i].endsWith(QLatin1Char('"')))
            continue;
        const QString echappee = lignes[i].mid(3, lignes[i].size() - 4);
        QString valeur;
        for (qsizetype j = 0; j < echappee.size(); ++j)
            valeur += echappee[j] == QLatin1Char('\\') && j + 1 < echappee.size() ? echappee[++j] : echappee[j];
        return valeur;
    }
    return QStringLiteral("<sans texte>");
}

// Each test registers its own type, so that the tests share the registry without meeting.
class RegistreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString nom = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        identite.Motif = QStringLiteral("*.grv") + nom;
        identite.Classe = QStringLiteral("Grv") + nom;
        identite.Description = QStringLiteral("Partie de Gorvane");
        identite.Vignetteur = QStringLiteral("vignette-") + nom;
        GUID classe{};
        ASSERT_EQ(::CoCreateGuid(&classe), S_OK);
        wchar_t texte[40] = {};
        ::StringFromGUID2(classe, texte, 40);
        identite.ClasseVignette = QString::fromWCharArray(texte);
        extension = identite.Motif.mid(1);
        serveur = QStringLiteral("CLSID\\") + identite.ClasseVignette + QStringLiteral("\\InprocServer32");
        vignettes = extension + QStringLiteral("\\ShellEx\\{e357fccd-a995-4576-b01f-234630154e96}");
    }
    void TearDown() override
    {
        for (const QString &cle : {extension, identite.Classe, QStringLiteral("CLSID\\") + identite.ClasseVignette})
            for (const QString &racine : {ClassesUtilisateur, QStringLiteral("HKEY_CLASSES_ROOT\\")})
                reg({QStringLiteral("delete"), racine + cle, QStringLiteral("/f")});
    }

    // A program file in a folder of its own, with the thumbnailer's DLL beside it or not.
    QString programme(const QString &nom, bool avecVignetteur)
    {
        const QString dossier = temporaire.filePath(nom);
        QDir().mkpath(dossier);
        if (avecVignetteur) {
            QFile dll(dossier + QLatin1Char('/') + identite.Vignetteur + QStringLiteral(".dll"));
            EXPECT_TRUE(dll.open(QIODevice::WriteOnly));
        }
        return dossier + QStringLiteral("/GRV.exe");
    }

    TIdentite identite;
    QString extension;
    QString serveur;    // the thumbnailer's class's server key
    QString vignettes;  // the type's thumbnail handler key
    QTemporaryDir temporaire;
};

TEST_F(RegistreTest, firstStartWritesTheTableForTheProgramsFullPath)
{
    TAssociationRegistre(identite).Associer(QStringLiteral("C:/Jeux/Gorvane \u00e9t\u00e9 \u65e5/GRV.exe"));
    const QString programme = QStringLiteral("C:\\Jeux\\Gorvane \u00e9t\u00e9 \u65e5\\GRV.exe");
    EXPECT_EQ(valeur(extension), identite.Classe);
    EXPECT_EQ(valeur(identite.Classe), QStringLiteral("Partie de Gorvane"));
    EXPECT_EQ(valeur(identite.Classe + QStringLiteral("\\DefaultIcon")), programme + QStringLiteral(",0"));
    EXPECT_EQ(valeur(identite.Classe + QStringLiteral("\\shell\\open\\command")),
              QStringLiteral("\"%1\" \"%2\"").arg(programme, QStringLiteral("%1")));
}

TEST_F(RegistreTest, extensionAnotherProgramRegisteredIsLeftToIt)
{
    ASSERT_EQ(reg({QStringLiteral("add"), QStringLiteral("HKCR\\") + extension, QStringLiteral("/ve"),
                   QStringLiteral("/d"), QStringLiteral("Autre.Document"), QStringLiteral("/f")}),
              0);
    TAssociationRegistre(identite).Associer(QStringLiteral("C:/Jeux/GRV.exe"));
    EXPECT_EQ(valeur(extension, QStringLiteral("HKEY_CLASSES_ROOT\\")), QStringLiteral("Autre.Document"));
    EXPECT_EQ(valeur(extension), QStringLiteral("<absente>"));
    EXPECT_EQ(valeur(identite.Classe + QStringLiteral("\\shell\\open\\command")),
              QStringLiteral("\"C:\\Jeux\\GRV.exe\" \"%1\""));
}

TEST_F(RegistreTest, programStartedFromElsewhereTakesTheCommandAndIconOver)
{
    TAssociationRegistre(identite).Associer(QStringLiteral("C:/Ancien/GRV.exe"));
    TAssociationRegistre(identite).Associer(QStringLiteral("D:/Nouveau dossier/GRV.exe"));
    EXPECT_EQ(valeur(extension), identite.Classe);
    EXPECT_EQ(valeur(identite.Classe + QStringLiteral("\\DefaultIcon")),
              QStringLiteral("D:\\Nouveau dossier\\GRV.exe,0"));
    EXPECT_EQ(valeur(identite.Classe + QStringLiteral("\\shell\\open\\command")),
              QStringLiteral("\"D:\\Nouveau dossier\\GRV.exe\" \"%1\""));
}

// The thumbnailer's DLL beside the program: its class names it, in the apartment model, and the
// type names the class as its thumbnail handler; a program started from elsewhere takes it over.
TEST_F(RegistreTest, thumbnailerBesideTheProgramIsRegisteredForIt)
{
    for (const QString &dossier : {QStringLiteral("Ancien"), QStringLiteral("Nouveau \u00e9t\u00e9")}) {
        const QString exe = programme(dossier, true);
        TAssociationRegistre(identite).Associer(exe);
        EXPECT_EQ(valeur(serveur),
                  QDir::toNativeSeparators(QFileInfo(exe).absolutePath() + QLatin1Char('/') + identite.Vignetteur +
                                           QStringLiteral(".dll")));
        QString sortie;
        ASSERT_EQ(reg({QStringLiteral("query"), ClassesUtilisateur + serveur, QStringLiteral("/v"),
                       QStringLiteral("ThreadingModel")},
                      &sortie),
                  0);
        EXPECT_TRUE(sortie.contains(QStringLiteral("REG_SZ    Apartment"))) << sortie.toStdString();
        EXPECT_EQ(valeur(vignettes), identite.ClasseVignette);
    }
}

// Without the DLL beside the program no class is registered; under an extension another
// program registered, the class is, but the type names no thumbnail handler there.
TEST_F(RegistreTest, thumbnailerWithoutItsDllOrItsExtensionIsNotNamed)
{
    TAssociationRegistre(identite).Associer(programme(QStringLiteral("Seul"), false));
    EXPECT_EQ(valeur(serveur), QStringLiteral("<absente>"));
    EXPECT_EQ(valeur(vignettes), QStringLiteral("<absente>"));

    ASSERT_EQ(reg({QStringLiteral("delete"), ClassesUtilisateur + extension, QStringLiteral("/f")}), 0);
    ASSERT_EQ(reg({QStringLiteral("add"), QStringLiteral("HKCR\\") + extension, QStringLiteral("/ve"),
                   QStringLiteral("/d"), QStringLiteral("Autre.Document"), QStringLiteral("/f")}),
              0);
    TAssociationRegistre(identite).Associer(programme(QStringLiteral("Avec"), true));
    EXPECT_NE(valeur(serveur), QStringLiteral("<absente>"));
    EXPECT_EQ(valeur(vignettes), QStringLiteral("<absente>"));
    EXPECT_EQ(valeur(vignettes, QStringLiteral("HKEY_CLASSES_ROOT\\")), QStringLiteral("<absente>"));
}

// A class name the registry refuses (longer than a key's 255 characters): the failure names
// the key, and the extension written before it stays.
TEST_F(RegistreTest, refusedKeyThrowsWithItsNameAndKeepsWhatWasWritten)
{
    identite.Classe = QString(300, QLatin1Char('G'));
    try {
        TAssociationRegistre(identite).Associer(QStringLiteral("C:/Jeux/GRV.exe"));
        FAIL() << "no failure";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(identite.Classe)) << e.what();
    }
    EXPECT_EQ(valeur(extension), identite.Classe);
}

// GRV.ini beside the program when its folder takes a file, written and read back under a
// name beyond the ANSI code page; in the user's application data folder when not.
TEST(CheminParametres, besideTheProgramWhenItsFolderTakesAFileElseInTheApplicationData)
{
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    const QString dossier = temporaire.filePath(QStringLiteral("Gorvane \u03b6 \u65e5\u672c"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString aCote = CheminParametres(QStringLiteral("GRV.ini"), dossier);
    EXPECT_EQ(aCote, dossier + QStringLiteral("/GRV.ini"));
    // As start-up writes the colours: one key after the other, each replacing the file.
    TFichierIni ini(aCote);
    const QStringList cles = {QStringLiteral("Fond"), QStringLiteral("Plateau"), QStringLiteral("Joueur1")};
    for (qsizetype i = 0; i < cles.size(); ++i)
        ini.EcrireEntier(QStringLiteral("Couleurs"), cles[i], 0x00FF8000 + static_cast<int>(i));
    for (qsizetype i = 0; i < cles.size(); ++i)
        EXPECT_EQ(TFichierIni(aCote).LireEntier(QStringLiteral("Couleurs"), cles[i], -1), 0x00FF8000 + i);
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("GRV.ini")});
    // Lines ended as Windows' text files end them.
    QFile fichier(aCote);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), QByteArray("[Couleurs]\r\nFond=16744448\r\nPlateau=16744449\r\nJoueur1=16744450\r\n"));

    const QString ailleurs = CheminParametres(QStringLiteral("GRV.ini"), temporaire.filePath(QStringLiteral("absent")));
    const QString donnees = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    ASSERT_FALSE(donnees.isEmpty());
    EXPECT_EQ(QFileInfo(ailleurs).absoluteFilePath().toLower(),
              (donnees + QStringLiteral("/gorvane/GRV.ini")).toLower());

    // A folder that takes no file, whoever runs the tests (Wine's Z: is the host's root, and
    // not even root makes a file in /proc): a file already beside the program is the one,
    // as an administrator's GRV.ini beside a shared copy; without it, the application data.
    const QString lectureSeule = QStringLiteral("Z:/proc");
    ASSERT_TRUE(QFileInfo::exists(lectureSeule + QStringLiteral("/version")));
    EXPECT_EQ(CheminParametres(QStringLiteral("version"), lectureSeule).toStdString(),
              (lectureSeule + QStringLiteral("/version")).toStdString());
    EXPECT_EQ(QFileInfo(CheminParametres(QStringLiteral("GRV.ini"), lectureSeule)).absoluteFilePath().toLower().toStdString(),
              (donnees + QStringLiteral("/gorvane/GRV.ini")).toLower().toStdString());
}

// A settings file that cannot be written is named as Windows writes paths.
TEST(FichierIni, failureNamesThePathWithBackslashes)
{
    QTemporaryDir temporaire;
    ASSERT_TRUE(temporaire.isValid());
    const QString chemin = temporaire.filePath(QStringLiteral("absent/GRV.ini"));
    try {
        TFichierIni(chemin).EcrireEntier(QStringLiteral("Couleurs"), QStringLiteral("Fond"), 1);
        FAIL() << "no failure";
    } catch (const std::runtime_error &e) {
        const QString texte = QString::fromUtf8(e.what());
        EXPECT_EQ(texte, QStringLiteral("Impossible d'écrire dans ") + QDir::toNativeSeparators(chemin));
        EXPECT_FALSE(texte.contains(QLatin1Char('/'))) << e.what();
    }
}

}  // namespace
