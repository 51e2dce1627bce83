// GRV.exe as Windows takes it: its resources in French, its manifest read by the loader's
// activation context, and --help and --version written into the console it was started from,
// or into a redirected output as they are.
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// The program under test, where the build puts it (GRV_EXE_RELATIF: from this test's folder).
std::wstring programme()
{
    std::wstring moi(MAX_PATH, L'\0');
    moi.resize(::GetModuleFileNameW(nullptr, moi.data(), MAX_PATH));
    std::wstring relatif = GRV_EXE_RELATIF;
    for (wchar_t &c : relatif)
        if (c == L'/')
            c = L'\\';
    return moi.substr(0, moi.find_last_of(L'\\') + 1) + relatif;
}

// An element of the compatibility the loader read, as Windows 10 1903 and later (and Wine 8)
// lay it out; MinGW-w64's header has the older layout, without the tested version.
struct ElementCompatibilite {
    GUID Id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE Type;
    ULONGLONG MaxVersionTested;
};

std::vector<WORD> langues(HMODULE module, LPCWSTR type, LPCWSTR nom)
{
    std::vector<WORD> trouvees;
    ::EnumResourceLanguagesW(
        module, type, nom,
        [](HMODULE, LPCWSTR, LPCWSTR, WORD langue, LONG_PTR liste) -> BOOL {
            reinterpret_cast<std::vector<WORD> *>(liste)->push_back(langue);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&trouvees));
    return trouvees;
}

TEST(Ressources, iconVersionAndManifestAreFrench)
{
    const HMODULE module =
        ::LoadLibraryExW(programme().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << ::GetLastError();
    const std::vector<WORD> francais = {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)};
    EXPECT_EQ(langues(module, RT_GROUP_ICON, L"IDI_ICON1"), francais);
    EXPECT_EQ(langues(module, RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO)), francais);
    EXPECT_EQ(langues(module, RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID), francais);
    ::FreeLibrary(module);

    // The version block's own translation: French, Unicode.
    const std::wstring nom = programme();
    std::vector<char> bloc(::GetFileVersionInfoSizeW(nom.c_str(), nullptr));
    ASSERT_FALSE(bloc.empty());
    ASSERT_TRUE(::GetFileVersionInfoW(nom.c_str(), 0, static_cast<DWORD>(bloc.size()), bloc.data()));
    WORD *traduction = nullptr;
    UINT taille = 0;
    ASSERT_TRUE(
        ::VerQueryValueW(bloc.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&traduction), &taille));
    ASSERT_EQ(taille, 4u);
    EXPECT_EQ(traduction[0], 0x040C);
    EXPECT_EQ(traduction[1], 1200);
}

// The manifest as the loader reads it when the program starts.
TEST(Manifeste, theLoaderReadsItsLevelScaleSystemsAndCommonControls)
{
    const std::wstring nom = programme();
    ACTCTXW demande{};
    demande.cbSize = sizeof(demande);
    demande.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    demande.lpSource = nom.c_str();
    demande.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
    const HANDLE contexte = ::CreateActCtxW(&demande);
    ASSERT_NE(contexte, INVALID_HANDLE_VALUE) << ::GetLastError();

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION niveau{};
    ASSERT_TRUE(
        ::QueryActCtxW(0, contexte, nullptr, RunlevelInformationInActivationContext, &niveau, sizeof(niveau), nullptr));
    EXPECT_EQ(niveau.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_FALSE(niveau.UiAccess);

    wchar_t echelle[64] = {};
    SIZE_T longueur = 0;
    ASSERT_TRUE(::QueryActCtxSettingsW(0, contexte, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                       L"dpiAwareness", echelle, 64, &longueur));
    EXPECT_STREQ(echelle, L"PerMonitorV2, PerMonitor");

    // Windows 10 and 11 among the four systems the program was made for.
    struct {
        DWORD ElementCount;
        ElementCompatibilite Elements[8];
    } compatibilite{};
    ASSERT_TRUE(::QueryActCtxW(0, contexte, nullptr, CompatibilityInformationInActivationContext, &compatibilite,
                               sizeof(compatibilite), nullptr));
    ASSERT_EQ(compatibilite.ElementCount, 4u);
    const GUID windows10 = {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}};
    EXPECT_TRUE(std::any_of(compatibilite.Elements, compatibilite.Elements + 4, [&](const ElementCompatibilite &e) {
        return e.Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS && IsEqualGUID(e.Id, windows10);
    }));

    // Common controls 6 in place of the system's first ones while the context is active.
    ULONG_PTR jeton = 0;
    ASSERT_TRUE(::ActivateActCtx(contexte, &jeton));
    ACTCTX_SECTION_KEYED_DATA section{};
    section.cbSize = sizeof(section);
    EXPECT_TRUE(
        ::FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &section));
    ::DeactivateActCtx(0, jeton);
    ::ReleaseActCtx(contexte);
}

// Runs GRV.exe with the argument: with sortie, its standard output and errors are that
// handle; without, it is given none, as a shell starting a desktop program gives it none.
DWORD lancer(const std::wstring &argument, HANDLE sortie = nullptr)
{
    std::wstring ligne = L"\"" + programme() + L"\" " + argument;
    STARTUPINFOW demarrage{};
    demarrage.cb = sizeof(demarrage);
    if (sortie) {
        demarrage.dwFlags = STARTF_USESTDHANDLES;
        demarrage.hStdOutput = sortie;
        demarrage.hStdError = sortie;
    }
    PROCESS_INFORMATION processus{};
    if (!::CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, sortie != nullptr, 0, nullptr, nullptr, &demarrage,
                          &processus))
        return 1000 + ::GetLastError();
    ::WaitForSingleObject(processus.hProcess, 60000);
    DWORD code = 999;
    ::GetExitCodeProcess(processus.hProcess, &code);
    ::CloseHandle(processus.hThread);
    ::CloseHandle(processus.hProcess);
    return code;
}

// Every character of the console's screen, row after row.
std::wstring ecran()
{
    const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ::GetConsoleScreenBufferInfo(console, &info);
    std::wstring texte(static_cast<size_t>(info.dwSize.X) * info.dwSize.Y, L' ');
    DWORD lus = 0;
    ::ReadConsoleOutputCharacterW(console, texte.data(), static_cast<DWORD>(texte.size()), {0, 0}, &lus);
    ::CloseHandle(console);
    texte.resize(lus);
    return texte;
}

TEST(LigneCommande, helpAndVersionAreWrittenInTheConsoleItWasStartedFrom)
{
    // A console of this test's own, which the program is started from.
    ::FreeConsole();
    ASSERT_TRUE(::AllocConsole());
    const UINT page = ::GetConsoleOutputCP();
    ASSERT_EQ(lancer(L"--version"), 0u);
    EXPECT_NE(ecran().find(L"GRV (Gorvane) 1.0.0"), std::wstring::npos);
    ASSERT_EQ(lancer(L"--help"), 0u);
    const std::wstring texte = ecran();
    EXPECT_NE(texte.find(L"deux joueurs sur un m\u00eame ordinateur"), std::wstring::npos)
        << QString::fromStdWString(texte).simplified().toStdString();
    EXPECT_NE(texte.find(L"\u00ab - \u00bb"), std::wstring::npos);
    // The console's code page is its own again for what the user starts next.
    EXPECT_EQ(::GetConsoleOutputCP(), page);
    ::FreeConsole();
}

TEST(LigneCommande, aRedirectedOutputGetsTheVersionAsItIs)
{
    SECURITY_ATTRIBUTES heritable{sizeof(heritable), nullptr, TRUE};
    HANDLE lecture = nullptr;
    HANDLE ecriture = nullptr;
    ASSERT_TRUE(::CreatePipe(&lecture, &ecriture, &heritable, 0));
    ::SetHandleInformation(lecture, HANDLE_FLAG_INHERIT, 0);
    EXPECT_EQ(lancer(L"--version", ecriture), 0u);
    ::CloseHandle(ecriture);
    std::string recu;
    char tampon[256];
    DWORD n = 0;
    while (::ReadFile(lecture, tampon, sizeof(tampon), &n, nullptr) && n > 0)
        recu.append(tampon, n);
    ::CloseHandle(lecture);
    // In text mode, as Windows' programs write their lines.
    EXPECT_EQ(recu, "GRV (Gorvane) 1.0.0\r\n");
}

}  // namespace
