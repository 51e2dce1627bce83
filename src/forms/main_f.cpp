#include "forms/main_f.h"

#include "complements/accessiblegrille.h"
#include "complements/application.h"
#include "complements/chiffresparposition.h"
#include "complements/modales.h"
#include "desktop/identite.h"
#include "complements/nomsfichiers.h"
#include "desktop/fichierini.h"
#include "forms/couleurs_f.h"
#include "forms/paroles.h"
#include "forms/plateau.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <utility>

namespace {

// Qt's name filters; the dialogs hide the pattern behind each description, which is shown as
// written ("*.*" means every file, as users expect).
const QStringList FiltresParties = {QStringLiteral("Parties de Gorvane (*.grv) (*.grv)"),
                                    QStringLiteral("Tous fichiers (*.*) (*)")};

}  // namespace

TFormMain::TFormMain(TModales &modales, TFichierIni &fichierIni, QWidget *parent)
    : QMainWindow(parent), Modales(modales), FichierIni(fichierIni)
{
    ConstruireComposants();
}

TFormMain::~TFormMain() { FermerPartie(); }

// ---- Components --------------------------------------------------------------------------

void TFormMain::ConstruireComposants()
{
    ConstruireTimers();
    ConstruireMenus();
    ConstruirePopupMenu();
    ConstruirePlateau();
    ConstruireBarreEtat();
    ConstruireLecteur();
    ConstruireDialogues();
    DimensionnerFenetre();
}

void TFormMain::ConstruireTimers()
{
    // Coarse timers may drift by 5 %: a blink of 500 ms would be seen to stutter.
    const auto timer = [this](const char *nom, int intervalle, void (TFormMain::*slot)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(nom));
        t->setInterval(intervalle);
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, slot);
        return t;
    };
    TimerChute = timer("TimerChute", 50, &TFormMain::TimerChuteTimer);
    TimerAlignement = timer("TimerAlignement", 500, &TFormMain::TimerAlignementTimer);
}

void TFormMain::ConstruireMenus()
{
    // One statement per action: name, caption, shortcut, handler. The four whose state
    // changes start as ActualiserCommandes sets them, the others enabled.
    const auto action = [this](const char *nom, const QString &texte, const QKeySequence &raccourci,
                               void (TFormMain::*slot)()) {
        auto *a = new QAction(texte, this);
        a->setObjectName(QString::fromLatin1(nom));
        a->setShortcut(raccourci);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    using F = TFormMain;
    MenuItemPartieNouvelle = action("MenuItemPartieNouvelle", QStringLiteral("&Nouvelle..."), Qt::CTRL | Qt::Key_N,
                                    &F::MenuItemPartieNouvelleClick);
    MenuItemPartieOuvrir = action("MenuItemPartieOuvrir", QStringLiteral("&Ouvrir..."), Qt::CTRL | Qt::Key_O,
                                  &F::MenuItemPartieOuvrirClick);
    MenuItemPartieEnregistrer = action("MenuItemPartieEnregistrer", QStringLiteral("&Enregistrer..."),
                                       Qt::CTRL | Qt::Key_E, &F::MenuItemPartieEnregistrerClick);
    MenuItemPartieEnregistrerSous = action("MenuItemPartieEnregistrerSous", QStringLiteral("&Enregistrer sous..."), {},
                                           &F::MenuItemPartieEnregistrerSousClick);
    MenuItemPartieQuitter = action("MenuItemPartieQuitter", QStringLiteral("&Quitter"), Qt::CTRL | Qt::Key_Q,
                                   &F::MenuItemPartieQuitterClick);
    MenuItemDefaire =
        action("MenuItemDefaire", QStringLiteral("&Défaire"), Qt::CTRL | Qt::Key_Z, &F::MenuItemDefaireClick);
    MenuItemRefaire =
        action("MenuItemRefaire", QStringLiteral("&Refaire"), Qt::CTRL | Qt::Key_Y, &F::MenuItemRefaireClick);
    MenuItemSeparator1 = action("MenuItemSeparator1", QString(), {}, nullptr);
    MenuItemSeparator1->setSeparator(true);
    MenuItemCouleurs =
        action("MenuItemCouleurs", QStringLiteral("&Couleurs..."), Qt::CTRL | Qt::Key_C, &F::MenuItemCouleursClick);
    // A top-level item without a sub-menu: choosing it runs its handler at once.
    MenuItemAPropos = action("MenuItemAPropos", QStringLiteral("&?"), Qt::Key_F1, &F::MenuItemAProposClick);
    ActualiserCommandes();

    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    QMenu *partie = MainMenu->addMenu(QStringLiteral("&Partie"));
    MenuItemPartie = partie->menuAction();
    MenuItemPartie->setObjectName(QStringLiteral("MenuItemPartie"));
    partie->addActions({MenuItemPartieNouvelle, MenuItemPartieOuvrir, MenuItemPartieEnregistrer,
                        MenuItemPartieEnregistrerSous, MenuItemPartieQuitter});
    QMenu *edition = MainMenu->addMenu(QStringLiteral("&Edition"));
    MenuItemEdition = edition->menuAction();
    MenuItemEdition->setObjectName(QStringLiteral("MenuItemEdition"));
    edition->addActions({MenuItemDefaire, MenuItemRefaire, MenuItemSeparator1, MenuItemCouleurs});
    MainMenu->addAction(MenuItemAPropos);
    NommerPourLecteur(MenuItemAPropos, QStringLiteral("À propos"));
}

void TFormMain::ConstruirePopupMenu()
{
    // Item n: "Colonne &n", the digit key n of the main row, disabled at design time. The
    // window holds them too, or their keys would work only while the menu is open.
    PopupMenuJoue = new QMenu(this);
    PopupMenuJoue->setObjectName(QStringLiteral("PopupMenuJoue"));
    // Opened from the keyboard, a reader says what it is before its first item.
    PopupMenuJoue->setAccessibleName(NomPopupColonnes());
    for (int n = 1; n <= NbColonnes; ++n) {
        const QString chiffre = QString::number(n);
        QAction *item = new QAction(QStringLiteral("Colonne &") + chiffre, this);
        item->setObjectName(QStringLiteral("MenuItemColonne") + chiffre);
        item->setShortcut(QKeySequence(static_cast<Qt::Key>(Qt::Key_0 + n)));
        item->setEnabled(false);
        connect(item, &QAction::triggered, this, [this, n] { MenuItemColonneClick(n); });
        MenuItemColonne[static_cast<size_t>(n - 1)] = item;
    }
    PopupMenuJoue->addActions({MenuItemColonne.begin(), MenuItemColonne.end()});
    addActions(PopupMenuJoue->actions());
    // The digit row's keys play by their place on every layout.
    auto *chiffres = new TChiffresParPosition(this, PopupMenuJoue->actions());
    qApp->installEventFilter(chiffres);
    connect(chiffres, &TChiffresParPosition::Refuse, this, &TFormMain::CoupRefuse);
    connect(chiffres, &TChiffresParPosition::Ignore, this, [this](int chiffre, bool surPave) {
        Dire(ChiffreIgnoreDit(surPave, chiffre, CaractereDuChiffre(chiffre)));
    });
}

void TFormMain::ConstruirePlateau()
{
    Plateau = new TPlateauVue(this);
    setCentralWidget(Plateau);
    connect(Plateau, &TPlateauVue::SourisDeplacee, this, &TFormMain::FormMouseMove);
    connect(Plateau, &TPlateauVue::Clic, this, &TFormMain::FormClick);
    // Space or Enter on the cell the arrows chose: its column, as its digit would.
    connect(Plateau, &TPlateauVue::ColonneDemandee, this, [this](int colonne) {
        QAction *item = MenuItemColonne[static_cast<size_t>(colonne - 1)];
        if (item->isEnabled())
            item->trigger();
        else
            CoupRefuse(colonne);
    });
    connect(Plateau, &TPlateauVue::AideDemandee, this, [this] { Dire(CommentJouerDit()); });
    connect(Plateau, &TPlateauVue::BordAtteint, this, [this] { Dire(BordDit()); });
    // News told while the board had not the keyboard (a box, a menu, a dialog) is told once
    // the reader is back on the board, after what it says of the window and of its place.
    connect(Plateau, &TPlateauVue::FocusRevenu, this, [this] {
        if (!NouvelleEnAttente.isEmpty())
            AnnoncerSurBarre(StatusBar, std::exchange(NouvelleEnAttente, QString()));
    });
    // Decoding the icons, and whatever else waits for the window to show, come once it has
    // been painted, so that it appears sooner.
    connect(Plateau, &TPlateauVue::PremierePeinture, this, [this] {
        QTimer::singleShot(0, this, [this] {
            QIcon icone;
            for (int taille : {16, 32, 48, 64, 128, 256})
                icone.addFile(QStringLiteral("%1/hicolor/%2x%2/apps/%3.png")
                                  .arg(IdentiteGorvane().DossierIcones)
                                  .arg(taille)
                                  .arg(IdentiteGorvane().Id));
            setWindowIcon(icone);
            emit PremierePeinture();
        });
    });
}

void TFormMain::ConstruireBarreEtat()
{
    // The status line: one text across its width, on the board's bottom strip, which the
    // layout counts in and the painting leaves alone.
    StatusBar = new QStatusBar;
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setAutoFillBackground(true);
    StatusBar->setCursor(Qt::ArrowCursor);
    Plateau->PoserBande(StatusBar, HauteurStatusBar);
    // Read by a reader in words: the hint over a column as it is; otherwise the state of the
    // game shown, which a win's text left from an earlier game no longer tells.
    ExposerBarreEtat(StatusBar, [this] {
        if (ColonneSurvol != 0 && !StatusBar->currentMessage().isEmpty())
            return StatusBar->currentMessage();
        return EtatDit(Partie.get(), true, TexteRaccourciNouvelle());
    });
}

void TFormMain::ConstruireLecteur()
{
    // The board as a screen reader reads it: a table whatever the game, the cells by column
    // and row as the players name them.
    TTextesLecteur textes;
    textes.Nom = NomPlateau();
    textes.Description = [this] { return DescriptionPlateau(CouleursEnUsage); };
    textes.NomCase = [this](TCase c) { return NomCase(Partie.get(), c); };
    textes.EnTete = [this](int colonne) { return EnTeteColonne(Partie.get(), colonne); };
    Plateau->SetTextesLecteur(textes);
}

void TFormMain::ConstruireDialogues()
{
    // The two file dialogs, as the seam shows them.
    OpenDialog.Mode = QFileDialog::AcceptOpen;
    OpenDialog.Titre = QStringLiteral("Spécifiez un nom de partie sauvegardée");
    SaveDialog.Mode = QFileDialog::AcceptSave;
    SaveDialog.Titre = QStringLiteral("Spécifiez un nom à votre partie de sauvegarde");
    for (TDemandeFichier *dialogue : {&OpenDialog, &SaveDialog}) {
        dialogue->Filtres = FiltresParties;
        dialogue->ExtensionDefaut = QStringLiteral("grv");
    }
}

void TFormMain::DimensionnerFenetre()
{
    // The window as designed: its client area, the status line included, centred on the desktop.
    setWindowTitle(QStringLiteral("Gorvane"));
    SetCurseur(false);
    const int barre = MainMenu->sizeHint().height();
    setMinimumSize(LargeurClientMin, HauteurClientMin + barre);
    resize(LargeurClientConcue, HauteurClientConcue + barre);
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TFormMain::ActualiserCommandes()
{
    MenuItemPartieEnregistrer->setEnabled(Commandes.Enregistrer);
    MenuItemPartieEnregistrerSous->setEnabled(Commandes.Enregistrer);
    MenuItemDefaire->setEnabled(Commandes.Defaire);
    MenuItemRefaire->setEnabled(Commandes.Refaire);
}

QString TFormMain::TexteRaccourciNouvelle() const
{
    return MenuItemPartieNouvelle->shortcut().toString(QKeySequence::NativeText);
}

void TFormMain::Dire(const QString &texte)
{
    if (Plateau->hasFocus())
        AnnoncerSurBarre(StatusBar, texte);
    else
        NouvelleEnAttente = texte;
}

void TFormMain::CoupRefuse(int colonne)
{
    if (Chute)
        return;
    Dire(CoupRefuseDit(Partie.get(), colonne, TexteRaccourciNouvelle()));
}

void TFormMain::Erreur(const QString &titre, const QString &texte)
{
    Modales.Message(this, QMessageBox::Critical, titre, texte, QMessageBox::Ok);
}

void TFormMain::SetCurseur(bool jouable) { Plateau->setCursor(jouable ? Qt::ArrowCursor : Qt::ForbiddenCursor); }

// ---- Colours ---------------------------------------------------------------------------

void TFormMain::AppliquerCouleurs(const TCouleurs &couleurs)
{
    // Applied before written: a file that cannot be written still leaves the colours in use.
    CouleursEnUsage = couleurs;
    Plateau->SetCouleurs(couleurs);
    try {
        EcrireCouleurs(FichierIni, couleurs);
    } catch (const std::exception &e) {
        SignalerEchec(e);
    }
}

// ---- Column choice ---------------------------------------------------------------------

void TFormMain::ActualiserColonnes()
{
    // An item stands for a column that can take a token: it is the only guard of a move.
    for (int c = 1; c <= NbColonnes; ++c)
        MenuItemColonne[static_cast<size_t>(c - 1)]->setEnabled(Partie && Partie->ColonneJouable(c));
    if (ColonneSurvol >= 1 && !MenuItemColonne[static_cast<size_t>(ColonneSurvol - 1)]->isEnabled()) {
        ColonneSurvol = 0;
        SetCurseur(false);
    }
}

void TFormMain::QuitterSurvol()
{
    ColonneSurvol = 0;
    // A won game's text stays.
    if (!Partie || !Partie->PartieGagnee())
        StatusBar->clearMessage();
    SetCurseur(false);
}

void TFormMain::FormMouseMove(QPoint point)
{
    const int c = Plateau->ColonneEn(point);
    if (c == 0) {
        if (ColonneSurvol != 0)
            QuitterSurvol();
        return;
    }
    if (c == ColonneSurvol)
        return;  // text and cursor change once per column entered
    ColonneSurvol = c;
    if (MenuItemColonne[static_cast<size_t>(c - 1)]->isEnabled()) {
        StatusBar->showMessage(QStringLiteral("Tapez %1 ou cliquez pour lâcher un pion dans la colonne %1.").arg(c));
        SetCurseur(true);
    } else {
        QuitterSurvol();
    }
}

void TFormMain::FormClick()
{
    if (ColonneSurvol < 1 || ColonneSurvol > NbColonnes)
        return;
    QAction *item = MenuItemColonne[static_cast<size_t>(ColonneSurvol - 1)];
    if (item->isEnabled())
        item->trigger();
}

void TFormMain::MenuItemColonneClick(int colonne)
{
    // Dropped, not kept for later: a player who cannot see the fall hears it.
    if (Chute) {
        Dire(ChoixPendantChuteDit());
        return;
    }
    JouerColonne(colonne);
    Commandes.Defaire = true;
    ActualiserCommandes();
}

void TFormMain::keyPressEvent(QKeyEvent *e)
{
    // A disabled command ignores its shortcut, which then reaches the window unused: a
    // reader is told why nothing happened.
    const std::array<QAction *, 3> commandes = {MenuItemDefaire, MenuItemRefaire, MenuItemPartieEnregistrer};
    const QKeySequence touche(e->keyCombination());
    for (QAction *commande : commandes)
        if (touche == commande->shortcut() && !commande->isEnabled()) {
            if (e->isAutoRepeat())
                return;
            if (commande == MenuItemPartieEnregistrer)
                Dire(RienAEnregistrer(Partie.get()));
            else
                DireRetenue(commande == MenuItemDefaire ? TSens::Arriere : TSens::Avant);
            return;
        }
    // Shift+F10 opens the pop-up menu as the menu key does, the desktop's convention.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        OuvrirPopupClavier();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TFormMain::contextMenuEvent(QContextMenuEvent *e)
{
    // The pointer's right button opens the menu where it stands on the board (not on the
    // menu bar); the menu key, wherever the focus is, at the board's top-left corner.
    if (e->reason() != QContextMenuEvent::Mouse)
        OuvrirPopupClavier();
    else if (Plateau->rect().contains(Plateau->mapFromGlobal(e->globalPos())))
        PopupMenuJoue->popup(e->globalPos());
}

void TFormMain::OuvrirPopupClavier()
{
    // A menu opened from the keyboard with no item chosen is silent for a reader: it is
    // named as it opens (at once, not once the board has the keyboard back: the menu takes
    // it), and its first playable item chosen, as the arrows would.
    AnnoncerSurBarre(StatusBar, NomPopupColonnes());
    PopupMenuJoue->popup(Plateau->mapToGlobal(QPoint(0, 0)));
    for (QAction *item : MenuItemColonne)
        if (item->isEnabled()) {
            PopupMenuJoue->setActiveAction(item);
            break;
        }
}

// ---- Token drop and win display --------------------------------------------------------

void TFormMain::JouerColonne(int colonne)
{
    Chute = TGorvane::DebutChute(colonne);
    Partie->NouveauCoup();
    Plateau->SetChuteEnCours(true);
    Commandes.Enregistrer = true;
    ActualiserCommandes();
    TimerChute->start();
}

void TFormMain::TimerChuteTimer()
{
    const TCase pion = *Chute;
    const std::optional<TCase> suivante = Partie->DescendrePion(pion);
    Plateau->ActualiserCase(pion);
    if (pion.Ligne < NbLignes)
        Plateau->ActualiserCase({pion.Colonne, pion.Ligne + 1});
    if (suivante) {
        Chute = suivante;
        return;
    }
    TimerChute->stop();
    Chute.reset();
    Plateau->SetChuteEnCours(false);
    // Where it rests, a screen reader is told of the cells that changed (a win renames its
    // line's), and says where and who is next.
    const uint8_t gagnant = Partie->TerminerCoup(pion);
    Plateau->SignalerGrille();
    Dire(CoupDit(*Partie, pion));
    if (gagnant == 0) {
        Plateau->ActualiserNumeros();
        ActualiserColonnes();
        return;
    }
    // Off the hint first: the line's new text tells a reader the state in words.
    ColonneSurvol = 0;
    StatusBar->showMessage(
        QStringLiteral("C'est gagné ! Choisir Partie | Nouvelle (%1) pour rejouer.").arg(TexteRaccourciNouvelle()));
    SetCurseur(false);
    ActualiserColonnes();
    DebuterClignotement();
}

void TFormMain::DebuterClignotement()
{
    Commandes.Defaire = false;
    Commandes.DefaireRetenu = TRetenue::PartieGagnee;
    ActualiserCommandes();
    TimerAlignement->start();
}

void TFormMain::TimerAlignementTimer()
{
    // Only the painting blinks: the hidden phase shows the cells empty, the shown phase what
    // the board stores. No cell is ever written.
    LigneMontree = !LigneMontree;
    Plateau->SetCasesCachees(LigneMontree ? std::vector<TCase>{} : Partie->LigneGagnante());
}

// ---- Game commands ---------------------------------------------------------------------

void TFormMain::ChangerNomPartie(const QByteArray &fichier)
{
    // Bytes that are not UTF-8 (an old archive's Latin-1 name) show as U+FFFD; the file
    // itself is opened and saved under its own bytes.
    FichierPartie = fichier;
    NomPartie = NomLisible(fichier);
    setWindowTitle(NomPartie.isEmpty() ? TitreProgramme : QStringLiteral("%1 [%2]").arg(TitreProgramme, NomPartie));
    // A reader reads the file's name without its folders, which it would spell out sign by sign;
    // told only when it changes, as Qt tells every name set and Orca 48 says the window's.
    const QString nomLu = NomPartie.isEmpty()
        ? TitreProgramme
        : QStringLiteral("%1, %2").arg(TitreProgramme, QFileInfo(NomPartie).fileName());
    if (nomLu != accessibleName())
        setAccessibleName(nomLu);
}

void TFormMain::FermerPartie()
{
    TimerAlignement->stop();
    LigneMontree = true;
    TimerChute->stop();
    Commandes.Defaire = false;
    ActualiserCommandes();
    Plateau->SetCasesCachees({});
    Plateau->SetChuteEnCours(false);
    Plateau->SetPartie(nullptr);
    Partie.reset();
    Chute.reset();
    ColonneSurvol = 0;
    ChangerNomPartie(QByteArray());
}

void TFormMain::TerminerChute()
{
    // A command chosen while a token falls acts once the token rests: the fall then never
    // writes into a board other than its own, and no file holds a token in mid-air.
    while (Chute)
        TimerChuteTimer();
}

bool TFormMain::FormCloseQuery()
{
    TerminerChute();
    if (!Partie || !Partie->PartieEntamee())
        return true;
    return Modales.Message(this, QMessageBox::Question, QStringLiteral("Confirmation"),
                           QStringLiteral("Êtes-vous sûr(e) de vouloir abandonner la partie en cours ?"),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TFormMain::closeEvent(QCloseEvent *e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void TFormMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // A box opened from the menu bar leaves the focus nowhere when it closes: the digits
    // still play, but a screen reader, which follows the focus, no longer tells the moves.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && focusWidget() != Plateau)
        Plateau->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormMain::MenuItemPartieNouvelleClick()
{
    TerminerChute();
    FermerPartie();
    Partie = std::make_unique<TGorvane>();
    try {
        Plateau->CalculerDimensions();
        Plateau->SetPartie(Partie.get());
        ActualiserColonnes();
    } catch (...) {
        Erreur(QStringLiteral("Problème de mémoire"),
               QStringLiteral("Impossible de commencer une nouvelle partie (mémoire insuffisante ?)"));
    }
    Plateau->SignalerGrille();
    Dire(NouvelleDite(Partie.get(), TexteRaccourciNouvelle()));
}

void TFormMain::MenuItemPartieOuvrirClick() { Ouvrir(std::nullopt); }

void TFormMain::Ouvrir(const std::optional<QByteArray> &ligneDeCommande)
{
    TerminerChute();
    QByteArray fichier;
    if (ligneDeCommande) {
        fichier = *ligneDeCommande;
    } else {
        const QString nom = Modales.Fichier(this, OpenDialog);
        if (nom.isEmpty())
            return;
        OpenDialog.Depart = nom;  // the dialog opens on the name last confirmed
        fichier = NomNatif(nom);
    }
    FermerPartie();
    ChangerNomPartie(fichier);
    Partie = std::make_unique<TGorvane>();
    try {
        if (!Partie->Charger(FichierPartie.toStdString())) {
            Erreur(QStringLiteral("Erreur à l'ouverture"),
                   QStringLiteral("Impossible d'ouvrir la partie sauvegardée !"));
            FermerPartie();
        } else {
            Commandes.DefaireRetenu = Partie->PartieGagnee() ? TRetenue::PartieGagnee : TRetenue::PartieOuverte;
        }
        ActualiserColonnes();
        Plateau->SetPartie(Partie.get());
    } catch (...) {
        Erreur(QStringLiteral("Problème de mémoire"),
               QStringLiteral("Impossible de démarrer la partie ouverte (mémoire insuffisante ?)"));
    }
    Plateau->SignalerGrille();
    Dire(OuverteDite(Partie.get(), TexteRaccourciNouvelle()));
}

QString TFormMain::DemanderNomEnregistrement()
{
    const QString nom = Modales.Fichier(this, SaveDialog);
    if (!nom.isEmpty())
        SaveDialog.Depart = nom;
    return nom;
}

void TFormMain::MenuItemPartieEnregistrerClick()
{
    if (!Partie) {
        Dire(RienAEnregistrer(nullptr));
        return;
    }
    TerminerChute();
    if (FichierPartie.isEmpty()) {
        const QString nom = DemanderNomEnregistrement();
        if (nom.isEmpty())
            return;
        ChangerNomPartie(NomNatif(nom));
    }
    if (Partie->Enregistrer(FichierPartie.toStdString()))
        Dire(EnregistreeDite(QFileInfo(NomPartie).fileName()));
    else
        Erreur(QStringLiteral("Erreur à l'enregistrement"), QStringLiteral("Impossible d'enregistrer la partie !"));
}

void TFormMain::MenuItemPartieEnregistrerSousClick()
{
    if (!Partie) {
        Dire(RienAEnregistrer(nullptr));
        return;
    }
    TerminerChute();
    const QString nom = DemanderNomEnregistrement();
    if (nom.isEmpty())
        return;
    ChangerNomPartie(NomNatif(nom));
    MenuItemPartieEnregistrerClick();
}

void TFormMain::MenuItemPartieQuitterClick() { close(); }

void TFormMain::MenuItemDefaireClick() { ChangerDeCoup(TSens::Arriere); }

void TFormMain::MenuItemRefaireClick() { ChangerDeCoup(TSens::Avant); }

void TFormMain::ChangerDeCoup(TSens sens)
{
    if (!Partie) {
        DireRetenue(sens);
        return;
    }
    const bool arriere = sens == TSens::Arriere;
    bool &active = arriere ? Commandes.Defaire : Commandes.Refaire;
    // A fall that ends in a win takes Défaire away: the winning move stays.
    const bool enChute = Chute.has_value();
    TerminerChute();
    if (enChute && !active)
        return;
    const int avant = Partie->Coup;
    if (arriere ? Partie->Defaire() : Partie->Refaire()) {
        (arriere ? Commandes.Refaire : Commandes.Defaire) = true;
        Plateau->Repeindre();
        ActualiserColonnes();
        Plateau->SignalerGrille();
        Dire(arriere ? DefaireDit(*Partie, avant) : RefaireDit(*Partie, avant));
    } else {
        DireRetenue(sens);
    }
    active = arriere ? Partie->PeutDefaire() : Partie->PeutRefaire();
    ActualiserCommandes();
}

TRetenue TFormMain::Retenue(TSens sens) const
{
    const bool arriere = sens == TSens::Arriere;
    if (!Partie || !(arriere ? Partie->PeutDefaire() : Partie->PeutRefaire()))
        return TRetenue::RienA;
    return arriere ? Commandes.DefaireRetenu : TRetenue::PartieOuverte;
}

void TFormMain::DireRetenue(TSens sens)
{
    const TRetenue pourquoi = Retenue(sens);
    Dire(sens == TSens::Arriere ? DefaireRefuseDit(pourquoi) : RefaireRefuseDit(pourquoi));
}

void TFormMain::MenuItemCouleursClick()
{
    TFormCouleurs dialogue(CouleursEnUsage, Modales, this);
    connect(&dialogue, &TFormCouleurs::CouleursAppliquees, this, &TFormMain::AppliquerCouleurs);
    // "Valider" has applied the colours already; the board is painted whole once the dialog is off it.
    if (Modales.Executer(dialogue) == QDialog::Accepted)
        Plateau->Repeindre();
}

void TFormMain::MenuItemAProposClick()
{
    const QStringList lignes = {TitreProgramme,
                                QString(),
                                QStringLiteral("Logiciel libre distribué sous licence GNU GPL version 3 ou ultérieure"),
                                QString(),
                                QStringLiteral("Développé en C++ et Qt 6"),
                                QStringLiteral("Auteur : l'équipe de développement de Gorvane"),
                                QString(),
                                QStringLiteral("Courriel : aucun"),
                                QStringLiteral("Site web : aucun")};
    Modales.Message(this, QMessageBox::Information, QStringLiteral("À propos de GRV..."),
                    lignes.join(QLatin1Char('\r')), QMessageBox::Ok);
}

// ---- Start ----------------------------------------------------------------------------

void TFormMain::FormCreate(const QByteArrayList &parametres)
{
    FermerPartie();
    ActualiserColonnes();
    Dire(EtatDit(nullptr, true, TexteRaccourciNouvelle()));
    if (parametres.isEmpty())
        return;
    // Only the first argument counts: the saved game to open.
    if (EstFichier(parametres.first()))
        Ouvrir(parametres.first());
    else
        Erreur(
            QStringLiteral("Impossible d'ouvrir le fichier automatiquement"),
            QStringLiteral("Le paramètre passé en ligne de commande n'est pas un nom de fichier correct ou existant."));
}
