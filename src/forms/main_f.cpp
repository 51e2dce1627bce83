#include "forms/main_f.h"

#include "forms/couleurs_f.h"
#include "platform/accessible.h"
#include "platform/application.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>

#include <sys/stat.h>

std::unique_ptr<TGorvane> Partie;
TFormMain *FormMain = nullptr;

namespace {

const QString NomItemColonne = QStringLiteral("MenuItemColonne");
const QString FiltreParties = QStringLiteral("Parties de Gorvane (*.grv)|*.grv|Tous fichiers (*.*)|*.*");

// A cell's colour: an empty cell shows the background. Cells hold 0 to 2 (the reader
// refuses any other value), the indices of TableCouleurs.
TColor couleurCase(uint8_t valeur, TColor fond) { return valeur == CaseVide ? fond : TableCouleurs[valeur]; }

// The player whose colour the column numbers show: the winner once there is one, else the
// player to move next.
uint8_t joueurDesNumeros(const TGorvane &partie)
{
    return partie.Gagnant != 0 ? partie.Gagnant : partie.JoueurSuivant();
}

// A regular file, or a link to one, under exactly these bytes: a name need not be text.
bool estFichier(const QByteArray &chemin)
{
    struct stat etat {};
    return ::stat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode);
}

// Tells a screen reader of the cell where a token came to rest; a table reads from the top.
void signalerRepos(TForm &form, int32_t colonne, int32_t ligne)
{
    SignalerCase(&form.ClientArea(), NbLignes - ligne, colonne - 1);
}

}  // namespace

TFormMain::TFormMain()
{
    FormMain = this;
    ConstruireComposants();
}

TFormMain::~TFormMain()
{
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::ConstruireComposants()
{
    TimerChute = new TTimer(this, QStringLiteral("TimerChute"), 50);
    TimerChute->OnTimer = Lier(this, &TFormMain::TimerChuteTimer);
    TimerAlignement = new TTimer(this, QStringLiteral("TimerAlignement"), 500);
    TimerAlignement->OnTimer = Lier(this, &TFormMain::TimerAlignementTimer);

    MainMenu = new TMainMenu(this, QStringLiteral("MainMenu"));
    using F = TFormMain;
    const QKeySequence aucun;
    CreerItems<F>(*this, *MainMenu,
                  {
                      // field, name, caption, shortcut, enabled at start, OnClick, in the sub-menu of
                      {&F::MenuItemPartie, "MenuItemPartie", "&Partie", aucun, true, nullptr, {}},
                      {&F::MenuItemPartieNouvelle, "MenuItemPartieNouvelle", "&Nouvelle...", Qt::CTRL | Qt::Key_N, true,
                       &F::MenuItemPartieNouvelleClick, "MenuItemPartie"},
                      {&F::MenuItemPartieOuvrir, "MenuItemPartieOuvrir", "&Ouvrir...", Qt::CTRL | Qt::Key_O, true,
                       &F::MenuItemPartieOuvrirClick, "MenuItemPartie"},
                      {&F::MenuItemPartieEnregistrer, "MenuItemPartieEnregistrer", "&Enregistrer...",
                       Qt::CTRL | Qt::Key_E, false, &F::MenuItemPartieEnregistrerClick, "MenuItemPartie"},
                      {&F::MenuItemPartieEnregistrerSous, "MenuItemPartieEnregistrerSous", "&Enregistrer sous...",
                       aucun, false, &F::MenuItemPartieEnregistrerSousClick, "MenuItemPartie"},
                      {&F::MenuItemPartieQuitter, "MenuItemPartieQuitter", "&Quitter", Qt::CTRL | Qt::Key_Q, true,
                       &F::MenuItemPartieQuitterClick, "MenuItemPartie"},
                      {&F::MenuItemEdition, "MenuItemEdition", "&Edition", aucun, true, nullptr, {}},
                      {&F::MenuItemDefaire, "MenuItemDefaire", "&Défaire", Qt::CTRL | Qt::Key_Z, false,
                       &F::MenuItemDefaireClick, "MenuItemEdition"},
                      {&F::MenuItemRefaire, "MenuItemRefaire", "&Refaire", Qt::CTRL | Qt::Key_Y, false,
                       &F::MenuItemRefaireClick, "MenuItemEdition"},
                      {&F::MenuItemSeparator1, "MenuItemSeparator1", "-", aucun, true, nullptr, "MenuItemEdition"},
                      {&F::MenuItemCouleurs, "MenuItemCouleurs", "&Couleurs...", Qt::CTRL | Qt::Key_C, true,
                       &F::MenuItemCouleursClick, "MenuItemEdition"},
                      // A top-level item without a sub-menu: choosing it runs its handler at once.
                      {&F::MenuItemAPropos, "MenuItemAPropos", "&?", Qt::Key_F1, true, &F::MenuItemAProposClick, {}},
                  });

    // Item n: "Colonne &n", Tag n, the digit key n of the main row, disabled at design time.
    PopupMenuJoue = new TPopupMenu(this, QStringLiteral("PopupMenuJoue"));
    for (TMenuItem *F::*champ : {&F::MenuItemColonne1, &F::MenuItemColonne2, &F::MenuItemColonne3, &F::MenuItemColonne4,
                                 &F::MenuItemColonne5, &F::MenuItemColonne6, &F::MenuItemColonne7}) {
        const int n = PopupMenuJoue->actions().size() + 1;
        const QString chiffre = QString::number(n);
        auto *item = new TMenuItem(this, NomItemColonne + chiffre, QStringLiteral("Colonne &") + chiffre,
                                   QKeySequence(static_cast<Qt::Key>(Qt::Key_0 + n)), false);
        item->Tag = n;
        item->ChiffreParPosition = true;  // the digit row's key plays on every layout
        item->OnClick = Lier(this, &TFormMain::MenuItemColonneClick);
        PopupMenuJoue->Add(item);
        this->*champ = item;
    }
    PopupMenu = PopupMenuJoue;

    StatusBar = CreerStatusBar(QStringLiteral("StatusBar"), HauteurStatusBar);

    OpenDialog = new TFileDialog(this, QStringLiteral("OpenDialog"), TFileDialog::Mode::Ouvrir);
    OpenDialog->Title = QStringLiteral("Spécifiez un nom de partie sauvegardée");
    SaveDialog = new TFileDialog(this, QStringLiteral("SaveDialog"), TFileDialog::Mode::Enregistrer);
    SaveDialog->Title = QStringLiteral("Spécifiez un nom à votre partie de sauvegarde");
    for (TFileDialog *dialogue : {OpenDialog, SaveDialog}) {
        dialogue->DefaultExt = QStringLiteral("grv");
        dialogue->Filter = FiltreParties;
    }

    // The window as designed.
    SetCaption(QStringLiteral("Gorvane"));
    SetColor(clBlack);
    SetCursor(TCursor::crNo);
    QFont police;
    police.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    police.setPixelSize(11);
    SetFont(police);
    QStringList icones;
    for (int taille : {16, 32, 48, 64, 128, 256})
        icones << QStringLiteral("%1/hicolor/%2x%2/apps/%3.png")
                      .arg(IdentiteGorvane().DossierIcones)
                      .arg(taille)
                      .arg(IdentiteGorvane().Id);
    SetIconFiles(icones);
    DimensionnerClient(LargeurClientConcue, HauteurClientConcue, LargeurClientMin, HauteurClientMin);

    OnCreate = Lier(this, &TFormMain::FormCreate);
    OnDestroy = Lier(this, &TFormMain::FormDestroy);
    OnPaint = Lier(this, &TFormMain::FormPaint);
    OnResize = Lier(this, &TFormMain::FormResize);
    OnClick = Lier(this, &TFormMain::FormClick);
    OnMouseMove = Lier(this, &TFormMain::FormMouseMove);
    OnCloseQuery = Lier(this, &TFormMain::FormCloseQuery);
    DecrireGrille(&ClientArea(), PlateauAccessible());
}

TGrilleAccessible TFormMain::PlateauAccessible()
{
    // What a screen reader reads of the board: the cells by column and row as the players
    // name them (row 1 at the bottom), and whose turn it is, as the numbers' colour shows.
    TGrilleAccessible grille;
    grille.Lignes = NbLignes;
    grille.Colonnes = NbColonnes;
    grille.Presente = [] { return Partie != nullptr; };
    grille.Nom = [this] {
        return Partie ? QStringLiteral("Plateau")
                      : QStringLiteral("Aucune partie. Choisir Partie | Nouvelle (%1) pour commencer.")
                            .arg(MenuItemPartieNouvelle->ShortCutText());
    };
    grille.Description = [] {
        if (Partie->Gagnant == 0 && Partie->Coup >= NbCoupsMax)
            return QStringLiteral("Plateau plein, sans gagnant.");
        const QString texte =
            Partie->Gagnant != 0 ? QStringLiteral("Le joueur %1 a gagné.") : QStringLiteral("Au tour du joueur %1.");
        return texte.arg(joueurDesNumeros(*Partie));
    };
    grille.TexteCase = [](int l, int c) {
        const int ligne = NbLignes - l;
        const int colonne = c + 1;
        const uint8_t valeur = Partie->Plateaux[Partie->Coup][colonne][ligne];
        const QString contenu = valeur == CaseVide ? QStringLiteral("vide") : QStringLiteral("joueur %1").arg(valeur);
        return QStringLiteral("Colonne %1, ligne %2 : %3").arg(colonne).arg(ligne).arg(contenu);
    };
    grille.EnTeteColonne = [](int c) { return QString::number(c + 1); };
    grille.RectCase = [this](int l, int c) {
        return QRect(OrigineX + c * TailleCase, OrigineY + l * TailleCase, TailleCase, TailleCase);
    };
    return grille;
}

TMenuItem *TFormMain::ItemColonne(int colonne) const
{
    return FindComponent<TMenuItem>(NomItemColonne + QString::number(colonne));
}

// ---- Layout ----------------------------------------------------------------------------

bool TFormMain::ChuteEnCours() const { return LigneChute != 0; }

void TFormMain::CalculerDimensions()
{
    // Nine cells along the smaller side: seven columns and a cell of margin on each side
    // across, six rows and a cell and a half above and below down.
    const int32_t m = std::min(ClientWidth(), ClientHeight());
    TailleCase = m / 9;
    HauteurPlateau = NbLignes * TailleCase;
    LargeurPlateau = NbColonnes * TailleCase;
    OrigineX = (ClientWidth() - LargeurPlateau) / 2;
    OrigineY = (ClientHeight() - HauteurPlateau) / 2;
}

void TFormMain::FormResize(QObject *)
{
    CalculerDimensions();
    DessinerPlateau();
}

// ---- Painting --------------------------------------------------------------------------

void TFormMain::FormPaint(QObject *) { DessinerPlateau(); }

void TFormMain::DessinerPlateau()
{
    TCanvas &canvas = Canvas();
    canvas.PenColor = TableCouleurs[0];
    canvas.BrushColor = Color();
    canvas.FillRect(0, 0, ClientWidth(), ClientHeight());
    if (!Partie)
        return;
    DessinerNumeros();
    const int32_t t = TailleCase;
    for (int i = 0; i <= NbColonnes; ++i) {
        canvas.PenColor = TableCouleurs[0];
        canvas.MoveTo(OrigineX + i * t, OrigineY);
        canvas.LineTo(OrigineX + i * t, OrigineY + HauteurPlateau);
        if (i < NbColonnes) {
            canvas.MoveTo(OrigineX, OrigineY + i * t);
            canvas.LineTo(OrigineX + LargeurPlateau, OrigineY + i * t);
        }
    }
    for (uint8_t c = 1; c <= NbColonnes; ++c)
        for (uint8_t r = 1; r <= NbLignes; ++r)
            DessinerCase(c, r);
}

void TFormMain::DessinerCase(uint8_t colonne, uint8_t ligne)
{
    if (!Partie)
        return;
    DessinerCase(colonne, ligne, Partie->Plateaux[Partie->Coup][colonne][ligne]);
}

void TFormMain::DessinerCase(uint8_t colonne, uint8_t ligne, uint8_t valeur)
{
    if (!Partie)
        return;
    TCanvas &canvas = Canvas();
    const int32_t t = TailleCase;
    const int32_t c = colonne;
    const int32_t r = ligne;
    // The square leaves the pitch's last pixel row and column to the background.
    canvas.BrushColor = TableCouleurs[0];
    canvas.FillRect(OrigineX + (c - 1) * t + 1, OrigineY + (NbLignes - r) * t + 1, OrigineX + c * t - 1,
                    OrigineY + (NbLignes + 1 - r) * t - 1);
    canvas.BrushColor = couleurCase(valeur, Color());
    canvas.PenColor = Color();
    // round((c - 0.9) T) and its kin, an exact half rounded away from the cell's centre.
    constexpr int k = RapportPionDixiemes;
    const int32_t gauche = OrigineX + 1 + ((10 * c - k) * t + 4) / 10;
    const int32_t haut = OrigineY + 1 + ((10 * (NbLignes + 1) - k - 10 * r) * t + 4) / 10;
    const int32_t droite = OrigineX - 1 + ((10 * c - (10 - k)) * t + 5) / 10;
    const int32_t bas = OrigineY - 1 + ((10 * NbLignes + k - 10 * r) * t + 5) / 10;
    canvas.Ellipse(gauche, haut, droite, bas);
}

void TFormMain::DessinerNumeros()
{
    TCanvas &canvas = Canvas();
    // The winner's colour once there is one, else the colour of the player to move next.
    const uint8_t joueur = joueurDesNumeros(*Partie);
    for (int c = 1; c <= NbColonnes; ++c) {
        const QString s = QString::number(c);
        canvas.BrushColor = Color();
        canvas.FontColor = couleurCase(joueur, Color());
        const int w = canvas.TextWidth(s);
        const int h = canvas.TextHeight(s);
        canvas.TextOut(OrigineX + (c - 1) * TailleCase + (TailleCase - w) / 2, OrigineY - h, s);
    }
}

// ---- Column choice ---------------------------------------------------------------------

void TFormMain::ActualiserColonnes()
{
    // An item stands for a column that can take a token: it is the only guard of a move.
    for (int c = 1; c <= NbColonnes; ++c) {
        ItemColonne(c)->SetEnabled(Partie && Partie->ColonneJouable(c));
    }
    if (ColonneSurvol >= 1 && ColonneSurvol <= NbColonnes && !ItemColonne(ColonneSurvol)->Enabled()) {
        ColonneSurvol = 0;
        SetCursor(TCursor::crNo);
    }
}

void TFormMain::QuitterSurvol()
{
    ColonneSurvol = 0;
    if (!Partie || Partie->Gagnant == 0)
        StatusBar->SetSimpleText(QString());
    SetCursor(TCursor::crNo);
}

void TFormMain::FormMouseMove(QObject *, Qt::KeyboardModifiers, int X, int Y)
{
    const bool surPlateau = OrigineX <= X && X < OrigineX + NbColonnes * TailleCase && OrigineY <= Y &&
        Y < OrigineY + NbLignes * TailleCase;
    if (!surPlateau) {
        if (ColonneSurvol != 0)
            QuitterSurvol();
        return;
    }
    const int32_t c = (X - OrigineX) / TailleCase + 1;
    if (c == ColonneSurvol)
        return;  // text and cursor change once per column entered
    ColonneSurvol = c;
    if (ItemColonne(c)->Enabled()) {
        StatusBar->SetSimpleText(QStringLiteral("Tapez %1 ou cliquez pour lâcher un pion dans la colonne %1.").arg(c));
        SetCursor(TCursor::crDefault);
    } else {
        QuitterSurvol();
    }
}

void TFormMain::FormClick(QObject *)
{
    if (ColonneSurvol < 1 || ColonneSurvol > NbColonnes)
        return;
    TMenuItem *item = ItemColonne(ColonneSurvol);
    if (item->Enabled())
        MenuItemColonneClick(item);
}

void TFormMain::MenuItemColonneClick(QObject *Sender)
{
    // The sender is the column item chosen; a call with anything else chooses no column.
    const auto *item = qobject_cast<TMenuItem *>(Sender);
    if (!item || ChuteEnCours())
        return;  // dropped, not kept for later
    JouerColonne(static_cast<uint8_t>(item->Tag));
    if (!MenuItemDefaire->Enabled())
        MenuItemDefaire->SetEnabled(true);
}

// ---- Token drop and win display --------------------------------------------------------

void TFormMain::JouerColonne(uint8_t colonne)
{
    ColonneChute = colonne;
    LigneChute = NbLignes;
    Partie->NouveauCoup();
    MenuItemPartieEnregistrer->SetEnabled(true);
    MenuItemPartieEnregistrerSous->SetEnabled(true);
    TimerChute->SetEnabled(true);
}

void TFormMain::TimerChuteTimer(QObject *)
{
    const int32_t c = ColonneChute;
    const int32_t l = LigneChute;
    TPlateau &plateau = Partie->Plateaux[Partie->Coup];
    // The token shows in its new cell before the cell it left is cleared.
    plateau[c][l] = Partie->JoueurCourant();
    DessinerCase(static_cast<uint8_t>(c), static_cast<uint8_t>(l));
    if (l < NbLignes) {
        plateau[c][l + 1] = CaseVide;
        DessinerCase(static_cast<uint8_t>(c), static_cast<uint8_t>(l + 1));
    }
    if (Partie->PeutDescendre(c, l)) {
        LigneChute = l - 1;
        return;
    }
    TimerChute->SetEnabled(false);
    if (Partie->Alignement(static_cast<uint8_t>(c), static_cast<uint8_t>(l)) == 0) {
        DessinerNumeros();
        ActualiserColonnes();
        ColonneChute = 0;
        LigneChute = 0;
        signalerRepos(*this, c, l);
        return;
    }
    Partie->Gagnant = Partie->JoueurCourant();
    signalerRepos(*this, c, l);
    StatusBar->SetSimpleText(QStringLiteral("C'est gagné ! Choisir Partie | Nouvelle (%1) pour rejouer.")
                                 .arg(MenuItemPartieNouvelle->ShortCutText()));
    SetCursor(TCursor::crNo);
    ColonneSurvol = 0;
    ActualiserColonnes();
    DebuterClignotement();
}

void TFormMain::DebuterClignotement()
{
    MenuItemDefaire->SetEnabled(false);
    TimerAlignement->SetEnabled(true);
}

void TFormMain::TimerAlignementTimer(QObject *)
{
    TimerAlignement->Tag = 1 - TimerAlignement->Tag;
    const int d = Partie->Direction;
    for (int32_t a = -Partie->NbArriere; a <= Partie->NbAvant; ++a) {
        const int32_t c = ColonneChute + a * DirColonne[d];
        const int32_t r = LigneChute + a * DirLigne[d];
        if (!TGorvane::CaseValide(c, r))
            continue;
        // Only the painting blinks: the hidden phase shows the cell empty, the shown phase
        // shows what the board stores. No cell is ever written.
        const auto colonne = static_cast<uint8_t>(c);
        const auto ligne = static_cast<uint8_t>(r);
        if (TimerAlignement->Tag == 0)
            DessinerCase(colonne, ligne, CaseVide);
        else
            DessinerCase(colonne, ligne);
    }
}

// ---- Game commands ---------------------------------------------------------------------

void TFormMain::ChangerNomPartie(const QByteArray &fichier)
{
    // Bytes that are not UTF-8 (an old archive's Latin-1 name) show as U+FFFD; the file
    // itself is opened and saved under its own bytes.
    FichierPartie = fichier;
    NomPartie = QFile::decodeName(fichier);
    SetCaption(NomPartie.isEmpty() ? TitreProgramme : QStringLiteral("%1 [%2]").arg(TitreProgramme, NomPartie));
}

void TFormMain::FermerPartie()
{
    TimerAlignement->SetEnabled(false);
    TimerAlignement->Tag = 1;
    TimerChute->SetEnabled(false);
    MenuItemDefaire->SetEnabled(false);
    Partie.reset();
    ColonneChute = 0;
    LigneChute = 0;
    ColonneSurvol = 0;
    ChangerNomPartie(QByteArray());
}

void TFormMain::TerminerChute()
{
    // A command chosen while a token falls acts once the token rests: the fall then never
    // writes into a board other than its own, and no file holds a token in mid-air.
    while (TimerChute->Enabled())
        TimerChuteTimer(TimerChute);
}

void TFormMain::FormCloseQuery(QObject *, bool &CanClose)
{
    TerminerChute();
    if (!Partie || Partie->Coup == 0) {
        CanClose = true;
        return;
    }
    CanClose =
        Application().MessageBox(QStringLiteral("Êtes-vous sûr(e) de vouloir abandonner la partie en cours ?"),
                                 QStringLiteral("Confirmation"), TIcone::Question, TBoutons::OuiNon) == TReponse::Oui;
}

void TFormMain::MenuItemPartieNouvelleClick(QObject *)
{
    TerminerChute();
    FermerPartie();
    Partie = std::make_unique<TGorvane>();
    try {
        CalculerDimensions();
        DessinerPlateau();
        ActualiserColonnes();
    } catch (...) {
        Application().MessageBox(QStringLiteral("Impossible de commencer une nouvelle partie (mémoire insuffisante ?)"),
                                 QStringLiteral("Problème de mémoire"), TIcone::Erreur, TBoutons::Ok);
    }
    SignalerGrille(&ClientArea());
}

void TFormMain::MenuItemPartieOuvrirClick(QObject *)
{
    TerminerChute();
    const bool ligneDeCommande = OpenDialog->Tag == 1;
    if (!ligneDeCommande && !OpenDialog->Execute())
        return;
    FermerPartie();
    ChangerNomPartie(ligneDeCommande ? Application().Parametres.value(1) : QFile::encodeName(OpenDialog->FileName));
    Partie = std::make_unique<TGorvane>();
    try {
        if (!Partie->Charger(FichierPartie.toStdString())) {
            Application().MessageBox(QStringLiteral("Impossible d'ouvrir la partie sauvegardée !"),
                                     QStringLiteral("Erreur à l'ouverture"), TIcone::Erreur, TBoutons::Ok);
            FermerPartie();
        }
        ActualiserColonnes();
        DessinerPlateau();
    } catch (...) {
        Application().MessageBox(QStringLiteral("Impossible de démarrer la partie ouverte (mémoire insuffisante ?)"),
                                 QStringLiteral("Problème de mémoire"), TIcone::Erreur, TBoutons::Ok);
    }
    SignalerGrille(&ClientArea());
}

void TFormMain::MenuItemPartieEnregistrerClick(QObject *)
{
    if (!Partie)
        return;
    TerminerChute();
    if (FichierPartie.isEmpty()) {
        if (!SaveDialog->Execute())
            return;
        ChangerNomPartie(QFile::encodeName(SaveDialog->FileName));
    }
    if (!Partie->Enregistrer(FichierPartie.toStdString()))
        Application().MessageBox(QStringLiteral("Impossible d'enregistrer la partie !"),
                                 QStringLiteral("Erreur à l'enregistrement"), TIcone::Erreur, TBoutons::Ok);
}

void TFormMain::MenuItemPartieEnregistrerSousClick(QObject *Sender)
{
    if (!Partie)
        return;
    TerminerChute();
    if (!SaveDialog->Execute())
        return;
    ChangerNomPartie(QFile::encodeName(SaveDialog->FileName));
    MenuItemPartieEnregistrerClick(Sender);
}

void TFormMain::MenuItemPartieQuitterClick(QObject *) { close(); }

void TFormMain::MenuItemDefaireClick(QObject *)
{
    if (!Partie)
        return;
    // A fall that ends in a win takes the command away: the winning move stays.
    const bool enChute = TimerChute->Enabled();
    TerminerChute();
    if (enChute && !MenuItemDefaire->Enabled())
        return;
    if (Partie->Coup > 0) {
        --Partie->Coup;
        MenuItemRefaire->SetEnabled(true);
        DessinerPlateau();
        ActualiserColonnes();
        SignalerGrille(&ClientArea());
    }
    MenuItemDefaire->SetEnabled(Partie->Coup > 0);
}

void TFormMain::MenuItemRefaireClick(QObject *)
{
    if (!Partie)
        return;
    TerminerChute();
    if (Partie->Coup < Partie->CoupMax) {
        ++Partie->Coup;
        MenuItemDefaire->SetEnabled(true);
        DessinerPlateau();
        ActualiserColonnes();
        SignalerGrille(&ClientArea());
    }
    MenuItemRefaire->SetEnabled(Partie->Coup < Partie->CoupMax);
}

void TFormMain::MenuItemCouleursClick(QObject *)
{
    if (FormCouleurs->ShowModal() == mrOk)
        DessinerPlateau();
}

void TFormMain::MenuItemAProposClick(QObject *)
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
    Application().MessageBox(lignes.join(QLatin1Char('\r')), QStringLiteral("À propos de GRV..."), TIcone::Information,
                             TBoutons::Ok);
}

// ---- Start and end ---------------------------------------------------------------------

void TFormMain::FormCreate(QObject *)
{
    AssocierExtension();
    Partie.reset();
    FermerPartie();
    ActualiserColonnes();
    SetCaption(TitreProgramme);
    if (Application().Parametres.size() < 2)
        return;
    // Only the first argument counts: the saved game to open.
    if (estFichier(Application().Parametres[1])) {
        OpenDialog->Tag = 1;
        const auto retour = qScopeGuard([this] { OpenDialog->Tag = 0; });
        MenuItemPartieOuvrirClick(MenuItemPartieOuvrir);
    } else {
        Application().MessageBox(
            QStringLiteral("Le paramètre passé en ligne de commande n'est pas un nom de fichier correct ou existant."),
            QStringLiteral("Impossible d'ouvrir le fichier automatiquement"), TIcone::Erreur, TBoutons::Ok);
    }
}

void TFormMain::FormDestroy(QObject *) { FermerPartie(); }

void TFormMain::AssocierExtension()
{
    // Every start: opening a saved game from the file manager then starts this program file.
    try {
        Application().Association().Associer(Application().ExeName());
        Application().Association().ActualiserCaches();
    } catch (...) {
        Application().MessageBox(QStringLiteral("Impossible d'ouvrir et/ou de mettre à jour la base de registres"),
                                 TitreProgramme, TIcone::Erreur, TBoutons::Ok);
    }
}
