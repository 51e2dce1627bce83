// An ordinary user's rights in tests: mode bits do not bind root, so tests of rights run
// as the user nobody when they were started as root.
#ifndef GRV_TESTS_DROITS_H
#define GRV_TESTS_DROITS_H

#include <sys/types.h>
#include <unistd.h>

// The user nobody: mode bits do not bind root, so tests of rights run as this user.
constexpr uid_t Personne = 65534;

// While it lives, a process started as root runs as nobody. Both uids drop, since Qt asks
// access(2), which looks at the real uid; root stays the saved one, to come back.
class CommePersonne {
public:
    CommePersonne() : root_(::geteuid() == 0), change_(root_ && ::setresuid(Personne, Personne, 0) == 0) {}
    ~CommePersonne() { revenir(); }
    CommePersonne(const CommePersonne &) = delete;
    CommePersonne &operator=(const CommePersonne &) = delete;
    // False when root could not drop its rights here: the test cannot tell anything.
    bool valable() const { return !root_ || change_; }
    // Back to root before the end of the scope; true when it is so.
    bool revenir()
    {
        if (change_)
            change_ = ::setresuid(0, 0, 0) != 0;
        return !change_;
    }

private:
    bool root_;
    bool change_;
};

#endif
