#include "forms/couleurs_f.h"

#include "forms/main_f.h"
#include "platform/application.h"

std::array<TColor, 3> TableCouleurs = {clBlue, clYellow, clRed};
TFormCouleurs *FormCouleurs = nullptr;

namespace {

const QString NomFichierIni = QStringLiteral("GRV.ini");
const QString SectionCouleurs = QStringLiteral("Couleurs");
const QString NomShape = QStringLiteral("Shape");

// The keys in the order a new file lists them, with their defaults: the background first,
// then the colours of TableCouleurs by index.
struct Cle {
    QString nom;
    TColor defaut;
};
const std::array<Cle, 4> Cles = {{{QStringLiteral("Fond"), clBlack},
                                  {QStringLiteral("Plateau"), clBlue},
                                  {QStringLiteral("Joueur1"), clYellow},
                                  {QStringLiteral("Joueur2"), clRed}}};
constexpr size_t CleFond = 0;
constexpr size_t PremiereCleTable = 1;

constexpr uint32_t Vide = 0xFFFFFFFF;  // a custom slot left empty
constexpr uint32_t Aqua = 0xFFFF00;
constexpr uint32_t Fuchsia = 0xFF00FF;
constexpr uint32_t Lime = 0x00FF00;
constexpr uint32_t Orange = 0x0080FF;
constexpr uint32_t Pourpre = 0x800080;
constexpr uint32_t en32(TColor c) { return static_cast<uint32_t>(c); }
// Slots A to P, two rows of eight.
constexpr std::array<uint32_t, 16> CouleursPersonnalisees = {
    en32(clYellow), en32(clBlue), Aqua,   Fuchsia, Vide, Vide, Vide, Vide,
    en32(clRed),    Lime,         Orange, Pourpre, Vide, Vide, Vide, Vide,
};

// What a screen reader says of a colour: its common name, or its hexadecimal value.
QString NomCouleur(TColor couleur)
{
    struct Nom {
        uint32_t couleur;
        const char *nom;
    };
    static constexpr std::array<Nom, 17> Noms = {{{en32(clBlack), "noir"},
                                                  {0xFFFFFF, "blanc"},
                                                  {en32(clRed), "rouge"},
                                                  {Lime, "vert"},
                                                  {en32(clBlue), "bleu"},
                                                  {en32(clYellow), "jaune"},
                                                  {Aqua, "cyan"},
                                                  {Fuchsia, "magenta"},
                                                  {Orange, "orange"},
                                                  {Pourpre, "violet"},
                                                  {0x808080, "gris"},
                                                  {0xC0C0C0, "gris clair"},
                                                  {0x000080, "bordeaux"},
                                                  {0x008000, "vert foncé"},
                                                  {0x800000, "bleu marine"},
                                                  {0x008080, "olive"},
                                                  {0x808000, "bleu canard"}}};
    for (const Nom &nom : Noms)
        if (nom.couleur == en32(couleur))
            return QString::fromUtf8(nom.nom);
    return VersQColor(couleur).name(QColor::HexRgb).toUpper();
}

}  // namespace

TFormCouleurs::TFormCouleurs() : TDialogForm(FormMain)
{
    FormCouleurs = this;
    ConstruireComposants();
}

TFormCouleurs::~TFormCouleurs()
{
    if (FormCouleurs == this)
        FormCouleurs = nullptr;
}

void TFormCouleurs::ConstruireComposants()
{
    SetCaption(QStringLiteral("Personnalisation des couleurs"));
    CadreFixe(LargeurClientCouleurs, HauteurClientCouleurs);
    // The sizes below were drawn for Tahoma; where it is missing, the condensed face of
    // DejaVu Sans has nearly its widths, while the regular face would be clipped.
    QFont police;
    police.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                        QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    police.setPixelSize(11);
    setFont(police);

    const QString changer = QStringLiteral("Changer");
    //                             owner, name, caption or shape, QRect(left, top, width, height)
    LabelFond = new TLabel(this, QStringLiteral("LabelFond"), QStringLiteral("Fond :"), QRect(24, 16, 31, 13));
    ShapeFond = new TShape(this, QStringLiteral("ShapeFond"), TShapeType::stRectangle, QRect(88, 8, 32, 32));
    ButtonFond = new TButton(this, QStringLiteral("ButtonFond"), changer, QRect(136, 16, 57, 17));
    Label0 = new TLabel(this, QStringLiteral("Label0"), QStringLiteral("Plateau :"), QRect(24, 56, 43, 13));
    Shape0 = new TShape(this, QStringLiteral("Shape0"), TShapeType::stRectangle, QRect(88, 48, 32, 32));
    Button0 = new TButton(this, QStringLiteral("Button0"), changer, QRect(136, 56, 57, 17));
    Label1 = new TLabel(this, QStringLiteral("Label1"), QStringLiteral("Joueur 1 :"), QRect(24, 96, 49, 13));
    Shape1 = new TShape(this, QStringLiteral("Shape1"), TShapeType::stCircle, QRect(88, 88, 32, 32));
    Button1 = new TButton(this, QStringLiteral("Button1"), changer, QRect(136, 96, 57, 17));
    Label2 = new TLabel(this, QStringLiteral("Label2"), QStringLiteral("Joueur 2 :"), QRect(24, 136, 49, 13));
    Shape2 = new TShape(this, QStringLiteral("Shape2"), TShapeType::stCircle, QRect(88, 128, 32, 32));
    Button2 = new TButton(this, QStringLiteral("Button2"), changer, QRect(136, 136, 57, 17));
    ButtonReinitialiser =
        new TButton(this, QStringLiteral("ButtonReinitialiser"),
                    QStringLiteral("&Réinitialiser avec couleurs par défaut"), QRect(16, 180, 185, 21));
    ButtonOk = new TButton(this, QStringLiteral("ButtonOk"), QStringLiteral("Valider"), QRect(16, 214, 49, 21));
    ButtonAppliquer =
        new TButton(this, QStringLiteral("ButtonAppliquer"), QStringLiteral("Appliquer"), QRect(80, 214, 57, 21));
    ButtonAnnuler =
        new TButton(this, QStringLiteral("ButtonAnnuler"), QStringLiteral("Annuler"), QRect(152, 214, 49, 21));

    Button0->Tag = 0;
    Button1->Tag = 1;
    Button2->Tag = 2;
    ButtonOk->ModalResult = mrOk;
    ButtonOk->SetDefault(true);
    ButtonAnnuler->ModalResult = mrCancel;
    ButtonAnnuler->SetCancel(true);

    // A swatch reads as its label and its colour ("Plateau : bleu"); a reader names each
    // "Changer" after the label of its line.
    struct Ligne {
        TLabel *label;
        TShape *shape;
        TButton *bouton;
    };
    for (const Ligne &l : {Ligne{LabelFond, ShapeFond, ButtonFond}, Ligne{Label0, Shape0, Button0},
                           Ligne{Label1, Shape1, Button1}, Ligne{Label2, Shape2, Button2}}) {
        l.shape->NomAccessible = [l] { return l.label->Caption() + QLatin1Char(' ') + NomCouleur(l.shape->Brush()); };
        l.label->setBuddy(l.bouton);
    }

    ButtonFond->OnClick = Lier(this, &TFormCouleurs::ButtonFondClick);
    for (TButton *bouton : {Button0, Button1, Button2})
        bouton->OnClick = Lier(this, &TFormCouleurs::ButtonClick);
    ButtonReinitialiser->OnClick = Lier(this, &TFormCouleurs::ButtonReinitialiserClick);
    ButtonOk->OnClick = Lier(this, &TFormCouleurs::ButtonOkClick);
    ButtonAppliquer->OnClick = Lier(this, &TFormCouleurs::ButtonAppliquerClick);

    const std::array<QWidget *, 8> tabulation = {ButtonFond,          Button0,  Button1,         Button2,
                                                 ButtonReinitialiser, ButtonOk, ButtonAppliquer, ButtonAnnuler};
    for (size_t i = 1; i < tabulation.size(); ++i)
        setTabOrder(tabulation[i - 1], tabulation[i]);
    ButtonFond->setFocus();  // the first of the tab order, at the first showing

    ColorDialog = new TColorDialog(this, QStringLiteral("ColorDialog"));
    TColorDialog::DefinirCouleursPersonnalisees(CouleursPersonnalisees);

    OnCreate = Lier(this, &TFormCouleurs::FormCreate);
    OnShow = Lier(this, &TFormCouleurs::FormShow);
    OnDestroy = Lier(this, &TFormCouleurs::FormDestroy);
}

TShape *TFormCouleurs::ShapeCouleur(int i) const { return FindComponent<TShape>(NomShape + QString::number(i)); }

// ---- Start and end ---------------------------------------------------------------------

void TFormCouleurs::FormCreate(QObject *Sender)
{
    FichierIni = std::make_unique<TFichierIni>(Application().CheminParametres(NomFichierIni));
    ShapeFond->SetBrush(FichierIni->LireEntier(SectionCouleurs, Cles[CleFond].nom, Cles[CleFond].defaut));
    for (size_t i = 0; i < TableCouleurs.size(); ++i) {
        const Cle &cle = Cles[PremiereCleTable + i];
        ShapeCouleur(static_cast<int>(i))->SetBrush(FichierIni->LireEntier(SectionCouleurs, cle.nom, cle.defaut));
    }
    ButtonOkClick(Sender);
}

void TFormCouleurs::FormDestroy(QObject *) { FichierIni.reset(); }

void TFormCouleurs::FormShow(QObject *)
{
    ShapeFond->SetBrush(FormMain->Color());
    for (size_t i = 0; i < TableCouleurs.size(); ++i)
        ShapeCouleur(static_cast<int>(i))->SetBrush(TableCouleurs[i]);
}

// ---- Applying --------------------------------------------------------------------------

void TFormCouleurs::ButtonOkClick(QObject *)
{
    // Applied before written: a file that cannot be written still leaves the colours in use.
    FormMain->SetColor(ShapeFond->Brush());
    for (size_t i = 0; i < TableCouleurs.size(); ++i)
        TableCouleurs[i] = ShapeCouleur(static_cast<int>(i))->Brush();
    if (!FichierIni)
        return;
    FichierIni->EcrireEntier(SectionCouleurs, Cles[CleFond].nom, ShapeFond->Brush());
    for (size_t i = 0; i < TableCouleurs.size(); ++i) {
        const TColor couleur = ShapeCouleur(static_cast<int>(i))->Brush();
        FichierIni->EcrireEntier(SectionCouleurs, Cles[PremiereCleTable + i].nom, couleur);
    }
}

void TFormCouleurs::ButtonAppliquerClick(QObject *Sender)
{
    // The colours are in use even when the file could not be written: show them anyway.
    try {
        ButtonOkClick(Sender);
    } catch (...) {
        FormMain->DessinerPlateau();
        throw;
    }
    FormMain->DessinerPlateau();
}

// ---- Swatches --------------------------------------------------------------------------

void TFormCouleurs::ButtonClick(QObject *Sender)
{
    // Only Button0 to Button2 are bound to it: their Tag is the colour index, 0 to 2.
    const auto *bouton = qobject_cast<const TButton *>(Sender);
    if (!bouton)
        return;
    const int i = bouton->Tag;
    // From the colour in use, not the swatch, which may already differ from it.
    ColorDialog->Color = TableCouleurs[static_cast<size_t>(i)];
    if (ColorDialog->Execute())
        ShapeCouleur(i)->SetBrush(ColorDialog->Color);
}

void TFormCouleurs::ButtonFondClick(QObject *)
{
    ColorDialog->Color = FormMain->Color();
    if (ColorDialog->Execute())
        ShapeFond->SetBrush(ColorDialog->Color);
}

void TFormCouleurs::ButtonReinitialiserClick(QObject *)
{
    // Swatches only: nothing is in use or written before "Valider" or "Appliquer".
    ShapeFond->SetBrush(Cles[CleFond].defaut);
    for (size_t i = 0; i < TableCouleurs.size(); ++i)
        ShapeCouleur(static_cast<int>(i))->SetBrush(Cles[PremiereCleTable + i].defaut);
}
