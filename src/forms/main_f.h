// main_f: the main window. It owns the game and the colours it is painted with, lets the
// players choose a column, animates the falling token and the winning line by asking the
// game for each step, and carries the game commands. It keeps the view alone: what the game
// is (over, full, its winning line, what changed) it asks the game; the board widget paints;
// what a screen reader hears comes from paroles.
#ifndef GRV_FORMS_MAIN_F_H
#define GRV_FORMS_MAIN_F_H

#include "complements/modales.h"
#include "forms/paroles.h"
#include "model/basegv.h"
#include "peinture/couleurs.h"

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class TFichierIni;
class TPlateauVue;

// The window's caption, and the failure boxes' title.
inline const QString TitreProgramme = QStringLiteral("Zorvel's Gorvane");

// Designed sizes of the client area (the menu bar excluded, the status line included).
constexpr int LargeurClientConcue = 392;
constexpr int HauteurClientConcue = 466;
constexpr int LargeurClientMin = 312;
constexpr int HauteurClientMin = 330;
constexpr int HauteurStatusBar = 19;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    // The services are the start-up code's; the window uses them and owns none of them.
    TFormMain(TModales &modales, TFichierIni &fichierIni, QWidget *parent = nullptr);
    ~TFormMain() override;

    // Start-up's work once the window exists and the file type is registered, before it
    // shows: no game, and the saved game named by the first of parametres (the program's
    // arguments, the program itself excluded), if any.
    void FormCreate(const QByteArrayList &parametres);

    // The game shown, or none, and the colours in use: for reading. Only the tests read them,
    // as the one window on the game they are allowed (no test is a friend).
    const TGorvane *PartieCourante() const { return Partie.get(); }
    const TCouleurs &Couleurs() const { return CouleursEnUsage; }

public slots:
    // Puts the colours in use and repaints, then writes them to the settings file; a failure
    // to write goes to the failure handler and the colours stay in use.
    void AppliquerCouleurs(const TCouleurs &couleurs);

signals:
    // The window has been painted once: what need not delay it may start.
    void PremierePeinture();

protected:
    void closeEvent(QCloseEvent *e) override;
    // Back in the window from a box or a dialog, the keyboard is on the board again.
    void changeEvent(QEvent *e) override;
    // The keyboard's menu key opens the pop-up menu wherever the focus is.
    void contextMenuEvent(QContextMenuEvent *e) override;
    // The shortcut of a disabled command: a reader hears that there is nothing to do.
    void keyPressEvent(QKeyEvent *e) override;

private slots:
    void FormMouseMove(QPoint point);
    void FormClick();
    void MenuItemColonneClick(int colonne);
    void TimerChuteTimer();
    void TimerAlignementTimer();
    void MenuItemPartieNouvelleClick();
    void MenuItemPartieOuvrirClick();
    void MenuItemPartieEnregistrerClick();
    void MenuItemPartieEnregistrerSousClick();
    void MenuItemPartieQuitterClick();
    void MenuItemDefaireClick();
    void MenuItemRefaireClick();
    void MenuItemCouleursClick();
    void MenuItemAProposClick();

private:
    // The component tree, step by step.
    void ConstruireComposants();
    void ConstruireTimers();
    void ConstruireMenus();
    void ConstruirePopupMenu();
    void ConstruirePlateau();
    void ConstruireBarreEtat();
    void ConstruireLecteur();
    void ConstruireDialogues();
    void DimensionnerFenetre();

    bool FormCloseQuery();
    void ActualiserColonnes();
    // The save, undo and redo items, from Commandes.
    void ActualiserCommandes();
    void QuitterSurvol();
    void JouerColonne(int colonne);
    void DebuterClignotement();
    // The file's name is kept as the system's bytes; the caption shows it decoded.
    void ChangerNomPartie(const QByteArray &fichier);
    void FermerPartie();
    // Runs the rest of a fall at once (see the commands that call it).
    void TerminerChute();
    // Open: the name given on the command line, else the one the dialog asks for.
    void Ouvrir(const std::optional<QByteArray> &ligneDeCommande);
    // A name from the save dialog, or empty when it was cancelled.
    QString DemanderNomEnregistrement();
    // A failure told in a box with the error icon and an OK button.
    void Erreur(const QString &titre, const QString &texte);
    // The arrow over a playable column, the "no" sign elsewhere.
    void SetCurseur(bool jouable);
    QString TexteRaccourciNouvelle() const;
    // A screen reader hears texte at once, or, while the board has not the keyboard, once it
    // has it again.
    void Dire(const QString &texte);
    // The pop-up menu opened from the keyboard, at the board's top-left corner.
    void OuvrirPopupClavier();
    // A digit key, or Space or Enter on a cell, that cannot play: a reader hears why.
    void CoupRefuse(int colonne);
    // Défaire goes back in the game's history, Refaire forward: one path for both.
    enum class TSens { Arriere, Avant };
    void ChangerDeCoup(TSens sens);
    // Why Défaire or Refaire does nothing on the game shown: nothing to go to, or what the
    // path taken held it back for. The one place that decides it; paroles words it.
    TRetenue Retenue(TSens sens) const;
    void DireRetenue(TSens sens);

    // ---- The designed components ----
    QTimer *TimerChute;
    QTimer *TimerAlignement;
    QMenuBar *MainMenu;
    QAction *MenuItemPartie;
    QAction *MenuItemEdition;
    QAction *MenuItemPartieNouvelle;
    QAction *MenuItemPartieEnregistrer;
    QAction *MenuItemPartieOuvrir;
    QAction *MenuItemPartieQuitter;
    QAction *MenuItemAPropos;
    QAction *MenuItemDefaire;
    QAction *MenuItemCouleurs;
    QAction *MenuItemPartieEnregistrerSous;
    QMenu *PopupMenuJoue;
    std::array<QAction *, NbColonnes> MenuItemColonne;  // [c - 1]: "Colonne &c"
    QStatusBar *StatusBar;
    TDemandeFichier OpenDialog;
    TDemandeFichier SaveDialog;
    QAction *MenuItemRefaire;
    QAction *MenuItemSeparator1;
    TPlateauVue *Plateau;

    // ---- Services ----
    TModales &Modales;
    TFichierIni &FichierIni;

    // ---- State: the game, and the view of it ----
    std::unique_ptr<TGorvane> Partie;  // the current game, or none
    TCouleurs CouleursEnUsage;
    // What the commands' table needs beyond the game shown: it depends on the path taken.
    struct TEtatCommandes {
        bool Enregistrer = false;  // a move was played since the program started
        bool Defaire = false;      // off after Ouvrir and a win, until a move or a Refaire
        bool Refaire = false;      // changed by Défaire and Refaire alone
        // Why Défaire is off while the game shown has a move to undo: the win, or Ouvrir.
        // Refaire, off so, was left off at Ouvrir.
        TRetenue DefaireRetenu = TRetenue::PartieOuverte;
    } Commandes;
    std::optional<TCase> Chute;         // the falling token, while a move is under way
    int ColonneSurvol = 0;              // the playable column under the pointer, or 0
    bool LigneMontree = true;           // the blink's phase: the winning line shown, or hidden
    QString NomPartie;                  // the game's file name as shown, empty without one
    QByteArray FichierPartie;           // the same name as the file system has it
    QString NouvelleEnAttente;          // the news a reader is told once back on the board
};

#endif
