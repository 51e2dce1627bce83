/*
 * Tests the saving and reopening of a game through scratch folders and raw bytes. Each fixture
 * test gets its own folder, which is removed afterwards, and checks both what a save returns and
 * what it leaves on disk. The layout is pinned by fixed offsets: 16 header bytes, then 43 boards
 * of 42 one-byte cells, 1822 bytes in all. Failure tests compare the earlier file's bytes before
 * and after a save that must fail, and list the folder to catch leftovers. The program's own fsync
 * shares one flag with the test of a disk that cannot keep data, so that flag must be reset after
 * use.
 */
#include "droits.h"
#include "model/basegv.h"
#include "plateau_ascii.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// While a test sets it, every fsync fails, as on a disk that cannot keep the data.
bool fsyncEchoue = false;
}  // namespace

// The model's saves, linked into this program, call this fsync in place of the system's.
extern "C" int fsync(int fd)
{
    if (fsyncEchoue) {
        errno = EIO;
        return -1;
    }
    // Goes straight to the kernel, because a call to fsync by name would come back to this
    // function and recurse without end.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

using Octets = std::vector<uint8_t>;

class FichierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so it needs a writable string; the folder's real
        // name is known only after the call.
        std::string modele = (fs::temp_directory_path() / "grv-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier_ = modele;
        // mkdtemp creates the folder for its owner alone (0700). Opening it to 0755 lets a process
        // that has given up root rights still reach the files in it, so only the missing write
        // permission can stop its save.
        fs::permissions(dossier_,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
    }
    void TearDown() override
    {
        // Gives back the write permission a test may have removed; without it an ordinary user
        // could not delete the folder's files.
        fs::permissions(dossier_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dossier_);
    }

    std::string chemin(const std::string &nom) const { return (dossier_ / nom).string(); }

    static Octets lire(const std::string &nom)
    {
        // A file that cannot be opened gives an empty vector, not an error, so a missing file
        // shows up as a mismatch with the expected bytes.
        std::ifstream f(nom, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    }
    static void ecrire(const std::string &nom, const Octets &octets)
    {
        std::ofstream f(nom, std::ios::binary);
        f.write(reinterpret_cast<const char *>(octets.data()), static_cast<std::streamsize>(octets.size()));
    }
    // Lists direct entries only, in no defined order. Callers can compare the result as it stands
    // because they expect one entry at most.
    std::vector<std::string> contenuDossier() const
    {
        std::vector<std::string> noms;
        for (const auto &e : fs::directory_iterator(dossier_))
            noms.push_back(e.path().filename().string());
        return noms;
    }

    fs::path dossier_;
};

// A game with an abandoned line: five moves, two undone, one other move played.
TGorvane partieAvecLigneAbandonnee()
{
    TGorvane g = partieJouee({4, 4, 3, 5, 2});
    // Going back lowers Coup but leaves CoupMax and the later boards alone. The move in column 7
    // then becomes move 4 and rewrites board 4, while CoupMax stays 5 and board 5 still holds the
    // five tokens of the old line.
    g.Coup = 3;
    return partieJouee({7}, g);
}

TEST_F(FichierTest, roundTripKeepsEveryFieldAndTheAbandonedLine)
{
    TGorvane g = partieAvecLigneAbandonnee();
    g.Version = 7;
    ASSERT_EQ(g.CoupMax, 5);
    ASSERT_TRUE(g.Enregistrer(chemin("partie.grv")));
    EXPECT_EQ(fs::file_size(chemin("partie.grv")), 1822u);

    TGorvane relu;
    ASSERT_TRUE(relu.Charger(chemin("partie.grv")));
    EXPECT_EQ(relu, g);
    EXPECT_EQ(relu.Version, 7);
    // Board 5 lies beyond the current move, so this fails if only the boards up to Coup are saved
    // or restored.
    EXPECT_EQ(relu.NombrePions(5), 5) << "the abandoned line's last board";

    ASSERT_TRUE(relu.Enregistrer(chemin("encore.grv")));
    EXPECT_EQ(lire(chemin("encore.grv")), lire(chemin("partie.grv")));
}

// A name is bytes, up to 255 of them: whatever they are (Latin-1 here, no UTF-8) the game
// saves under them, opens from them and saves back to them. One byte more fails and leaves
// nothing behind.
TEST_F(FichierTest, namesUpTo255BytesSaveAndOpenAsGiven)
{
    struct Cas {
        const char *quoi;
        std::string nom;
        bool enregistre;
    };
    // clang-format off
    const Cas cas[] = {
        {"short",     "p.grv",                        true},
        {"250 bytes", std::string(246, 'n') + ".grv", true},
        {"255 bytes", std::string(251, 'n') + ".grv", true},
        {"Latin-1",   "\xe9t\xe9.grv",                true},
        {"256 bytes", std::string(252, 'n') + ".grv", false},
    };
    // clang-format on
    const TGorvane g = partieAvecLigneAbandonnee();
    const auto o = g.VersOctets();
    for (const Cas &k : cas) {
        SCOPED_TRACE(k.quoi);
        const bool enregistre = g.Enregistrer(chemin(k.nom));
        EXPECT_EQ(enregistre, k.enregistre);
        if (!enregistre) {
            // Holds for the failing name because each successful case removes its own file at the
            // end of its turn.
            EXPECT_TRUE(contenuDossier().empty());
            continue;
        }
        // A 255-byte name leaves no room for a suffix, so a temporary file named by lengthening
        // the target would fail in that case.
        EXPECT_EQ(contenuDossier(), std::vector<std::string>{k.nom});
        EXPECT_EQ(lire(chemin(k.nom)), Octets(o.begin(), o.end()));
        TGorvane relu;
        EXPECT_TRUE(relu.Charger(chemin(k.nom)));
        EXPECT_EQ(relu, g);
        // Changes the game so that the second save must write different bytes; a save that did
        // nothing would otherwise pass.
        relu.JouerCoup(1);
        EXPECT_TRUE(relu.Enregistrer(chemin(k.nom)));
        EXPECT_EQ(contenuDossier(), std::vector<std::string>{k.nom});
        const auto encore = relu.VersOctets();
        EXPECT_EQ(lire(chemin(k.nom)), Octets(encore.begin(), encore.end()));
        fs::remove(chemin(k.nom));
    }
}

TEST_F(FichierTest, firstMoveFileMatchesByteForByte)
{
    TGorvane g;
    g.NouveauCoup();
    g.Plateaux[1][4][1] = g.JoueurCourant();
    // The call matters to the file as well as to the check: the value expected in byte 14 is the
    // Direction it leaves.
    ASSERT_EQ(g.Alignement(4, 1), 0);
    ASSERT_TRUE(g.Enregistrer(chemin("premier.grv")));

    // Boards are stored column by column, six rows each. Board 1, column 4, row 1 is therefore at
    // 16 + 1 * 42 + 3 * 6 + 0 = 76.
    Octets attendu(1822, 0);
    attendu[0] = 1;   // Version
    attendu[4] = 1;   // Coup
    attendu[5] = 1;   // CoupMax
    attendu[14] = 4;  // Direction of a test without a line
    attendu[76] = 1;  // board 1, column 4, row 1
    EXPECT_EQ(lire(chemin("premier.grv")), attendu);
}

TEST_F(FichierTest, integersAreLittleEndian)
{
    TGorvane g;
    g.Version = 0x01020304;
    g.NbArriere = -2;
    g.NbAvant = 0x0A0B0C0D;
    const auto o = g.VersOctets();
    EXPECT_EQ((Octets{o.begin(), o.begin() + 4}), (Octets{4, 3, 2, 1}));
    // NbArriere starts at offset 6, directly after two one-byte fields, so the format has no
    // alignment padding. In two's complement -2 is 0xFFFFFFFE, stored lowest byte first.
    EXPECT_EQ((Octets{o.begin() + 6, o.begin() + 10}), (Octets{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ((Octets{o.begin() + 10, o.begin() + 14}), (Octets{0x0D, 0x0C, 0x0B, 0x0A}));
}

// Values that use every byte of a field come back, through the bytes and through a file.
TEST_F(FichierTest, integersComeBackWithEveryByte)
{
    for (const int32_t v : {256, 0x01020304, -2, -256, INT32_MIN, INT32_MAX}) {
        TGorvane g = partieAvecLigneAbandonnee();
        g.Version = v;
        // The complement differs from both neighbouring values in every bit, so fields read from
        // each other's place do not compare equal. INT32_MIN, for example, puts INT32_MAX here.
        g.NbArriere = ~v;
        g.NbAvant = v;
        const auto o = g.VersOctets();
        TGorvane depuisOctets;
        EXPECT_TRUE(depuisOctets.DepuisOctets(o.data(), o.size()));
        EXPECT_EQ(depuisOctets, g) << v;
        TGorvane depuisFichier;
        EXPECT_TRUE(g.Enregistrer(chemin("p.grv")) && depuisFichier.Charger(chemin("p.grv")));
        EXPECT_EQ(depuisFichier, g) << v;
    }
}

TEST_F(FichierTest, readerNeedsTheFirst1822BytesAndIgnoresTheRest)
{
    TGorvane source = partieAvecLigneAbandonnee();
    const auto o = source.VersOctets();
    // Every truncation: a game cut inside any field, by any number of its bytes, is refused.
    for (std::size_t taille = 0; taille < o.size(); ++taille) {
        TGorvane g;
        EXPECT_FALSE(g.DepuisOctets(o.data(), taille)) << taille << " bytes";
    }
    struct Cas {
        std::size_t taille;
        bool accepte;
    };
    for (const Cas &k : {Cas{0, false}, Cas{16, false}, Cas{1821, false}, Cas{1822, true}, Cas{1823, true}}) {
        Octets octets(o.begin(), o.end());
        // Cuts the game short or extends it with 0xFF. For 1823 bytes the extra one is no valid
        // cell value, yet it must not matter.
        octets.resize(k.taille, 0xFF);
        ecrire(chemin("t.grv"), octets);
        TGorvane g;
        EXPECT_EQ(g.Charger(chemin("t.grv")), k.accepte) << k.taille << " bytes";
        if (k.accepte) {
            EXPECT_EQ(g, source);
        }
    }
    TGorvane g;
    EXPECT_FALSE(g.Charger(chemin("absent.grv")));
    EXPECT_EQ(g, TGorvane{}) << "a missing file leaves the constructed record";
    // On Linux a folder can be opened for reading and fails only when read, so checking the
    // opening alone would not refuse it.
    EXPECT_FALSE(g.Charger(dossier_.string())) << "a folder is no game";
}

TEST_F(FichierTest, readerRefusesOnlyValuesThatWouldIndexOutsideTheTables)
{
    // A whole game: board k holds the first k tokens of the full board.
    const TGorvane plein = [] {
        TGorvane g;
        const TPlateau fin = plateauDepuis({"2121212", "2121212", "1212121", "1212121", "2121212", "2121212"});
        for (int k = 1; k <= 42; ++k) {
            // Opens board k as a copy of board k - 1, so one new cell is enough to give it k
            // tokens.
            g.NouveauCoup();
            // Fills the columns from left to right, each from the bottom up: k = 8 gives column 2,
            // row 1. The players do not alternate this way, and the reader must accept that.
            const int c = (k - 1) / 6 + 1;
            const int r = (k - 1) % 6 + 1;
            g.Plateaux[k][c][r] = fin[c][r];
        }
        return g;
    }();
    // Boards run from 0 to 42 and cells hold 0, 1 or 2, so 43 and 3 are the first values out of
    // range. Games that are merely inconsistent, with room left or a token missing, stay within
    // the tables and must open.
    struct Cas {
        const char *quoi;
        std::size_t offset;
        uint8_t valeur;
        bool accepte;
    };
    const std::size_t dernier = 1821;  // board 42, column 7, row 6
    // Skips the header and boards 0 to 41, then five cells of column 1: 16 + 1764 + 5 = 1785, its
    // top row.
    const std::size_t hautColonne1Plateau42 = 16 + 42 * 42 + 5;
    // clang-format off
    for (const Cas &k : {Cas{"full board 42 as played", 0, 1, true},
                         Cas{"Coup 43", 4, 43, false},
                         Cas{"Coup 255", 4, 255, false},
                         Cas{"CoupMax 43", 5, 43, false},
                         Cas{"Gagnant 3", 15, 3, false},
                         Cas{"cell 3", dernier, 3, false},
                         Cas{"cell 3 on board 0", 16, 3, false},
                         // Saved at the start of the last fall: board 42 still the copy of board 41.
                         Cas{"Coup 42 with room on top", dernier, 0, true},
                         Cas{"Coup 42 with room in column 1", hautColonne1Plateau42, 0, true},
                         Cas{"board 41 with fewer than 41 tokens", 16 + 41 * 42, 0, true},
                         Cas{"odd Direction and runs kept", 14, 200, true}}) {
        // clang-format on
        const auto o = plein.VersOctets();
        Octets octets(o.begin(), o.end());
        // Only this byte differs from a game that opens, so a refusal can be put down to it alone.
        octets[k.offset] = k.valeur;
        ecrire(chemin("t.grv"), octets);
        TGorvane g;
        EXPECT_EQ(g.Charger(chemin("t.grv")), k.accepte) << k.quoi;
    }
}

TEST_F(FichierTest, gameSavedAtTheStartOfAFallOpensAndPlaysOn)
{
    // Another program wrote the game before the fall's first tick: board 3 is still board 2.
    TGorvane source = partieJouee({4, 4});
    source.NouveauCoup();
    const std::vector<std::string> avant = {".......", ".......", ".......", ".......", "...2...", "...1..."};
    ASSERT_EQ(source.Plateaux[3], plateauDepuis(avant));
    const auto o = source.VersOctets();
    ecrire(chemin("chute.grv"), Octets(o.begin(), o.end()));
    TGorvane g;
    ASSERT_TRUE(g.Charger(chemin("chute.grv")));
    EXPECT_EQ(g, source);
    // Play goes on from the board as stored.
    g = partieJouee({4}, g);
    // Coup reaches 4 with only three tokens on the board, since move 3 never placed one. The new
    // token is player 2's, as for any fourth move; counting tokens would give player 1.
    EXPECT_EQ(g.Coup, 4);
    EXPECT_EQ(g.Plateaux[4], plateauDepuis({".......", ".......", ".......", "...2...", "...2...", "...1..."}));
}

TEST(Partie, noBoardIsOpenedPastTheLast)
{
    TGorvane g;
    g.Coup = g.CoupMax = 42;
    // Makes board 42 differ from the empty board 41, so copying one over the other would be
    // noticed even if Coup stayed at 42.
    g.Plateaux[42][1][1] = 1;
    const TGorvane avant = g;
    g.NouveauCoup();
    EXPECT_EQ(g, avant);
}

TEST_F(FichierTest, savingOverALongerFileLeavesExactly1822Bytes)
{
    // Writing over the old bytes without shortening the file would leave its length at 5000.
    ecrire(chemin("p.grv"), Octets(5000, 9));
    ASSERT_TRUE(TGorvane{}.Enregistrer(chemin("p.grv")));
    EXPECT_EQ(fs::file_size(chemin("p.grv")), 1822u);
    EXPECT_EQ(contenuDossier(), std::vector<std::string>{"p.grv"});
}

TEST_F(FichierTest, savingIntoAMissingFolderFailsAndCreatesNothing)
{
    EXPECT_FALSE(TGorvane{}.Enregistrer(chemin("absent/p.grv")));
    EXPECT_TRUE(contenuDossier().empty());
}

TEST_F(FichierTest, savingOntoAFolderFailsAndLeavesNoTemporaryFile)
{
    fs::create_directory(chemin("dossier.grv"));
    // A file cannot take the place of a folder, so a save that prepares a temporary file has to
    // remove it when that last step is refused.
    EXPECT_FALSE(TGorvane{}.Enregistrer(chemin("dossier.grv")));
    EXPECT_EQ(contenuDossier(), std::vector<std::string>{"dossier.grv"});
}

TEST_F(FichierTest, failedSaveInAReadOnlyFolderKeepsTheEarlierFile)
{
    ASSERT_TRUE(TGorvane{}.Enregistrer(chemin("p.grv")));
    const Octets avant = lire(chemin("p.grv"));
    // Without write permission on the folder no entry can be created, renamed or removed in it,
    // even though p.grv itself stays writable by its owner.
    fs::permissions(dossier_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    bool ok = true;
    {
        // Root ignores permission bits, and its save would succeed. The object lives only for the
        // save, so the checks below run after its scope has ended.
        CommePersonne personne;
        if (!personne.valable())
            GTEST_SKIP() << "cannot drop root rights here";
        ok = partieAvecLigneAbandonnee().Enregistrer(chemin("p.grv"));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(lire(chemin("p.grv")), avant);
    EXPECT_EQ(contenuDossier(), std::vector<std::string>{"p.grv"});
}

TEST_F(FichierTest, saveOntoAFullDiskFailsAndKeepsTheEarlierFile)
{
    // A small file system of two pages: the earlier save takes one, a filler the other.
    const std::string point = chemin("petit");
    fs::create_directory(point);
    if (::geteuid() != 0 || std::system(("mount -t tmpfs -o size=8k tmpfs '" + point + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const std::string nom = point + "/p.grv";
    // Results are kept in variables and checked after the unmount: an assertion that returned
    // early would leave the file system mounted inside the folder TearDown has to delete.
    const bool ecrit = TGorvane{}.Enregistrer(nom);
    const Octets avant = lire(nom);
    // Asks for 64 KiB where at most 4 remain, so the write stops when the disk is full. The
    // unnamed stream closes at the end of this statement, before the save begins.
    std::ofstream(point + "/remplissage", std::ios::binary) << std::string(64 * 1024, 'x');
    const bool ok = partieAvecLigneAbandonnee().Enregistrer(nom);
    const Octets apres = lire(nom);
    std::vector<std::string> noms;
    for (const auto &e : fs::directory_iterator(point))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(std::system(("umount '" + point + "'").c_str()), 0);
    ASSERT_TRUE(ecrit);
    EXPECT_FALSE(ok);
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(noms, (std::vector<std::string>{"p.grv", "remplissage"})) << "no temporary file left behind";
}

TEST_F(FichierTest, saveWhoseDataDoesNotReachTheDiskFailsAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(TGorvane{}.Enregistrer(chemin("p.grv")));
    const Octets avant = lire(chemin("p.grv"));
    fsyncEchoue = true;
    const bool ok = partieAvecLigneAbandonnee().Enregistrer(chemin("p.grv"));
    // Reset before any check, so that no later test in this process inherits the failing fsync.
    fsyncEchoue = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(lire(chemin("p.grv")), avant);
    EXPECT_EQ(contenuDossier(), std::vector<std::string>{"p.grv"});
}

TEST_F(FichierTest, savedFileGetsTheUsualPermissions)
{
    // Fixes the mask whatever the caller's setting: an ordinary new file then gets 0666 without
    // 022, that is 0644. A temporary file made by mkstemp starts as 0600 and would keep that
    // unless changed.
    const mode_t masque = ::umask(022);
    ASSERT_TRUE(TGorvane{}.Enregistrer(chemin("p.grv")));
    ::umask(masque);
    EXPECT_EQ(fs::status(chemin("p.grv")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
