// The saved-game file on POSIX systems: file names are the system's own bytes.
#include "model/basegv.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Closes a file descriptor whatever happens.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    ~Descripteur() { fermer(); }
    int get() const { return fd_; }
    bool fermer()
    {
        if (fd_ < 0)
            return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

bool ecrireTout(int fd, const uint8_t *octets, std::size_t taille)
{
    while (taille > 0) {
        const ssize_t n = ::write(fd, octets, taille);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        octets += n;
        taille -= static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a new file in nomFichier's folder, with the permissions a new file gets from the
// umask. Its name is short and its own: one built from the target's would pass the 255 bytes
// a name may hold when the target's comes close to them.
int creerTemporaire(const std::string &nomFichier, std::string &nomTemporaire)
{
    const std::string dossier = nomFichier.substr(0, nomFichier.rfind('/') + 1);
    for (int essai = 0; essai < 100; ++essai) {
        nomTemporaire = dossier + ".grv-" + std::to_string(::getpid()) + "-" + std::to_string(essai);
        const int fd = ::open(nomTemporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

bool TGorvane::Enregistrer(const std::string &nomFichier) const
{
    // Written beside the target and renamed over it only when complete, so a failed
    // save never destroys the earlier file.
    std::string nomTemporaire;
    Descripteur fd(creerTemporaire(nomFichier, nomTemporaire));
    if (fd.get() < 0)
        return false;
    const auto octets = VersOctets();
    const bool ecrit = ecrireTout(fd.get(), octets.data(), octets.size()) && ::fsync(fd.get()) == 0;
    const bool ferme = fd.fermer();
    if (ecrit && ferme && std::rename(nomTemporaire.c_str(), nomFichier.c_str()) == 0)
        return true;
    std::remove(nomTemporaire.c_str());
    return false;
}

bool TGorvane::Charger(const std::string &nomFichier)
{
    Descripteur fd(::open(nomFichier.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    std::array<uint8_t, TailleFichierPartie> octets{};
    std::size_t lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = ::read(fd.get(), octets.data() + lus, octets.size() - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        lus += static_cast<std::size_t>(n);
    }
    return DepuisOctets(octets.data(), lus);
}
