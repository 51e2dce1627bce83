// The saved-game file on Windows: names arrive in UTF-8 and reach the system as UTF-16, so
// that any name a user can type opens, whatever the ANSI code page.
#include "model/basegv.h"

#include <string>
#include <windows.h>

namespace {

// Closes a file handle whatever happens.
class Poignee {
public:
    explicit Poignee(HANDLE h) : h_(h) {}
    Poignee(const Poignee &) = delete;
    Poignee &operator=(const Poignee &) = delete;
    ~Poignee() { fermer(); }
    HANDLE get() const { return h_; }
    bool valide() const { return h_ != INVALID_HANDLE_VALUE; }
    bool fermer()
    {
        if (!valide())
            return true;
        const bool ok = ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

// Empty for a name that is not UTF-8: such a file is never opened under a guessed name.
std::wstring large(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    const int taille = static_cast<int>(utf8.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), taille, nullptr, 0);
    if (n <= 0)
        return {};
    std::wstring nom(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), taille, nom.data(), n);
    return nom;
}

bool ecrireTout(HANDLE h, const uint8_t *octets, std::size_t taille)
{
    while (taille > 0) {
        DWORD ecrits = 0;
        if (!::WriteFile(h, octets, static_cast<DWORD>(taille), &ecrits, nullptr) || ecrits == 0)
            return false;
        octets += ecrits;
        taille -= ecrits;
    }
    return true;
}

// Creates a new file in nomFichier's folder; its short name is its own, as on POSIX systems.
HANDLE creerTemporaire(const std::wstring &nomFichier, std::wstring &nomTemporaire)
{
    const std::wstring dossier = nomFichier.substr(0, nomFichier.find_last_of(L"/\\") + 1);
    for (int essai = 0; essai < 100; ++essai) {
        nomTemporaire = dossier + L".grv-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(essai);
        const HANDLE h =
            ::CreateFileW(nomTemporaire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return h;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool TGorvane::Enregistrer(const std::string &nomFichier) const
{
    const std::wstring nom = large(nomFichier);
    if (nom.empty())
        return false;
    // Written beside the target and moved over it only when complete and on the disk, so a
    // failed save never destroys the earlier file.
    std::wstring nomTemporaire;
    Poignee h(creerTemporaire(nom, nomTemporaire));
    if (!h.valide())
        return false;
    const auto octets = VersOctets();
    const bool ecrit = ecrireTout(h.get(), octets.data(), octets.size()) && ::FlushFileBuffers(h.get());
    const bool ferme = h.fermer();
    if (ecrit && ferme &&
        ::MoveFileExW(nomTemporaire.c_str(), nom.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    ::DeleteFileW(nomTemporaire.c_str());
    return false;
}

bool TGorvane::Charger(const std::string &nomFichier)
{
    const std::wstring nom = large(nomFichier);
    if (nom.empty())
        return false;
    // Held alone while it is read: a file another program holds open is refused, and none
    // may write or replace it halfway through the read.
    Poignee h(::CreateFileW(nom.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valide())
        return false;
    std::array<uint8_t, TailleFichierPartie> octets{};
    std::size_t lus = 0;
    while (lus < octets.size()) {
        DWORD n = 0;
        if (!::ReadFile(h.get(), octets.data() + lus, static_cast<DWORD>(octets.size() - lus), &n, nullptr) || n == 0)
            break;
        lus += n;
    }
    return DepuisOctets(octets.data(), lus);
}
