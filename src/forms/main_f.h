// main_f: the main window. It lays the board out, paints it, lets the players choose a
// column, animates the falling token and the winning line, and carries the game commands.
#ifndef GRV_FORMS_MAIN_F_H
#define GRV_FORMS_MAIN_F_H

#include "forms/gorvane.h"
#include "model/basegv.h"
#include "platform/accessible.h"
#include "platform/form.h"

#include <memory>

// On each axis a token's disc reaches from 1 - RapportPion to RapportPion of its cell.
// Painting uses the exact integer forms of that rounding, in tenths.
constexpr int RapportPionDixiemes = 9;

// Designed sizes of the client area (the menu bar excluded, the status line included).
constexpr int LargeurClientConcue = 392;
constexpr int HauteurClientConcue = 466;
constexpr int LargeurClientMin = 312;
constexpr int HauteurClientMin = 330;
constexpr int HauteurStatusBar = 19;

// The current game, or none.
extern std::unique_ptr<TGorvane> Partie;

class TFormMain : public TForm {
    Q_OBJECT
public:
    TFormMain();
    ~TFormMain() override;

    // ---- Event handlers ----
    void FormCreate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void FormPaint(QObject *Sender);
    void FormResize(QObject *Sender);
    void FormMouseMove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void FormClick(QObject *Sender);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void MenuItemColonneClick(QObject *Sender);
    void TimerChuteTimer(QObject *Sender);
    void TimerAlignementTimer(QObject *Sender);
    void MenuItemPartieNouvelleClick(QObject *Sender);
    void MenuItemPartieOuvrirClick(QObject *Sender);
    void MenuItemPartieEnregistrerClick(QObject *Sender);
    void MenuItemPartieEnregistrerSousClick(QObject *Sender);
    void MenuItemPartieQuitterClick(QObject *Sender);
    void MenuItemDefaireClick(QObject *Sender);
    void MenuItemRefaireClick(QObject *Sender);
    void MenuItemCouleursClick(QObject *Sender);
    void MenuItemAProposClick(QObject *Sender);

    // Repaints the whole client area: the colour dialog calls it when it applies colours.
    void DessinerPlateau();

private:
    friend class TAccesTest;

    // ---- The designed components ----
    TTimer *TimerChute;
    TTimer *TimerAlignement;  // Tag: blink phase, 1 shown, 0 hidden
    TMainMenu *MainMenu;
    TMenuItem *MenuItemPartie;
    TMenuItem *MenuItemEdition;
    TMenuItem *MenuItemPartieNouvelle;
    TMenuItem *MenuItemPartieEnregistrer;
    TMenuItem *MenuItemPartieOuvrir;
    TMenuItem *MenuItemPartieQuitter;
    TMenuItem *MenuItemAPropos;
    TMenuItem *MenuItemDefaire;
    TMenuItem *MenuItemCouleurs;
    TMenuItem *MenuItemPartieEnregistrerSous;
    TPopupMenu *PopupMenuJoue;
    TMenuItem *MenuItemColonne1;
    TMenuItem *MenuItemColonne2;
    TMenuItem *MenuItemColonne3;
    TMenuItem *MenuItemColonne4;
    TMenuItem *MenuItemColonne5;
    TMenuItem *MenuItemColonne6;
    TMenuItem *MenuItemColonne7;
    TStatusBar *StatusBar;
    TFileDialog *OpenDialog;  // Tag 1 only while start-up opens the command-line file
    TFileDialog *SaveDialog;
    TMenuItem *MenuItemRefaire;
    TMenuItem *MenuItemSeparator1;

    // ---- Private methods ----
    void ConstruireComposants();
    bool ChuteEnCours() const;
    void CalculerDimensions();
    void DessinerCase(uint8_t colonne, uint8_t ligne);
    // Paints the cell as if it held valeur: the blink shows a cell without storing it.
    void DessinerCase(uint8_t colonne, uint8_t ligne, uint8_t valeur);
    void DessinerNumeros();
    void ActualiserColonnes();
    void QuitterSurvol();
    void JouerColonne(uint8_t colonne);
    void DebuterClignotement();
    // The file's name is kept as the system's bytes; the caption shows it decoded.
    void ChangerNomPartie(const QByteArray &fichier);
    void FermerPartie();
    void AssocierExtension();
    // Runs the rest of a fall at once (see the commands that call it).
    void TerminerChute();
    // The column item of that column (1 to 7), found by its name.
    TMenuItem *ItemColonne(int colonne) const;
    // The board as a screen reader reads it.
    TGrilleAccessible PlateauAccessible();

    // ---- State ----
    int32_t TailleCase = 0;      // side of a cell, pixels
    int32_t HauteurPlateau = 0;  // 6 cells
    int32_t LargeurPlateau = 0;  // 7 cells
    int32_t OrigineX = 0;        // the board's top-left corner, client pixels
    int32_t OrigineY = 0;
    int32_t ColonneChute = 0;   // the move under way (then the winning token): column,
    int32_t LigneChute = 0;     // and row; 0 while no move is under way
    int32_t ColonneSurvol = 0;  // the playable column under the pointer, or 0
    QString NomPartie;          // the game's file name as shown, empty without one
    QByteArray FichierPartie;   // the same name as the file system has it
};

extern TFormMain *FormMain;

#endif
