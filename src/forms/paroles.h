// paroles: every sentence the game says to a screen reader, as a function of the game and
// nothing else. The texts hold no sign a voice would read aloud ("|", "(", "+", ":"): they say
// in words what the screen shows.
#ifndef GRV_FORMS_PAROLES_H
#define GRV_FORMS_PAROLES_H

#include "model/basegv.h"
#include "peinture/couleurs.h"

#include <QString>

// A cell as said inside a sentence: "colonne 4, ligne 1".
QString CaseDite(TCase c);
// A cell of the board as a reader names it: "Colonne 4, ligne 1, joueur 2", and "gagnante"
// for a cell of the winning line shown (partie may be none).
QString NomCase(const TGorvane *partie, TCase c);

// The state of the game shown: whose turn, the winner, a full board, or no game. Once the game
// is over, or without one, how to start with the Nouvelle command's shortcut (as Qt writes it,
// "Ctrl+N"), if commentRejouer.
QString EtatDit(const TGorvane *partie, bool commentRejouer, const QString &raccourciNouvelle);
// A token came to rest at c: who played where, and the state; a win says its line.
QString CoupDit(const TGorvane &partie, TCase c);
// The board shown changed from board avant by Défaire or Refaire: every cell that differs,
// taken or emptied, then the state.
QString DefaireDit(const TGorvane &partie, int avant);
QString RefaireDit(const TGorvane &partie, int avant);
QString NouvelleDite(const TGorvane *partie, const QString &raccourciNouvelle);
QString OuverteDite(const TGorvane *partie, const QString &raccourciNouvelle);
// A column that cannot take a token, or a game that cannot take one.
QString CoupRefuseDit(const TGorvane *partie, int colonne, const QString &raccourciNouvelle);
// A column chosen while a token still falls: the choice is dropped.
QString ChoixPendantChuteDit();

// Why Défaire or Refaire does nothing, as the window, which holds them back, found it:
// nothing to undo or redo, or the command held back after a win or after Ouvrir.
enum class TRetenue { RienA, PartieGagnee, PartieOuverte };
QString DefaireRefuseDit(TRetenue pourquoi);
QString RefaireRefuseDit(TRetenue pourquoi);
// Enregistrer without a game, or before the first move.
QString RienAEnregistrer(const TGorvane *partie);
// A save that succeeded, to the file named nomFichier (without its folders).
QString EnregistreeDite(const QString &nomFichier);

// A digit key that does not play: with Shift (surPave false) or on the keypad. caractere is
// what the main row's key of that column types alone in the layout in use (on AZERTY "&"
// for column 1), or empty when unknown.
QString ChiffreIgnoreDit(bool surPave, int colonne, const QString &caractere);

// The board: its name, and what it says of itself when the reader lands on it or asks where
// it stands: the players' colours (how to play is said at Nouvelle, and on Space before the
// arrows chose a cell).
QString NomPlateau();
QString DescriptionPlateau(const TCouleurs &couleurs);
// Space or Enter before a cell was chosen: how to play from the keyboard.
QString CommentJouerDit();
// An arrow key against the board's edge.
QString BordDit();
// The columns' pop-up menu.
QString NomPopupColonnes();
// A column's header: how full the column is ("vide", "3 pions", "pleine"); its cells say its number.
QString EnTeteColonne(const TGorvane *partie, int colonne);

// The colour dialog's "Appliquer" and "Réinitialiser": what is now in use, or shown.
QString CouleursAppliqueesDites(const TCouleurs &couleurs);
QString CouleursParDefautDites(const TCouleurs &couleurs);

// A colour's name in French: the nearest of the common names, said lighter or darker when it
// lies far from it.
QString NomCouleur(TValeurCouleur couleur);

#endif
