// The saved-game file through Windows' own calls: names beyond the ANSI code page, a save
// that cannot complete keeping the earlier file, and a file read only while no one else holds it.
#include "model/basegv.h"
#include "plateau_ascii.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <windows.h>

namespace fs = std::filesystem;

namespace {

using Octets = std::vector<uint8_t>;

class FichierWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = fs::temp_directory_path() / (L"grv-" + std::to_wstring(::GetCurrentProcessId()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }

    // The model's form of a name: UTF-8.
    std::string nom(const fs::path &chemin) const
    {
        const std::u8string u8 = chemin.u8string();
        return std::string(u8.begin(), u8.end());
    }
    static Octets lire(const fs::path &chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    }
    std::vector<fs::path> contenu() const
    {
        std::vector<fs::path> noms;
        for (const auto &e : fs::directory_iterator(dossier_))
            noms.push_back(e.path().filename());
        return noms;
    }

    fs::path dossier_;
};

// Greek, Japanese and an emoji (beyond UTF-16's first plane): no ANSI code page holds them all.
TEST_F(FichierWindowsTest, namesOutsideTheCodePageSaveAndOpenUnderThatName)
{
    const fs::path chemin = dossier_ / fs::path(u8"partie \u03b6 \u65e5\u672c \U0001F3B2.grv");
    const TGorvane g = partieJouee({4, 4, 3});
    ASSERT_TRUE(g.Enregistrer(nom(chemin)));
    EXPECT_EQ(contenu(), std::vector<fs::path>{chemin.filename()});
    const auto octets = g.VersOctets();
    EXPECT_EQ(lire(chemin), Octets(octets.begin(), octets.end()));
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(nom(chemin)));
    EXPECT_EQ(relu, g);
}

TEST_F(FichierWindowsTest, savingOverALongerFileLeavesExactlyTheGameAndNoTemporaryFile)
{
    const fs::path chemin = dossier_ / "p.grv";
    std::ofstream(chemin, std::ios::binary) << std::string(5000, 'x');
    ASSERT_TRUE(partieJouee({1}).Enregistrer(nom(chemin)));
    EXPECT_EQ(fs::file_size(chemin), std::uintmax_t{TailleFichierPartie});
    EXPECT_EQ(contenu(), std::vector<fs::path>{"p.grv"});
}

// A file opened by another program without letting others replace it: the save fails, the
// earlier file and its bytes stay, and nothing else is left in the folder.
TEST_F(FichierWindowsTest, fileHeldByAnotherProgramKeepsItsBytesAndNoTemporaryFileStays)
{
    const fs::path chemin = dossier_ / "p.grv";
    const TGorvane avant = partieJouee({2, 2});
    ASSERT_TRUE(avant.Enregistrer(nom(chemin)));
    const HANDLE h = ::CreateFileW(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(partieJouee({5, 5, 5}).Enregistrer(nom(chemin)));
    ::CloseHandle(h);
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(nom(chemin)));
    EXPECT_EQ(relu, avant);
    EXPECT_EQ(contenu(), std::vector<fs::path>{"p.grv"});
}

// A saved game held open by another program, however it shares the file, is not read: the
// record keeps its constructed values. Once read, the file is the reader's no more.
TEST_F(FichierWindowsTest, fileHeldOpenByAnotherProgramIsNotReadAndAReadFileIsLetGo)
{
    const fs::path chemin = dossier_ / "p.grv";
    ASSERT_TRUE(partieJouee({2, 2}).Enregistrer(nom(chemin)));
    const DWORD partages[] = {0, FILE_SHARE_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE};
    for (const DWORD partage : partages) {
        const HANDLE h = ::CreateFileW(chemin.c_str(), GENERIC_READ, partage, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE) << "sharing " << partage;
        TGorvane g;
        EXPECT_FALSE(g.Charger(nom(chemin))) << "sharing " << partage;
        EXPECT_EQ(g, TGorvane()) << "sharing " << partage;
        ::CloseHandle(h);
    }
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(nom(chemin)));
    EXPECT_EQ(relu, partieJouee({2, 2}));
    const HANDLE seul =
        ::CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(seul, INVALID_HANDLE_VALUE);
    ::CloseHandle(seul);
}

// Each name the save must refuse, leaving the folder as it was.
struct CasRefuse {
    const char *cas;
    std::string (*nom)(const std::string &dossier);
};

class Refus : public FichierWindowsTest, public ::testing::WithParamInterface<CasRefuse> {};

TEST_P(Refus, saveFailsOpenFailsAndTheFolderStaysAsItWas)
{
    fs::create_directory(dossier_ / "sous-dossier");
    const std::string chemin = GetParam().nom(nom(dossier_));
    EXPECT_FALSE(partieJouee({1}).Enregistrer(chemin));
    TGorvane g;
    EXPECT_FALSE(g.Charger(chemin));
    EXPECT_EQ(contenu(), std::vector<fs::path>{"sous-dossier"});
    EXPECT_TRUE(fs::is_empty(dossier_ / "sous-dossier"));
}

INSTANTIATE_TEST_SUITE_P(
    Noms, Refus,
    ::testing::Values(CasRefuse{"missingFolder", [](const std::string &d) { return d + "\\absent\\p.grv"; }},
                      CasRefuse{"ontoAFolder", [](const std::string &d) { return d + "\\sous-dossier"; }},
                      CasRefuse{"notUtf8", [](const std::string &d) { return d + "\\p\xe9.grv"; }},
                      CasRefuse{"empty", [](const std::string &) { return std::string(); }}),
    [](const ::testing::TestParamInfo<CasRefuse> &info) { return std::string(info.param.cas); });

}  // namespace
