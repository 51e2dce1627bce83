#include "model/basegv.h"

#include <algorithm>
#include <string_view>

const std::array<int32_t, 9> DirColonne = {0, 0, 1, 1, 1, 0, -1, -1, -1};
const std::array<int32_t, 9> DirLigne = {0, -1, -1, 0, 1, 1, 1, 0, -1};
const std::array<uint8_t, 9> DirOpposee = {0, 5, 6, 7, 8, 1, 2, 3, 4};

void TGorvane::NouveauCoup()
{
    // An opened file may hold any history within the tables: whatever the caller, there is
    // no board after the last one to open.
    if (Coup >= NbCoupsMax)
        return;
    Coup = static_cast<uint8_t>(Coup + 1);
    if (Coup > CoupMax)
        CoupMax = Coup;
    Plateaux[Coup] = Plateaux[Coup - 1];
}

uint8_t TGorvane::JoueurCourant() const { return static_cast<uint8_t>(2 - Coup % 2); }

uint8_t TGorvane::JoueurSuivant() const { return static_cast<uint8_t>(Coup % 2 + 1); }

bool TGorvane::CaseValide(int32_t colonne, int32_t ligne)
{
    return colonne >= 1 && colonne <= NbColonnes && ligne >= 1 && ligne <= NbLignes;
}

int TGorvane::NombrePions(int plateau) const
{
    int n = 0;
    for (int c = 1; c <= NbColonnes; ++c)
        for (int r = 1; r <= NbLignes; ++r)
            n += Plateaux[plateau][c][r] != CaseVide;
    return n;
}

bool TGorvane::PlateauPlein() const { return Coup >= NbCoupsMax; }

std::vector<TCase> TGorvane::CasesDifferentes(int plateauA, int plateauB) const
{
    std::vector<TCase> cases;
    for (int c = 1; c <= NbColonnes; ++c)
        for (int r = 1; r <= NbLignes; ++r)
            if (Plateaux[plateauA][c][r] != Plateaux[plateauB][c][r])
                cases.push_back({c, r});
    return cases;
}

std::vector<TCase> TGorvane::LigneGagnante() const
{
    if (Gagnant == 0 || Coup == 0)
        return {};
    for (const TCase &posee : CasesDifferentes(Coup - 1, Coup)) {
        if (ValeurCase(posee) != Gagnant)
            continue;
        const TAlignement a = ChercherAlignement(posee);
        if (!a.Gagne())
            continue;
        std::vector<TCase> ligne;
        for (int n = -a.Arriere; n <= a.Avant; ++n)
            ligne.push_back({posee.Colonne + n * DirColonne[a.Direction], posee.Ligne + n * DirLigne[a.Direction]});
        std::sort(ligne.begin(), ligne.end(),
                  [](TCase x, TCase y) { return x.Colonne != y.Colonne ? x.Colonne < y.Colonne : x.Ligne < y.Ligne; });
        return ligne;
    }
    return {};
}

TGorvane::TRefus TGorvane::RefusColonne(int colonne) const
{
    if (Gagnant != 0)
        return TRefus::PartieGagnee;
    // An opened file may hold room on top of board 42 (saved at the start of the last fall).
    if (Coup >= NbCoupsMax)
        return TRefus::PlateauPlein;
    return ColonnePleine(colonne) ? TRefus::ColonnePleine : TRefus::Aucun;
}

bool TGorvane::ColonnePleine(int colonne) const { return Plateaux[Coup][colonne][NbLignes] != CaseVide; }

int TGorvane::PionsColonne(int colonne) const
{
    int pions = 0;
    for (int r = 1; r <= NbLignes; ++r)
        pions += Plateaux[Coup][colonne][r] != CaseVide;
    return pions;
}

uint8_t TGorvane::JoueurEnVue(bool coupEnCours) const
{
    if (Gagnant != 0)
        return Gagnant;
    return coupEnCours ? JoueurCourant() : JoueurSuivant();
}

bool TGorvane::PeutDescendre(TCase pion) const
{
    return pion.Ligne > 1 && Plateaux[Coup][pion.Colonne][pion.Ligne - 1] == CaseVide;
}

uint8_t TGorvane::JouerCoup(int colonne)
{
    assert(colonne >= 1 && colonne <= NbColonnes && ColonneJouable(colonne));
    NouveauCoup();
    TCase pion = DebutChute(colonne);
    while (const std::optional<TCase> suivante = DescendrePion(pion))
        pion = *suivante;
    return TerminerCoup(pion);
}

TGorvane::TAlignement TGorvane::ChercherAlignement(TCase depuis) const
{
    const uint8_t v = ValeurCase(depuis);
    // Length of the run of v from the start cell in direction d, start cell excluded;
    // the run goes on to the edge or to the first other value, never cut at four.
    auto longueur = [&](int d) {
        int32_t n = 0;
        for (;;) {
            const int32_t c = depuis.Colonne + (n + 1) * DirColonne[d];
            const int32_t r = depuis.Ligne + (n + 1) * DirLigne[d];
            if (!CaseValide(c, r) || Plateaux[Coup][c][r] != v)
                return n;
            ++n;
        }
    };
    TAlignement a;
    while (a.Direction != 4 && !a.Gagne()) {
        ++a.Direction;
        a.Avant = longueur(a.Direction);
        a.Arriere = longueur(DirOpposee[a.Direction]);
    }
    return a;
}

uint8_t TGorvane::Alignement(uint8_t colonne, uint8_t ligne)
{
    const TAlignement a = ChercherAlignement({colonne, ligne});
    Direction = a.Direction;
    NbArriere = a.Arriere;
    NbAvant = a.Avant;
    if (!a.Gagne())
        return 0;
    Gagnant = ValeurCase({colonne, ligne});
    return Direction;
}

// ---- Saved-game file -------------------------------------------------------------------

namespace {

constexpr uint8_t ValeurMax = 2;  // largest cell value and winner

class Lecteur {
public:
    Lecteur(const uint8_t *octets, std::size_t taille) : octets_(octets), reste_(taille) {}

    // Each read fails, and leaves its field alone, once the bytes run out.
    bool lire(uint8_t &valeur)
    {
        if (reste_ < 1)
            return false;
        valeur = *octets_++;
        --reste_;
        return true;
    }
    bool lire(int32_t &valeur)
    {
        if (reste_ < 4)
            return false;
        const uint32_t u = static_cast<uint32_t>(octets_[0]) | static_cast<uint32_t>(octets_[1]) << 8 |
            static_cast<uint32_t>(octets_[2]) << 16 | static_cast<uint32_t>(octets_[3]) << 24;
        valeur = static_cast<int32_t>(u);
        octets_ += 4;
        reste_ -= 4;
        return true;
    }

private:
    const uint8_t *octets_;
    std::size_t reste_;
};

class Ecrivain {
public:
    explicit Ecrivain(std::array<uint8_t, TailleFichierPartie> &octets) : octets_(octets) {}
    void ecrire(uint8_t valeur) { octets_[pos_++] = valeur; }
    void ecrire(int32_t valeur)
    {
        const auto u = static_cast<uint32_t>(valeur);
        for (int i = 0; i < 4; ++i)
            octets_[pos_++] = static_cast<uint8_t>(u >> (8 * i));
    }

private:
    std::array<uint8_t, TailleFichierPartie> &octets_;
    std::size_t pos_ = 0;
};

}  // namespace

std::array<uint8_t, TailleFichierPartie> TGorvane::VersOctets() const
{
    std::array<uint8_t, TailleFichierPartie> octets{};
    Ecrivain e(octets);
    e.ecrire(Version);
    e.ecrire(Coup);
    e.ecrire(CoupMax);
    e.ecrire(NbArriere);
    e.ecrire(NbAvant);
    e.ecrire(Direction);
    e.ecrire(Gagnant);
    for (const TPlateau &plateau : Plateaux)
        for (int c = 1; c <= NbColonnes; ++c)
            for (int r = 1; r <= NbLignes; ++r)
                e.ecrire(plateau[c][r]);
    return octets;
}

bool TGorvane::DepuisOctets(const uint8_t *octets, std::size_t taille)
{
    Lecteur l(octets, taille);
    bool complet = l.lire(Version) && l.lire(Coup) && l.lire(CoupMax) && l.lire(NbArriere) && l.lire(NbAvant) &&
        l.lire(Direction) && l.lire(Gagnant);
    for (TPlateau &plateau : Plateaux)
        for (int c = 1; c <= NbColonnes && complet; ++c)
            for (int r = 1; r <= NbLignes && complet; ++r)
                complet = l.lire(plateau[c][r]);
    if (!complet)
        return false;

    // Values the game uses as indices must stay inside its tables: refuse the file otherwise.
    // Nothing else is checked: a game saved by another program at the start of a fall, its
    // current board still a copy of the one before, is the user's game and opens.
    if (Coup > NbCoupsMax || CoupMax > NbCoupsMax || Gagnant > ValeurMax)
        return false;
    for (const TPlateau &plateau : Plateaux)
        for (int c = 1; c <= NbColonnes; ++c)
            for (int r = 1; r <= NbLignes; ++r)
                if (plateau[c][r] > ValeurMax)
                    return false;
    return true;
}

// ---- A move step by step, and the history ----------------------------------------------

std::optional<TCase> TGorvane::DescendrePion(TCase pion)
{
    const auto [colonne, ligne] = pion;
    // The checking build stops a caller that breaks the contract: a token dropped into a full
    // column, or one that skips a row, would overwrite a cell without a word.
    assert(Coup >= 1 && CaseValide(colonne, ligne));
    assert(Plateaux[Coup][colonne][ligne] == CaseVide);
    assert(ligne == NbLignes || Plateaux[Coup][colonne][ligne + 1] == JoueurCourant());
    TPlateau &plateau = Plateaux[Coup];
    // The token shows in its new cell before the cell it left is emptied.
    plateau[colonne][ligne] = JoueurCourant();
    if (ligne < NbLignes)
        plateau[colonne][ligne + 1] = CaseVide;
    if (!PeutDescendre(pion))
        return std::nullopt;
    return TCase{colonne, ligne - 1};
}

uint8_t TGorvane::TerminerCoup(TCase pion)
{
    assert(Coup >= 1 && CaseValide(pion.Colonne, pion.Ligne));
    assert(ValeurCase(pion) == JoueurCourant() && !PeutDescendre(pion));
    const uint8_t direction = Alignement(static_cast<uint8_t>(pion.Colonne), static_cast<uint8_t>(pion.Ligne));
    if (direction != 0)
        Gagnant = JoueurCourant();
    return direction;
}

bool TGorvane::PeutDefaire() const { return Coup > 0; }

bool TGorvane::PeutRefaire() const { return Coup < CoupMax; }

bool TGorvane::Defaire()
{
    if (!PeutDefaire())
        return false;
    Coup = static_cast<uint8_t>(Coup - 1);
    return true;
}

bool TGorvane::Refaire()
{
    if (!PeutRefaire())
        return false;
    Coup = static_cast<uint8_t>(Coup + 1);
    return true;
}
