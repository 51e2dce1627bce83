/*
 * Checks how integers are read from and written to an ini file, first through whole-file cases and
 * then on disk. Table-driven tests pair a file's content with the value read or the bytes expected
 * after a write, and single tests follow sequences of writes. On disk, the tests prepare a file in
 * a temporary folder, act through TFichierIni and compare the raw bytes, so a change outside the
 * key's line shows. The last group narrows the mode bits, drops root rights within a block and
 * reopens the modes before looking at the result.
 */
#include "desktop/fichierini.h"
#include "fichiers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FichierIniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        // An ordinary user must reach the files when root drops its rights.
        ASSERT_TRUE(changerMode(dossier_.path(), 0755));
    }
    // Some tests close the folder to 0555 and may leave early through an assertion or a skip. This
    // runs even then, and before dossier_ is destroyed, so the folder can be emptied and removed.
    void TearDown() override { EXPECT_TRUE(changerMode(dossier_.path(), 0755)); }

    // Gives a path only; nothing exists there until a test writes it, which is what the
    // missing-file case relies on.
    QString chemin() const { return dossier_.filePath("reglages.ini"); }

    QTemporaryDir dossier_;
};

// ---- Reading: [Couleurs] Fond, default -7.

constexpr int32_t Defaut = -7;

struct CasLecture {
    // Becomes part of the generated test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *nom;
    const char *contenu;  // nullptr: no file at all
    // Defaut marks content that must be refused. No case holds -7 in its text, so a fallback can't
    // be mistaken for a parsed value.
    int32_t attendu;
};

// GoogleTest finds this by argument type when it prints a parameter; without it, failures would
// show the struct's raw bytes.
void PrintTo(const CasLecture &c, std::ostream *os) { *os << c.nom; }

// Takes WithParamInterface rather than TestWithParam, because FichierIniTest already derives from
// ::testing::Test and a second such base would be ambiguous.
class Lecture : public FichierIniTest, public ::testing::WithParamInterface<CasLecture> {};

TEST_P(Lecture, readsTheIntegerOrFallsBackToTheDefault)
{
    if (GetParam().contenu != nullptr) {
        ASSERT_TRUE(ecrire(chemin(), GetParam().contenu));
    }
    // Hexadecimal is read as a 32-bit pattern: $00FF00 gives 255 * 256 = 65280 and $FFFFFFFF gives
    // -1. Decimal is held to the signed range, so 2147483648 falls back to the default. Nine hex
    // digits fall back too, even when their value is 1.
    EXPECT_EQ(TFichierIni(chemin()).LireEntier("Couleurs", "Fond", Defaut), GetParam().attendu);
}

// clang-format off
const CasLecture casLecture[] = {
    {"decimal", "[Couleurs]\nFond=42\n", 42},
    {"negativeDecimal", "[Couleurs]\nFond=-42\n", -42},
    {"plusSign", "[Couleurs]\nFond=+42\n", 42},
    {"int32Max", "[Couleurs]\nFond=2147483647\n", INT32_MAX},
    {"int32Min", "[Couleurs]\nFond=-2147483648\n", INT32_MIN},
    {"dollarHex", "[Couleurs]\nFond=$00FF00\n", 65280},
    {"zeroXHex", "[Couleurs]\nFond=0x00FF00\n", 65280},
    {"upperZeroXLowerDigits", "[Couleurs]\nFond=0Xff\n", 255},
    {"eightHexOnesIsMinusOne", "[Couleurs]\nFond=$FFFFFFFF\n", -1},
    {"word", "[Couleurs]\nFond=rouge\n", Defaut},
    {"emptyValue", "[Couleurs]\nFond=\n", Defaut},
    {"trailingGarbage", "[Couleurs]\nFond=42px\n", Defaut},
    {"hexTrailingGarbage", "[Couleurs]\nFond=$FFG\n", Defaut},
    {"spaceInside", "[Couleurs]\nFond=4 2\n", Defaut},
    {"aboveInt32", "[Couleurs]\nFond=2147483648\n", Defaut},
    {"belowInt32", "[Couleurs]\nFond=-2147483649\n", Defaut},
    {"nineHexDigits", "[Couleurs]\nFond=$000000001\n", Defaut},
    {"bareDollar", "[Couleurs]\nFond=$\n", Defaut},
    {"bareZeroX", "[Couleurs]\nFond=0x\n", Defaut},
    {"signedHex", "[Couleurs]\nFond=$-1\n", Defaut},
    {"twoSigns", "[Couleurs]\nFond=+-1\n", Defaut},
    {"missingKey", "[Couleurs]\nPlateau=1\n", Defaut},
    {"missingSection", "[Fenetre]\nFond=1\n", Defaut},
    {"keyThatIsAPrefix", "[Couleurs]\nFon=1\n", Defaut},
    {"sectionThatIsAPrefix", "[Couleur]\nFond=1\n", Defaut},
    {"emptyKey", "[Couleurs]\n=1\n", Defaut},
    {"missingFile", nullptr, Defaut},
    {"namesInAnotherCase", "[COULEURS]\nfOnD=42\n", 42},
    {"blanksAroundNamesAndValue", " [ Couleurs ] \n\t Fond \t=  42 \t\n", 42},
    {"crlf", "[Couleurs]\r\nFond=42\r\n", 42},
    {"lastLineWithoutEnding", "[Couleurs]\nFond=42", 42},
    {"commentedKeysDoNotCount", "[Couleurs]\n;Fond=1\n  # Fond=2\nFond=3\n", 3},
    {"sameKeyInOtherSections", "Fond=1\n[Fenetre]\nFond=2\n[Couleurs]\nFond=3\n[Autre]\nFond=4\n", 3},
    {"firstKeyWins", "[Couleurs]\nFond=1\nfond=2\n", 1},
    {"laterSectionOfTheSameNameIsIgnored", "[Couleurs]\nPlateau=1\n[couleurs]\nFond=3\n", Defaut},
};
// clang-format on
// clang-format off
INSTANTIATE_TEST_SUITE_P(FichierIni, Lecture, ::testing::ValuesIn(casLecture),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

// ---- Writing, in memory.

struct CasEcriture {
    const char *nom;
    const char *avant;
    const char *cle;  // in section Couleurs, value 5
    const char *apres;
};

void PrintTo(const CasEcriture &c, std::ostream *os) { *os << c.nom; }

// Needs no folder: the text goes through the ini functions in memory.
class Ecriture : public ::testing::TestWithParam<CasEcriture> {};

TEST_P(Ecriture, changesOnlyTheKeysLine)
{
    const CasEcriture &c = GetParam();
    const QByteArray apres = ini::avecValeur(c.avant, "Couleurs", c.cle, "5");
    EXPECT_EQ(apres, QByteArray(c.apres));
    // Reading the result back checks that writer and reader agree on which line holds the key.
    // With two Couleurs sections, the reader stops at the first, so a key added to the second
    // would not be found.
    EXPECT_EQ(ini::valeur(apres, "Couleurs", c.cle), QByteArray("5"));
}

// clang-format off
const CasEcriture casEcriture[] = {
    {"replacesTheValue", "[Couleurs]\nFond=1\nPlateau=2\n", "Plateau", "[Couleurs]\nFond=1\nPlateau=5\n"},
    {"keepsTheKeysSpellingAndIndent", "[couleurs]\n  FOND = 12  \n", "Fond", "[couleurs]\n  FOND = 5\n"},
    {"fillsAnEmptyValue", "[Couleurs]\nFond=   \n", "Fond", "[Couleurs]\nFond=5\n"},
    {"keepsCrlf", "[Couleurs]\r\nFond=1\r\n", "Fond", "[Couleurs]\r\nFond=5\r\n"},
    {"addsAfterTheSectionsLastKey", "[Couleurs]\nFond=1\n; Fenetre\n\n[Fenetre]\nX=1\n", "Plateau",
     "[Couleurs]\nFond=1\nPlateau=5\n; Fenetre\n\n[Fenetre]\nX=1\n"},
    {"addsToAnEmptySection", "[Couleurs]\n\n[Fenetre]\n", "Fond", "[Couleurs]\nFond=5\n\n[Fenetre]\n"},
    {"addsWithCrlf", "[Couleurs]\r\nFond=1\r\n", "Plateau", "[Couleurs]\r\nFond=1\r\nPlateau=5\r\n"},
    {"addsAfterALastLineWithoutEnding", "[Couleurs]\nFond=1", "Plateau", "[Couleurs]\nFond=1\nPlateau=5\n"},
    {"addsToTheFirstOfTwoSections", "[Couleurs]\nFond=1\n[Couleurs]\nPlateau=2\n", "Plateau",
     "[Couleurs]\nFond=1\nPlateau=5\n[Couleurs]\nPlateau=2\n"},
    {"commentedKeyIsNotTheKey", "[Couleurs]\n;Fond=1\n", "Fond", "[Couleurs]\nFond=5\n;Fond=1\n"},
    {"appendsAMissingSection", "Fond=1\n[Fenetre]\nFond=2\n", "Fond",
     "Fond=1\n[Fenetre]\nFond=2\n[Couleurs]\nFond=5\n"},
    {"appendsASectionWithCrlf", "[Fenetre]\r\nX=1\r\n", "Fond", "[Fenetre]\r\nX=1\r\n[Couleurs]\r\nFond=5\r\n"},
    {"appendsAfterALastLineWithoutEnding", "; rien", "Fond", "; rien\n[Couleurs]\nFond=5\n"},
    {"startsAnEmptyFile", "", "Fond", "[Couleurs]\nFond=5\n"},
};
// clang-format on
// clang-format off
INSTANTIATE_TEST_SUITE_P(FichierIni, Ecriture, ::testing::ValuesIn(casEcriture),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

// ---- Writing to disk.

TEST_F(FichierIniTest, newFileHoldsTheKeysInTheOrderWritten)
{
    // One object serves all four writes. The first creates file and section, and each later key
    // goes after the section's last one, which gives the order compared below.
    TFichierIni ini(chemin());
    ini.EcrireEntier("Couleurs", "Fond", 0);
    ini.EcrireEntier("Couleurs", "Plateau", 16711680);
    ini.EcrireEntier("Couleurs", "Joueur1", 65535);
    ini.EcrireEntier("Couleurs", "Joueur2", 255);
    EXPECT_EQ(lire(chemin()), "[Couleurs]\nFond=0\nPlateau=16711680\nJoueur1=65535\nJoueur2=255\n");
}

TEST_F(FichierIniTest, valuesComeBackAsWritten)
{
    TFichierIni ini(chemin());
    for (const int32_t v : {INT32_MIN, -1, 0, 65280, INT32_MAX}) {
        ini.EcrireEntier("Couleurs", "Fond", v);
        // Asks with another case than the one written, and through the same object, so a write
        // must be visible to the very next read.
        EXPECT_EQ(ini.LireEntier("couleurs", "FOND", Defaut), v);
    }
    // Five writes leave one line holding the last value: the key is replaced, not repeated.
    EXPECT_EQ(lire(chemin()), "[Couleurs]\nFond=2147483647\n");
}

TEST_F(FichierIniTest, writeKeepsEveryOtherByte)
{
    // A Latin-1 comment, CRLF, blank lines, and the same key in another section.
    const QByteArray avant = "; R\xE9glages de la partie\r\n"
                             "\r\n"
                             "[Fenetre]\r\n"
                             "Fond=1\r\n"
                             "\r\n"
                             "[couleurs]\r\n"
                             "  FOND = $FF  \r\n"
                             "# Plateau en rouge\r\n"
                             "Plateau=0xFF0000\r\n"
                             "\r\n"
                             "[Divers]\r\n"
                             "x=y\r\n";
    // The lone byte E9 is not valid UTF-8, so passing the content through decoded text would alter
    // it. In the literal, the escape ends at the g because that is no hex digit.
    ASSERT_TRUE(ecrire(chemin(), avant));
    TFichierIni ini(chemin());
    // Replaces $FF and the blanks after it with a decimal 7, while the indent, the key's spelling
    // and the blanks around the equals sign stay.
    ini.EcrireEntier("Couleurs", "Fond", 7);
    // Joueur1 is absent, so it goes right after Plateau, the section's last key, and before the
    // blank line, with the file's CRLF ending.
    ini.EcrireEntier("Couleurs", "Joueur1", 65535);
    EXPECT_EQ(lire(chemin()),
              "; R\xE9glages de la partie\r\n"
              "\r\n"
              "[Fenetre]\r\n"
              "Fond=1\r\n"
              "\r\n"
              "[couleurs]\r\n"
              "  FOND = 7\r\n"
              "# Plateau en rouge\r\n"
              "Plateau=0xFF0000\r\n"
              "Joueur1=65535\r\n"
              "\r\n"
              "[Divers]\r\n"
              "x=y\r\n");
}

TEST_F(FichierIniTest, valueAlreadyHeldIsNotWrittenAgain)
{
    ASSERT_TRUE(ecrire(chemin(), "[Couleurs]\nFond=1\n"));
    // An hour back, so that a rewrite shows whatever the file system's time resolution.
    const QDateTime avant = QDateTime::currentDateTime().addSecs(-3600);
    QFile f(chemin());
    // ReadWrite opens the file without truncating it; WriteOnly alone would empty it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(avant, QFileDevice::FileModificationTime));
    f.close();
    TFichierIni(chemin()).EcrireEntier("couleurs", "fond", 1);
    EXPECT_EQ(QFileInfo(chemin()).lastModified(), avant);
    // The counterpart: a different value must move the time, which proves that the check above can
    // detect a write.
    TFichierIni(chemin()).EcrireEntier("Couleurs", "Fond", 2);
    EXPECT_NE(QFileInfo(chemin()).lastModified(), avant);
    EXPECT_EQ(lire(chemin()), "[Couleurs]\nFond=2\n");
}

TEST_F(FichierIniTest, oddFilesGiveDefaultsAndKeepTheirBytes)
{
    // Binary bytes, NULs included, and a file of several megabytes: read as "no such key",
    // and a write adds the section without touching what was there.
    QByteArray binaire;
    // 7919 % 256 is 239, an odd number, so each run of 256 steps yields every byte value once,
    // line endings and brackets included.
    for (int i = 0; i < 4096; ++i)
        binaire.append(static_cast<char>((i * 7919) % 256));
    // The 8388608 semicolons form a single comment line, and the key after it must still be found.
    const QByteArray enorme = QByteArray(8 * 1024 * 1024, ';') + "\n[Couleurs]\nFond=5\n";
    struct Cas {
        const char *quoi;
        QByteArray contenu;
        int32_t lu;
    };
    for (const Cas &k : {Cas{"binary", binaire, -1}, Cas{"huge", enorme, 5}}) {
        SCOPED_TRACE(k.quoi);
        ASSERT_TRUE(ecrire(chemin(), k.contenu));
        TFichierIni ini(chemin());
        EXPECT_EQ(ini.LireEntier("Couleurs", "Fond", -1), k.lu);
        ini.EcrireEntier("Couleurs", "Plateau", 7);
        EXPECT_EQ(ini.LireEntier("Couleurs", "Plateau", -1), 7);
        EXPECT_TRUE(lire(chemin()).startsWith(k.contenu.left(k.contenu.size() - 1)));
    }
}

TEST_F(FichierIniTest, folderInPlaceOfTheFileGivesDefaultsAndAClearFailure)
{
    // A folder bearing the file's name makes the write fail even for root, so no rights need
    // dropping here.
    ASSERT_TRUE(QDir().mkpath(chemin()));
    TFichierIni ini(chemin());
    EXPECT_EQ(ini.LireEntier("Couleurs", "Fond", 42), 42);
    try {
        ini.EcrireEntier("Couleurs", "Fond", 1);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception &e) {
        EXPECT_EQ(std::string(e.what()), "Impossible d'écrire dans " + chemin().toStdString());
    }
    EXPECT_TRUE(QFileInfo(chemin()).isDir());
}

// ---- Writes as an ordinary user, where the mode bits of file and folder decide.

struct CasDroits {
    const char *nom;
    mode_t fichier;
    mode_t dossier;
    int32_t valeur;  // the file holds Fond=1
    // True when no exception may come and the file must then hold valeur, even if it held it
    // already.
    bool ecrit;
};

void PrintTo(const CasDroits &c, std::ostream *os) { *os << c.nom; }

class Droits : public FichierIniTest, public ::testing::WithParamInterface<CasDroits> {};

TEST_P(Droits, writesWhereTheFileMayBeWrittenElseThrowsWithThePathAndLeavesItAlone)
{
    const QByteArray avant = "; garde\n[Couleurs]\nFond=1\n";
    ASSERT_TRUE(ecrire(chemin(), avant));
    // Only the mode bits stand in the way of the user who owns folder and file.
    ASSERT_TRUE(donnerAPersonne(dossier_.path()) && donnerAPersonne(chemin()));
    ASSERT_TRUE(changerMode(chemin(), GetParam().fichier) && changerMode(dossier_.path(), GetParam().dossier));
    // Tells a write that threw nothing from an exception with an empty text.
    std::string message = "<no exception>";
    {
        // The inner block ends this object's lifetime before the modes are restored and the file
        // is read.
        CommePersonne personne;
        // The skip returns from the test at once, leaving TearDown to reopen the folder.
        if (!personne.valable())
            GTEST_SKIP() << "cannot drop root rights here";
        try {
            TFichierIni(chemin()).EcrireEntier("Couleurs", "Fond", GetParam().valeur);
        } catch (const std::exception &e) {
            message = e.what();
        }
    }
    // The 0200 case leaves its owner no read permission, so the modes are reopened before the
    // content is compared.
    ASSERT_TRUE(changerMode(dossier_.path(), 0755) && changerMode(chemin(), 0644));
    if (GetParam().ecrit) {
        EXPECT_EQ(message, "<no exception>");
        EXPECT_EQ(lire(chemin()), "; garde\n[Couleurs]\nFond=" + QByteArray::number(GetParam().valeur) + "\n");
    } else {
        EXPECT_EQ(message, "Impossible d'écrire dans " + chemin().toStdString());
        EXPECT_EQ(lire(chemin()), avant);
    }
    // No temporary file may stay beside the ini file, whether the write succeeded or failed;
    // Hidden brings in names that start with a dot.
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"reglages.ini"});
}

// clang-format off
const CasDroits casDroits[] = {
    {"readOnlyFile", 0444, 0755, 2, false},
    {"unreadableFile", 0200, 0755, 2, false},  // replacing it would lose the keys we could not read
    // A value the file already holds is not written again, but the failure is still told.
    {"readOnlyFileSameValue", 0444, 0755, 1, false},
    {"readOnlyFileInReadOnlyFolder", 0444, 0555, 2, false},
    // A folder that takes no new file: the file handed to the user is written in place.
    {"writableFileInReadOnlyFolder", 0644, 0555, 2, true},
    {"writableFileInReadOnlyFolderSameValue", 0644, 0555, 1, true},
};
// clang-format on
// clang-format off
INSTANTIATE_TEST_SUITE_P(FichierIni, Droits, ::testing::ValuesIn(casDroits),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

TEST_F(FichierIniTest, noNewFileInAFolderThatTakesNone)
{
    ASSERT_TRUE(changerMode(dossier_.path(), 0555));
    {
        CommePersonne personne;
        if (!personne.valable())
            GTEST_SKIP() << "cannot drop root rights here";
        // Here the file doesn't exist, so writing in place is no way out: it would have to be
        // created, which 0555 forbids.
        EXPECT_THROW(TFichierIni(chemin()).EcrireEntier("Couleurs", "Fond", 1), std::runtime_error);
    }
    EXPECT_FALSE(QFileInfo::exists(chemin()));
}

}  // namespace
