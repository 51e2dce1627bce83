// basegv: the record of one game of Gorvane, its move history, the four-in-a-row test
// and the saved-game file. Plain C++: nothing here knows about windows or Qt.
#ifndef GRV_MODEL_BASEGV_H
#define GRV_MODEL_BASEGV_H

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int NbColonnes = 7;
constexpr int NbLignes = 6;
constexpr int NbCoupsMax = NbColonnes * NbLignes;  // 42 moves fill the board
constexpr int NbPlateaux = NbCoupsMax + 1;         // board 0 is the empty start
constexpr int TailleFichierPartie = 1822;          // a saved game, byte for byte

// Cell values, also indices into the colour table.
constexpr uint8_t CaseVide = 0;

// Direction index (0 none, 1 to 8) -> column step, row step and opposite direction.
extern const std::array<int32_t, 9> DirColonne;
extern const std::array<int32_t, 9> DirLigne;
extern const std::array<uint8_t, 9> DirOpposee;

// One column of a board, addressed by row 1 (bottom) to 6 (top).
class TColonne {
public:
    uint8_t &operator[](int ligne)
    {
        assert(ligne >= 1 && ligne <= NbLignes);
        return cases_[ligne - 1];
    }
    uint8_t operator[](int ligne) const
    {
        assert(ligne >= 1 && ligne <= NbLignes);
        return cases_[ligne - 1];
    }
    bool operator==(const TColonne &) const = default;

private:
    std::array<uint8_t, NbLignes> cases_{};
};

// One board, addressed by column 1 (left) to 7 (right).
class TPlateau {
public:
    TColonne &operator[](int colonne)
    {
        assert(colonne >= 1 && colonne <= NbColonnes);
        return colonnes_[colonne - 1];
    }
    const TColonne &operator[](int colonne) const
    {
        assert(colonne >= 1 && colonne <= NbColonnes);
        return colonnes_[colonne - 1];
    }
    bool operator==(const TPlateau &) const = default;

private:
    std::array<TColonne, NbColonnes> colonnes_{};
};

// A cell of the board: column 1 (left) to 7, row 1 (bottom) to 6.
struct TCase {
    int Colonne = 0;
    int Ligne = 0;
    bool operator==(const TCase &) const = default;
};

// The game record. Fields are public for the file and for reading; every change of the game
// goes through the operations below. No operation checks its preconditions beyond what the
// comments say; the callers guarantee them, and the checking build (assertions on) stops a
// caller that does not.
class TGorvane {
public:
    int32_t Version = 1;                          // layout version; a loaded game keeps its file's value
    uint8_t Coup = 0;                             // index of the current board = tokens on it
    uint8_t CoupMax = 0;                          // highest board a move has opened; the limit of redo
    // The last four-in-a-row test, as Alignement left it: kept because the file holds it;
    // nothing in the game decides by it (the winning line is LigneGagnante's).
    int32_t NbArriere = 0;                        // last test: run length against Direction
    int32_t NbAvant = 0;                          // last test: run length along Direction
    uint8_t Direction = 0;                        // last test: last direction examined, 1 to 4; 0 before any test
    uint8_t Gagnant = 0;                          // 0 none, else the winning player
    std::array<TPlateau, NbPlateaux> Plateaux{};  // Plateaux[b][c][r]; b 0..42, c 1..7, r 1..6

    // Opens board Coup + 1 as a copy of board Coup; at Coup 42 there is none and nothing changes.
    // Changes Coup, CoupMax (raised to Coup) and board Coup; the boards above stay as they are.
    void NouveauCoup();
    // The player whose token board Coup receives: 1 on odd boards, 2 on even ones. The
    // contracts of DescendrePion and TerminerCoup are written in it.
    uint8_t JoueurCourant() const;
    // The player to move on the current board: the one whose token the next board receives.
    uint8_t JoueurSuivant() const;
    // True for a cell of the board: the bound of a walk along the direction tables above.
    static bool CaseValide(int32_t colonne, int32_t ligne);
    // The value of a cell of the board shown: CaseVide, 1 or 2.
    uint8_t ValeurCase(TCase c) const { return Plateaux[Coup][c.Colonne][c.Ligne]; }
    // A player has won the game.
    bool PartieGagnee() const { return Gagnant != 0; }
    // A move on the board shown: a game that closing would lose.
    bool PartieEntamee() const { return Coup > 0; }
    // Tokens on board b (0 to 42).
    int NombrePions(int plateau) const;
    // The board shown holds 42 tokens: no move is left.
    bool PlateauPlein() const;
    // The cells whose value differs between boards a and b (0 to 42), column by column from
    // the left, each from the bottom up. Boards of an abandoned line may differ anywhere.
    std::vector<TCase> CasesDifferentes(int plateauA, int plateauB) const;
    // The winning line on the board shown, through the token of its last move, from its left
    // end (its bottom when upright): four cells or more, as Alignement finds it. None without
    // a winner, or when the board shown holds no such line (another board shown by Défaire).
    // The blink hides these cells, and the reader hears them.
    std::vector<TCase> LigneGagnante() const;
    // Why a column of the current board takes no token, the first reason that holds in this
    // order: none, a winner, no board left to open, the column's top cell taken.
    enum class TRefus { Aucun, PartieGagnee, PlateauPlein, ColonnePleine };
    TRefus RefusColonne(int colonne) const;
    // A token may be dropped into the column of the current board: no reason to refuse it.
    bool ColonneJouable(int colonne) const { return RefusColonne(colonne) == TRefus::Aucun; }
    // The column's top cell on the board shown is taken: it takes no more tokens.
    bool ColonnePleine(int colonne) const;
    // Tokens in the column on the board shown.
    int PionsColonne(int colonne) const;
    // The player whose colour shows whose moment it is (the column numbers): the winner, else
    // the player whose token falls while a move is under way (coupEnCours), else the next.
    uint8_t JoueurEnVue(bool coupEnCours) const;
    // Looks for four or more equal cells through (colonne, ligne) of the current board,
    // direction by direction (vertical, descending, horizontal, ascending), stopping at the
    // first whose run, the start cell included, holds four. Needs a cell of the board.
    // Always sets Direction (the last direction examined), NbArriere and NbAvant (that
    // direction's run lengths behind and ahead of the cell, never cut at four). With a
    // line, sets Gagnant to the cell's value and gives Direction; otherwise gives 0 and
    // leaves Gagnant alone. TerminerCoup then sets Gagnant to the player who moved. Public
    // for the benchmark, which times the test alone.
    uint8_t Alignement(uint8_t colonne, uint8_t ligne);
    // A whole move at once, by the very steps the window's fall makes (see DescendrePion).
    // Gives TerminerCoup's result. Needs ColonneJouable(colonne).
    uint8_t JouerCoup(int colonne);

    // Saved-game file. Both give true on success, never throw and never keep the file open.
    // The name is the system's own bytes on POSIX systems, UTF-8 on Windows.
    bool Enregistrer(const std::string &nomFichier) const;
    bool Charger(const std::string &nomFichier);

    // The file's bytes, in the file's order.
    std::array<uint8_t, TailleFichierPartie> VersOctets() const;
    // Reads the fields in the file's order as far as the bytes go. True only when all
    // 1822 bytes were there and Coup, CoupMax, Gagnant and every cell stay inside the tables
    // the game indexes; nothing else is checked.
    bool DepuisOctets(const uint8_t *octets, std::size_t taille);

    bool operator==(const TGorvane &) const = default;

    // ---- A move step by step, as the window animates it, and the history ----
    // JouerCoup is exactly these calls: NouveauCoup, DescendrePion from DebutChute, then from
    // each cell it gives, then TerminerCoup where the token rests.

    // The cell where a token dropped into the column starts its fall: the top one.
    static TCase DebutChute(int colonne) { return {colonne, NbLignes}; }
    // Puts JoueurCourant's token at pion of board Coup and empties the cell above it (none
    // above row 6). Gives the cell the token falls to next, the one below when it is empty,
    // or none once it rests. Needs the token to have reached pion from the cell above it (or
    // to start at DebutChute).
    std::optional<TCase> DescendrePion(TCase pion);
    // Ends the move whose token rests at pion: Alignement there, and with a line
    // Gagnant = JoueurCourant. Gives Alignement's result: 0, or the line's direction 1..4.
    uint8_t TerminerCoup(TCase pion);
    // Coup > 0: a board to go back to.
    bool PeutDefaire() const;
    // Coup < CoupMax: a board a move opened earlier to go forward to.
    bool PeutRefaire() const;
    // Goes back one board (Coup - 1) when PeutDefaire; gives whether it did.
    bool Defaire();
    // Goes forward one board (Coup + 1) when PeutRefaire; gives whether it did.
    bool Refaire();

private:
    // A token at pion of the current board goes on falling: the cell below is empty.
    bool PeutDescendre(TCase pion) const;
    // What the four-in-a-row test finds through a cell of the current board: the last
    // direction it examined, and that direction's runs behind and ahead of the cell.
    struct TAlignement {
        uint8_t Direction = 0;
        int32_t Arriere = 0;
        int32_t Avant = 0;
        bool Gagne() const { return Arriere + Avant + 1 >= 4; }
    };
    // The one computation of a line, for Alignement and LigneGagnante.
    TAlignement ChercherAlignement(TCase depuis) const;
};

#endif
