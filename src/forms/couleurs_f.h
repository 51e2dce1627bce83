// couleurs_f: the colours in use, and the dialog in which the players choose them. The
// dialog's swatches are a scratch copy; applying copies them to the main window's colour
// and TableCouleurs and writes them to the settings file.
#ifndef GRV_FORMS_COULEURS_F_H
#define GRV_FORMS_COULEURS_F_H

#include "desktop/fichierini.h"
#include "platform/controles.h"
#include "platform/dialogform.h"
#include "platform/types.h"

#include <array>
#include <memory>

// Colours by cell value: [0] the board, [1] player 1's tokens, [2] player 2's tokens.
extern std::array<TColor, 3> TableCouleurs;

constexpr int LargeurClientCouleurs = 217;
constexpr int HauteurClientCouleurs = 259;

class TFormCouleurs : public TDialogForm {
    Q_OBJECT
public:
    TFormCouleurs();
    ~TFormCouleurs() override;

    // ---- Event handlers ----
    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void ButtonOkClick(QObject *Sender);
    void ButtonAppliquerClick(QObject *Sender);
    void ButtonClick(QObject *Sender);
    void ButtonFondClick(QObject *Sender);
    void ButtonReinitialiserClick(QObject *Sender);

private:
    friend class TAccesTest;

    // ---- The designed components ----
    TLabel *LabelFond;
    TShape *ShapeFond;
    TButton *ButtonFond;
    TLabel *Label0;
    TShape *Shape0;
    TButton *Button0;  // Tag: the colour index, as on Button1 and Button2
    TLabel *Label1;
    TShape *Shape1;
    TButton *Button1;
    TLabel *Label2;
    TShape *Shape2;
    TButton *Button2;
    TButton *ButtonReinitialiser;
    TButton *ButtonOk;
    TButton *ButtonAppliquer;
    TButton *ButtonAnnuler;
    TColorDialog *ColorDialog;  // shared by every "Changer"

    void ConstruireComposants();
    // The swatch of colour index i, found by its name "Shape" followed by i.
    TShape *ShapeCouleur(int i) const;

    std::unique_ptr<TFichierIni> FichierIni;  // from FormCreate to FormDestroy
};

extern TFormCouleurs *FormCouleurs;

#endif
