#include "forms/couleurs_f.h"

#include "complements/modales.h"
#include "complements/voixlecteur.h"
#include "forms/paroles.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr TValeurCouleur Bleu = 0xFF0000;
constexpr TValeurCouleur Jaune = 0x00FFFF;
constexpr TValeurCouleur Rouge = 0x0000FF;

constexpr uint32_t Vide = 0xFFFFFFFF;  // a custom slot left empty
constexpr uint32_t Aqua = 0xFFFF00;
constexpr uint32_t Fuchsia = 0xFF00FF;
constexpr uint32_t Lime = 0x00FF00;
constexpr uint32_t Orange = 0x0080FF;
constexpr uint32_t Pourpre = 0x800080;
// Slots A to P, two rows of eight.
constexpr std::array<uint32_t, 16> CouleursPersonnalisees = {
    Jaune, Bleu, Aqua, Fuchsia, Vide, Vide, Vide, Vide, Rouge, Lime, Orange, Pourpre, Vide, Vide, Vide, Vide,
};

}  // namespace

void DefinirCouleursPersonnalisees()
{
    for (int k = 0; k < 16; ++k) {
        const uint32_t c = CouleursPersonnalisees[static_cast<size_t>(k)];
        DefinirCouleurPersonnalisee(k, c == Vide ? QColor(Qt::white) : VersQColor(static_cast<TValeurCouleur>(c)));
    }
}

// ---- Swatch ----------------------------------------------------------------------------

TEchantillon::TEchantillon(QWidget *parent, TForme forme, QLabel *etiquette, QPushButton *bouton)
    : QWidget(parent), forme_(forme), etiquette_(etiquette), bouton_(bouton)
{
}

void TEchantillon::SetCouleur(TValeurCouleur couleur)
{
    couleur_ = couleur;
    update();
    // The label is read before the swatch: the swatch says its colour alone. The button says
    // it all in words ("Joueur 1 :" would be read with its colon).
    const QString nom = NomCouleur(couleur);
    setAccessibleName(nom);
    QString sujet = etiquette_->text();
    sujet.remove(QStringLiteral(" :"));
    bouton_->setAccessibleName(QStringLiteral("Changer la couleur du %1, actuellement %2").arg(sujet.toLower(), nom));
}

void TEchantillon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor trait(Qt::black);
    const QColor fond = VersQColor(couleur_);
    if (forme_ == TForme::Rectangle) {
        // Two fills rather than a stroke: whole pixels at any pixel ratio.
        p.fillRect(rect(), trait);
        p.fillRect(rect().adjusted(1, 1, -1, -1), fond);
        return;
    }
    const int cote = std::min(width(), height());
    const QRect boite((width() - cote) / 2, (height() - cote) / 2, cote, cote);
    p.setPen(QPen(trait, 1));
    p.setBrush(fond);
    // One device pixel per pixel: the stroke on whole coordinates is the symmetric one.
    // Finer screens: a stroke centred half a pixel in lies exactly on the box's edge pixels.
    if (devicePixelRatioF() == 1.0)
        p.drawEllipse(boite.adjusted(0, 0, -1, -1));
    else
        p.drawEllipse(QRectF(boite).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---- Dialog ----------------------------------------------------------------------------

TFormCouleurs::TFormCouleurs(const TCouleurs &enUsage, TModales &modales, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), EnUsage(enUsage), Modales(modales)
{
    ConstruireFenetre();
    ConstruireComposants();
    ConnecterBoutons();
    OrdonnerTabulation();
    Afficher(EnUsage);
}

void TFormCouleurs::ConstruireFenetre()
{
    setWindowTitle(QStringLiteral("Personnalisation des couleurs"));
    setFixedSize(LargeurClientCouleurs, HauteurClientCouleurs);
    // The sizes below were drawn for Tahoma; where it is missing, the condensed face of
    // DejaVu Sans has nearly its widths, while the regular face would be clipped.
    QFont police;
    police.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                        QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    police.setPixelSize(11);
    setFont(police);
}

QPushButton *TFormCouleurs::CreerBouton(const QString &nom, const QString &texte, QRect place)
{
    auto *b = new QPushButton(texte, this);
    b->setObjectName(nom);
    b->setGeometry(place);
    return b;
}

void TFormCouleurs::CreerLigne(const QString &suffixe, const QString &texte, TEchantillon::TForme forme, int haut,
                               QLabel *&label, TEchantillon *&shape, QPushButton *&bouton)
{
    // A label is as wide as its caption, whatever the face; its left and top are designed.
    label = new QLabel(texte, this);
    label->setObjectName(QStringLiteral("Label") + suffixe);
    label->setAccessibleName(TexteParle(texte));
    label->setGeometry(QRect(QPoint(24, haut + 8),
                             QSize(label->fontMetrics().horizontalAdvance(texte), label->fontMetrics().height())));
    bouton = CreerBouton(QStringLiteral("Button") + suffixe, QStringLiteral("Changer"), {136, haut + 8, 57, 17});
    shape = new TEchantillon(this, forme, label, bouton);
    shape->setObjectName(QStringLiteral("Shape") + suffixe);
    shape->setGeometry(88, haut, 32, 32);
}

void TFormCouleurs::ConstruireComposants()
{
    using F = TEchantillon::TForme;
    CreerLigne(QStringLiteral("Fond"), QStringLiteral("Fond :"), F::Rectangle, 8, LabelFond, ShapeFond, ButtonFond);
    CreerLigne(QStringLiteral("0"), QStringLiteral("Plateau :"), F::Rectangle, 48, Label0, Shape0, Button0);
    CreerLigne(QStringLiteral("1"), QStringLiteral("Joueur 1 :"), F::Cercle, 88, Label1, Shape1, Button1);
    CreerLigne(QStringLiteral("2"), QStringLiteral("Joueur 2 :"), F::Cercle, 128, Label2, Shape2, Button2);
    ButtonReinitialiser = CreerBouton(QStringLiteral("ButtonReinitialiser"),
                                      QStringLiteral("&Réinitialiser avec couleurs par défaut"), {16, 180, 185, 21});
    ButtonOk = CreerBouton(QStringLiteral("ButtonOk"), QStringLiteral("Valider"), {16, 214, 49, 21});
    ButtonAppliquer = CreerBouton(QStringLiteral("ButtonAppliquer"), QStringLiteral("Appliquer"), {80, 214, 57, 21});
    ButtonAnnuler = CreerBouton(QStringLiteral("ButtonAnnuler"), QStringLiteral("Annuler"), {152, 214, 49, 21});
    ShapesTable = {Shape0, Shape1, Shape2};
}

void TFormCouleurs::ConnecterBoutons()
{
    // Enter presses the button with the focus, else "Valider"; Escape cancels.
    ButtonOk->setDefault(true);
    connect(ButtonFond, &QPushButton::clicked, this, &TFormCouleurs::ButtonFondClick);
    connect(Button0, &QPushButton::clicked, this, [this] { ButtonClick(0); });
    connect(Button1, &QPushButton::clicked, this, [this] { ButtonClick(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { ButtonClick(2); });
    connect(ButtonReinitialiser, &QPushButton::clicked, this, &TFormCouleurs::ButtonReinitialiserClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TFormCouleurs::ButtonOkClick);
    connect(ButtonAppliquer, &QPushButton::clicked, this, &TFormCouleurs::ButtonAppliquerClick);
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCouleurs::OrdonnerTabulation()
{
    const std::array<QWidget *, 8> tabulation = {ButtonFond,          Button0,  Button1,         Button2,
                                                 ButtonReinitialiser, ButtonOk, ButtonAppliquer, ButtonAnnuler};
    for (size_t i = 1; i < tabulation.size(); ++i)
        setTabOrder(tabulation[i - 1], tabulation[i]);
    ButtonFond->setFocus();  // the first of the tab order
}

TCouleurs TFormCouleurs::Couleurs() const
{
    TCouleurs c;
    c.Fond = ShapeFond->Couleur();
    for (size_t i = 0; i < ShapesTable.size(); ++i)
        c.Table[i] = ShapesTable[i]->Couleur();
    return c;
}

void TFormCouleurs::Afficher(const TCouleurs &couleurs)
{
    ShapeFond->SetCouleur(couleurs.Fond);
    for (size_t i = 0; i < ShapesTable.size(); ++i)
        ShapesTable[i]->SetCouleur(couleurs.Table[i]);
}

void TFormCouleurs::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The dialog asks for no minimise button, but some window managers (openbox) offer one on
    // every dialog, and minimise the main window with it: without a task bar the game would be
    // gone. Shown again, the dialog brings its main window back too.
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); }, Qt::QueuedConnection);
}

void TFormCouleurs::ButtonOkClick()
{
    // Applied the way "Appliquer" does, before the dialog closes: a failure to write is told
    // over the dialog, not once it is gone.
    ButtonAppliquerClick();
    accept();
}

void TFormCouleurs::ButtonAppliquerClick()
{
    // In use from now on, even if the settings file cannot take them.
    EnUsage = Couleurs();
    emit CouleursAppliquees(EnUsage);
    Dire(CouleursAppliqueesDites(EnUsage));
}

void TFormCouleurs::Dire(const QString &texte)
{
    // Where the reader stands in the dialog (the button pressed, or the one a mnemonic left
    // the focus on), a reader says what changed.
    if (QWidget *lieu = focusWidget(); lieu && isActiveWindow())
        DireAuLecteur(QAccessible::queryAccessibleInterface(lieu), QAccessible::DescriptionChanged, texte);
}

void TFormCouleurs::ButtonClick(int indice)
{
    // From the colour in use, not the swatch, which may already differ from it.
    const auto i = static_cast<size_t>(indice);
    const QColor choisie = Modales.Couleur(this, VersQColor(EnUsage.Table[i]));
    if (choisie.isValid())
        ShapesTable[i]->SetCouleur(DepuisQColor(choisie));
}

void TFormCouleurs::ButtonFondClick()
{
    const QColor choisie = Modales.Couleur(this, VersQColor(EnUsage.Fond));
    if (choisie.isValid())
        ShapeFond->SetCouleur(DepuisQColor(choisie));
}

void TFormCouleurs::ButtonReinitialiserClick()
{
    // Swatches only: nothing is in use or written before "Valider" or "Appliquer".
    Afficher(TCouleurs{});
    Dire(CouleursParDefautDites(TCouleurs{}));
}
