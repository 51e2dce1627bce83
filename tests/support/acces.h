// TAccesTest: the one way in for tests and benchmarks to what the forms and the application
// keep private (components, state, private steps), declared a friend by each of them. Tests
// otherwise go through real events and the public handlers.
#ifndef GRV_TESTS_ACCES_H
#define GRV_TESTS_ACCES_H

#include "forms/couleurs_f.h"
#include "forms/main_f.h"
#include "platform/application.h"

class TAccesTest {
public:
    // The main window's insides, by the names the window gives them.
    struct Main {
        explicit Main(TFormMain &form) : f(form) {}
        TFormMain &f;
        TTimer *&TimerChute = f.TimerChute;
        TTimer *&TimerAlignement = f.TimerAlignement;
        TMainMenu *&MainMenu = f.MainMenu;
        TMenuItem *&MenuItemPartie = f.MenuItemPartie;
        TMenuItem *&MenuItemEdition = f.MenuItemEdition;
        TMenuItem *&MenuItemPartieNouvelle = f.MenuItemPartieNouvelle;
        TMenuItem *&MenuItemPartieEnregistrer = f.MenuItemPartieEnregistrer;
        TMenuItem *&MenuItemPartieOuvrir = f.MenuItemPartieOuvrir;
        TMenuItem *&MenuItemPartieQuitter = f.MenuItemPartieQuitter;
        TMenuItem *&MenuItemAPropos = f.MenuItemAPropos;
        TMenuItem *&MenuItemDefaire = f.MenuItemDefaire;
        TMenuItem *&MenuItemCouleurs = f.MenuItemCouleurs;
        TMenuItem *&MenuItemPartieEnregistrerSous = f.MenuItemPartieEnregistrerSous;
        TPopupMenu *&PopupMenuJoue = f.PopupMenuJoue;
        TMenuItem *&MenuItemColonne1 = f.MenuItemColonne1;
        TMenuItem *&MenuItemColonne2 = f.MenuItemColonne2;
        TMenuItem *&MenuItemColonne3 = f.MenuItemColonne3;
        TMenuItem *&MenuItemColonne4 = f.MenuItemColonne4;
        TMenuItem *&MenuItemColonne5 = f.MenuItemColonne5;
        TMenuItem *&MenuItemColonne6 = f.MenuItemColonne6;
        TMenuItem *&MenuItemColonne7 = f.MenuItemColonne7;
        TStatusBar *&StatusBar = f.StatusBar;
        TFileDialog *&OpenDialog = f.OpenDialog;
        TFileDialog *&SaveDialog = f.SaveDialog;
        TMenuItem *&MenuItemRefaire = f.MenuItemRefaire;
        TMenuItem *&MenuItemSeparator1 = f.MenuItemSeparator1;

        int32_t &TailleCase = f.TailleCase;
        int32_t &HauteurPlateau = f.HauteurPlateau;
        int32_t &LargeurPlateau = f.LargeurPlateau;
        int32_t &OrigineX = f.OrigineX;
        int32_t &OrigineY = f.OrigineY;
        int32_t &ColonneChute = f.ColonneChute;
        int32_t &LigneChute = f.LigneChute;
        int32_t &ColonneSurvol = f.ColonneSurvol;
        QString &NomPartie = f.NomPartie;

        bool ChuteEnCours() const { return f.ChuteEnCours(); }
        void CalculerDimensions() { f.CalculerDimensions(); }
        void DessinerCase(uint8_t colonne, uint8_t ligne) { f.DessinerCase(colonne, ligne); }
        void DessinerNumeros() { f.DessinerNumeros(); }
        void ActualiserColonnes() { f.ActualiserColonnes(); }
        void FermerPartie() { f.FermerPartie(); }
        TMenuItem *ItemColonne(int colonne) const { return f.ItemColonne(colonne); }
    };

    // The colour dialog's components.
    struct Couleurs {
        explicit Couleurs(TFormCouleurs &form) : f(form) {}
        TFormCouleurs &f;
        TShape *&ShapeFond = f.ShapeFond;
        TShape *&Shape0 = f.Shape0;
        TShape *&Shape1 = f.Shape1;
        TShape *&Shape2 = f.Shape2;
        TButton *&ButtonFond = f.ButtonFond;
        TButton *&Button0 = f.Button0;
        TButton *&Button1 = f.Button1;
        TButton *&Button2 = f.Button2;
        TButton *&ButtonReinitialiser = f.ButtonReinitialiser;
        TButton *&ButtonOk = f.ButtonOk;
        TButton *&ButtonAppliquer = f.ButtonAppliquer;
        TButton *&ButtonAnnuler = f.ButtonAnnuler;
        TColorDialog *&ColorDialog = f.ColorDialog;
    };

    // Told of every area a canvas draws, in order: what one step paints.
    static std::function<void(const QRect &)> &SurDessin(TCanvas &canvas) { return canvas.surDessin_; }

    // Where the application keeps the settings file: a scratch folder in tests.
    static QString &CheminParametres(TApplication &application) { return application.cheminParametresImpose_; }
};

#endif
