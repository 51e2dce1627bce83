// The colour dialog: its component tree, the colours it applies and the settings file.
#include "fenetre.h"
#include "fichiers.h"
#include "platform/application.h"

#include <QColorDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

constexpr TColor Lime = 0x00FF00;
constexpr TColor Pourpre = 0x800080;
constexpr TColor Orange = 0x0080FF;

class CouleursTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        ASSERT_TRUE(dossier.isValid());
        cheminAvant = TAccesTest::CheminParametres(Application());
        TAccesTest::CheminParametres(Application()) = chemin();
    }
    void TearDown() override
    {
        c.reset();
        couleurs.reset();
        TAccesTest::CheminParametres(Application()) = cheminAvant;
        TableCouleurs = {clBlue, clYellow, clRed};
        FenetreTest::TearDown();
    }

    QString chemin() const { return dossier.filePath(QStringLiteral("GRV.ini")); }
    QByteArray lire() const { return ::lire(chemin()); }
    void ecrire(const QByteArray &contenu) const { ASSERT_TRUE(::ecrire(chemin(), contenu)); }
    void creer()
    {
        c.reset();
        couleurs = CreerForm<TFormCouleurs>();
        c.emplace(*couleurs);
    }

    // The applied colours, background first, then TableCouleurs.
    static std::array<TColor, 4> appliquees()
    {
        return {FormMain->Color(), TableCouleurs[0], TableCouleurs[1], TableCouleurs[2]};
    }
    // The swatches, in the same order.
    std::array<TColor, 4> echantillons() const
    {
        return {c->ShapeFond->Brush(), c->Shape0->Brush(), c->Shape1->Brush(), c->Shape2->Brush()};
    }

    QTemporaryDir dossier;
    QString cheminAvant;
    TFormPtr<TFormCouleurs> couleurs;
    std::optional<TAccesTest::Couleurs> c;  // the dialog's components
};

const QByteArray FichierParDefaut = "[Couleurs]\nFond=0\nPlateau=16711680\nJoueur1=65535\nJoueur2=255\n";

// ---- Components ------------------------------------------------------------------------

struct Controle {
    const char *nom;
    const char *caption;  // empty for a shape
    QRect place;
    int tag;
};

TEST_F(CouleursTest, componentTreeMatchesTheDesign)
{
    creer();
    // clang-format off
    const Controle controles[] = {
        {"LabelFond", "Fond :", {24, 16, 31, 13}, 0},
        {"ShapeFond", "", {88, 8, 32, 32}, 0},
        {"ButtonFond", "Changer", {136, 16, 57, 17}, 0},
        {"Label0", "Plateau :", {24, 56, 43, 13}, 0},
        {"Shape0", "", {88, 48, 32, 32}, 0},
        {"Button0", "Changer", {136, 56, 57, 17}, 0},
        {"Label1", "Joueur 1 :", {24, 96, 49, 13}, 0},
        {"Shape1", "", {88, 88, 32, 32}, 0},
        {"Button1", "Changer", {136, 96, 57, 17}, 1},
        {"Label2", "Joueur 2 :", {24, 136, 49, 13}, 0},
        {"Shape2", "", {88, 128, 32, 32}, 0},
        {"Button2", "Changer", {136, 136, 57, 17}, 2},
        {"ButtonReinitialiser", "&Réinitialiser avec couleurs par défaut", {16, 180, 185, 21}, 0},
        {"ButtonOk", "Valider", {16, 214, 49, 21}, 0},
        {"ButtonAppliquer", "Appliquer", {80, 214, 57, 21}, 0},
        {"ButtonAnnuler", "Annuler", {152, 214, 49, 21}, 0},
    };
    // clang-format on
    couleurs->show();  // labels take their caption's size when shown
    for (const Controle &attendu : controles) {
        SCOPED_TRACE(attendu.nom);
        const QString nom = QString::fromUtf8(attendu.nom);
        const auto *widget = couleurs->findChild<QWidget *>(nom);
        ASSERT_NE(widget, nullptr);
        QString texte;
        if (const auto *label = dynamic_cast<const TLabel *>(widget)) {
            texte = label->Caption();
            // A label's width is its caption's, in whatever face we got.
            EXPECT_EQ(widget->pos(), attendu.place.topLeft());
            EXPECT_EQ(widget->height(), attendu.place.height());
        } else if (const auto *bouton = dynamic_cast<const TButton *>(widget)) {
            texte = bouton->Caption();
            EXPECT_EQ(widget->geometry(), attendu.place);
            EXPECT_EQ(bouton->Tag, attendu.tag);
            EXPECT_EQ(bouton->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        } else {
            EXPECT_NE(dynamic_cast<const TShape *>(widget), nullptr);
            EXPECT_EQ(widget->geometry(), attendu.place);
        }
        EXPECT_EQ(texte, QString::fromUtf8(attendu.caption));
        // The sizes were drawn for another face: no caption may be cut off in ours.
        EXPECT_LE(widget->fontMetrics().horizontalAdvance(QString(texte).remove(QLatin1Char('&'))), widget->width());
    }
    EXPECT_EQ(c->ShapeFond->Shape(), TShapeType::stRectangle);
    EXPECT_EQ(c->Shape0->Shape(), TShapeType::stRectangle);
    EXPECT_EQ(c->Shape1->Shape(), TShapeType::stCircle);
    EXPECT_EQ(c->Shape2->Shape(), TShapeType::stCircle);

    // Tab order, from the first button round to it again; labels and shapes take no focus.
    QStringList ordre;
    QWidget *w = c->ButtonFond;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            ordre << w->objectName();
        w = w->nextInFocusChain();
    } while (w != c->ButtonFond);
    EXPECT_EQ(ordre,
              (QStringList{"ButtonFond", "Button0", "Button1", "Button2", "ButtonReinitialiser", "ButtonOk",
                           "ButtonAppliquer", "ButtonAnnuler"}));

    for (const TButton *b : couleurs->findChildren<TButton *>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        const bool ok = b == c->ButtonOk;
        const bool annuler = b == c->ButtonAnnuler;
        EXPECT_EQ(b->Default(), ok);
        EXPECT_EQ(b->Cancel(), annuler);
        EXPECT_EQ(b->ModalResult, ok ? mrOk : annuler ? mrCancel : mrNone);
        EXPECT_EQ(static_cast<bool>(b->OnClick), !annuler);
    }

    EXPECT_EQ(couleurs->Caption(), QStringLiteral("Personnalisation des couleurs"));
    EXPECT_EQ(couleurs->parentWidget(), nullptr) << "whoever creates the dialog owns it, not the main window";
    EXPECT_EQ(couleurs->minimumSize(), QSize(LargeurClientCouleurs, HauteurClientCouleurs));
    EXPECT_EQ(couleurs->maximumSize(), QSize(LargeurClientCouleurs, HauteurClientCouleurs));
    const Qt::WindowFlags boutons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
        Qt::WindowContextHelpButtonHint;
    EXPECT_TRUE(couleurs->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(couleurs->windowFlags() & boutons);
    EXPECT_EQ(couleurs->font().pixelSize(), 11);
    EXPECT_EQ(couleurs->fontMetrics().height(), 13);
}

TEST_F(CouleursTest, customColourSlotsHoldTheTableAtEveryStart)
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::gray);  // what the last run may have left
    creer();
    // Qt numbers its slots down the columns of two rows: A, I, B, J, ..., then the empty ones.
    // clang-format off
    const QColor attendues[] = {VersQColor(clYellow), VersQColor(clRed),  VersQColor(clBlue),    VersQColor(Lime),
                                QColor(0, 255, 255),  VersQColor(Orange), QColor(255, 0, 255),   VersQColor(Pourpre)};
    // clang-format on
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        const QColor attendue = i < static_cast<int>(std::size(attendues)) ? attendues[i] : QColor(Qt::white);
        EXPECT_EQ(QColorDialog::customColor(i), attendue) << "Qt slot " << i;
    }
}

TEST_F(CouleursTest, swatchesPaintTheirColourInsideABlackOutline)
{
    creer();
    c->Shape0->SetBrush(Lime);
    c->Shape1->SetBrush(Orange);
    const QImage rectangle = c->Shape0->grab().toImage();
    const QImage cercle = c->Shape1->grab().toImage();
    const QRgb noir = rgb(clBlack);
    for (QPoint p : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31), QPoint(16, 0)})
        EXPECT_EQ(rectangle.pixel(p), noir) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(1, 1), QPoint(30, 30), QPoint(16, 16)})
        EXPECT_EQ(rectangle.pixel(p), rgb(Lime)) << p.x() << "," << p.y();
    // The circle touches the middle of each side and leaves the corners to the dialog.
    for (QPoint p : {QPoint(0, 16), QPoint(31, 16), QPoint(16, 0), QPoint(16, 31)})
        EXPECT_EQ(cercle.pixel(p), noir) << p.x() << "," << p.y();
    EXPECT_EQ(cercle.pixel(16, 16), rgb(Orange));
    EXPECT_EQ(cercle.pixel(1, 16), rgb(Orange));
    EXPECT_NE(cercle.pixel(0, 0), noir);
    EXPECT_NE(cercle.pixel(0, 0), rgb(Orange));
}

// ---- The settings file at start ------------------------------------------------------------

TEST_F(CouleursTest, firstStartAppliesAndWritesTheDefaults)
{
    FormMain->SetColor(Pourpre);
    TableCouleurs = {Lime, Lime, Lime};
    creer();
    EXPECT_EQ(appliquees(), (std::array<TColor, 4>{clBlack, clBlue, clYellow, clRed}));
    EXPECT_EQ(echantillons(), appliquees());
    EXPECT_EQ(lire(), FichierParDefaut);
    EXPECT_TRUE(Script().boites.empty());
}

struct CasFichier {
    const char *nom;
    QByteArray contenu;
    std::array<TColor, 4> appliquees;
    QByteArray ecrit;
};

void PrintTo(const CasFichier &cas, std::ostream *os) { *os << cas.nom; }

class FichierLu : public CouleursTest, public ::testing::WithParamInterface<CasFichier> {};

TEST_P(FichierLu, valuesAreReadAppliedAndWrittenBackAsSignedDecimals)
{
    ecrire(GetParam().contenu);
    creer();
    EXPECT_EQ(appliquees(), GetParam().appliquees);
    EXPECT_EQ(lire(), GetParam().ecrit);
}

// clang-format off
const CasFichier casFichier[] = {
    {"hexadecimalAfter0x", "[Couleurs]\nPlateau=0x00FF00\n", {clBlack, Lime, clYellow, clRed},
     "[Couleurs]\nPlateau=65280\nFond=0\nJoueur1=65535\nJoueur2=255\n"},
    {"hexadecimalAfterDollar", "[Couleurs]\nPlateau=$00FF00\n", {clBlack, Lime, clYellow, clRed},
     "[Couleurs]\nPlateau=65280\nFond=0\nJoueur1=65535\nJoueur2=255\n"},
    {"aWordGivesTheDefault", "[Couleurs]\nPlateau=vert\n", {clBlack, clBlue, clYellow, clRed},
     "[Couleurs]\nPlateau=16711680\nFond=0\nJoueur1=65535\nJoueur2=255\n"},
    {"allFourKeptAndTheRestOfTheFileToo",
     "; mes couleurs\n[Couleurs]\nFond=128\nPlateau=0\nJoueur1=32768\nJoueur2=$FFFFFFFF\n[Autre]\nCle=1\n",
     {128, clBlack, 32768, -1},
     "; mes couleurs\n[Couleurs]\nFond=128\nPlateau=0\nJoueur1=32768\nJoueur2=-1\n[Autre]\nCle=1\n"},
};
// clang-format on
// clang-format off
INSTANTIATE_TEST_SUITE_P(Couleurs, FichierLu, ::testing::ValuesIn(casFichier),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

// ---- The dialog at work --------------------------------------------------------------------

TEST_F(CouleursTest, changerStartsFromTheAppliedColourAndACancelChangesNothing)
{
    creer();
    struct Cas {
        TButton *bouton;
        TShape *echantillon;
        TColor appliquee;
    };
    // clang-format off
    for (const Cas &k : {Cas{c->ButtonFond, c->ShapeFond, clBlack}, Cas{c->Button0, c->Shape0, clBlue},
                         Cas{c->Button1, c->Shape1, clYellow}, Cas{c->Button2, c->Shape2, clRed}}) {
        // clang-format on
        SCOPED_TRACE(k.bouton->objectName().toStdString());
        Script().couleursDeDepart.clear();
        Script().couleurs = {Lime, std::nullopt};
        k.bouton->click();
        EXPECT_EQ(k.echantillon->Brush(), Lime);
        k.bouton->click();  // cancelled
        EXPECT_EQ(Script().couleursDeDepart, (std::vector<TColor>{k.appliquee, k.appliquee}));
        EXPECT_EQ(k.echantillon->Brush(), Lime);
    }
    EXPECT_EQ(appliquees(), (std::array<TColor, 4>{clBlack, clBlue, clYellow, clRed}));
    EXPECT_EQ(lire(), FichierParDefaut);
}

TEST_F(CouleursTest, reinitialiserThenAnnulerChangesNothing)
{
    const QByteArray fichier = "[Couleurs]\nFond=128\nPlateau=32768\nJoueur1=8388736\nJoueur2=33023\n";
    ecrire(fichier);
    creer();
    const std::array<TColor, 4> avant = {128, 32768, Pourpre, Orange};
    ASSERT_EQ(appliquees(), avant);

    Script().formulaire = [this](TDialogForm &form) {
        c->ButtonReinitialiser->click();
        EXPECT_EQ(echantillons(), (std::array<TColor, 4>{clBlack, clBlue, clYellow, clRed}));
        c->ButtonAnnuler->click();
        return form.ModalResult();
    };
    EXPECT_EQ(couleurs->ShowModal(), mrCancel);
    EXPECT_EQ(appliquees(), avant);
    EXPECT_EQ(lire(), fichier);

    std::array<TColor, 4> vus{};
    Script().formulaire = [&](TDialogForm &) {
        vus = echantillons();
        return mrCancel;
    };
    couleurs->ShowModal();
    EXPECT_EQ(vus, avant);
}

TEST_F(CouleursTest, appliquerRepaintsAndWritesWithTheDialogStillOpen)
{
    creer();
    Partie = std::make_unique<TGorvane>();
    FormMain->DessinerPlateau();
    const QPoint fond(5, 5);
    const QPoint grille(in->OrigineX, in->OrigineY);
    ASSERT_EQ(pixel(fond.x(), fond.y()), rgb(clBlack));
    ASSERT_EQ(pixel(grille.x(), grille.y()), rgb(clBlue));

    couleurs->show();
    Script().couleurs = {Pourpre, Lime};
    c->ButtonFond->click();
    c->Button0->click();
    c->ButtonAppliquer->click();
    EXPECT_TRUE(couleurs->isVisible());
    EXPECT_EQ(couleurs->ModalResult(), mrNone);
    EXPECT_EQ(appliquees(), (std::array<TColor, 4>{Pourpre, Lime, clYellow, clRed}));
    EXPECT_EQ(pixel(fond.x(), fond.y()), rgb(Pourpre));
    EXPECT_EQ(pixel(grille.x(), grille.y()), rgb(Lime));
    const QByteArray applique = "[Couleurs]\nFond=8388736\nPlateau=65280\nJoueur1=65535\nJoueur2=255\n";
    EXPECT_EQ(lire(), applique);

    c->ButtonAnnuler->click();
    EXPECT_FALSE(couleurs->isVisible());
    EXPECT_EQ(couleurs->ModalResult(), mrCancel);
    EXPECT_EQ(appliquees(), (std::array<TColor, 4>{Pourpre, Lime, clYellow, clRed}));
    EXPECT_EQ(lire(), applique);
}

// Valider and Enter apply and close with OK; Annuler and Escape close with Cancel. Keys come
// as the window system hands them to the dialog's window. Enter presses the button that has
// the focus, and "Valider" only when the focus is on no button.
struct CasFermeture {
    const char *nom;
    std::function<void(TFormCouleurs &)> geste;
    int resultat;
};

void PrintTo(const CasFermeture &cas, std::ostream *os) { *os << cas.nom; }

class Fermeture : public CouleursTest, public ::testing::WithParamInterface<CasFermeture> {};

TEST_P(Fermeture, closesWithItsModalResult)
{
    creer();
    const QByteArray avant = lire();
    Script().formulaire = [this](TDialogForm &form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.focusWidget(), c->ButtonFond);
        c->Shape0->SetBrush(Lime);
        GetParam().geste(*couleurs);
        EXPECT_FALSE(form.isVisible());
        return form.ModalResult();
    };
    EXPECT_EQ(couleurs->ShowModal(), GetParam().resultat);
    EXPECT_TRUE(Script().couleursDeDepart.empty()) << "a \"Changer\" ran";
    EXPECT_EQ(TableCouleurs[0], GetParam().resultat == mrOk ? Lime : clBlue);
    if (GetParam().resultat != mrOk) {
        EXPECT_EQ(lire(), avant) << "nothing stored";
    }
}

// X11 key codes of the keys the dialog answers.
constexpr quint32 CodeTab = 23, CodeEntree = 36, CodeEntreePave = 104, CodeEchap = 9;

void touche(TFormCouleurs &form, quint32 code, Qt::Key cle)
{
    const QString texte = cle == Qt::Key_Tab ? QStringLiteral("\t")
        : cle == Qt::Key_Escape              ? QStringLiteral("\x1b")
                                             : QStringLiteral("\r");
    toucheSysteme(form.windowHandle(), code, cle, texte);
}
// Tab until the focus is on the button that reads texte.
void tabJusqua(TFormCouleurs &form, const QString &texte)
{
    for (int essai = 0; essai < 10; ++essai) {
        const auto *bouton = qobject_cast<QPushButton *>(form.focusWidget());
        if (bouton && bouton->text() == texte)
            return;
        touche(form, CodeTab, Qt::Key_Tab);
    }
    ADD_FAILURE() << "no focus on " << texte.toStdString();
}
// The focus on the dialog itself, on no button.
void horsBouton(TFormCouleurs &form) { form.setFocus(); }

// clang-format off
const CasFermeture casFermeture[] = {
    {"valider",          [](TFormCouleurs &f) { TAccesTest::Couleurs(f).ButtonOk->click(); }, mrOk},
    {"enterOnNoButton",  [](TFormCouleurs &f) { horsBouton(f); touche(f, CodeEntree, Qt::Key_Return); }, mrOk},
    {"keypadEnter",      [](TFormCouleurs &f) { horsBouton(f); touche(f, CodeEntreePave, Qt::Key_Enter); }, mrOk},
    {"enterOnValider",   [](TFormCouleurs &f) { tabJusqua(f, QStringLiteral("Valider")); touche(f, CodeEntree, Qt::Key_Return); }, mrOk},
    {"annuler",          [](TFormCouleurs &f) { TAccesTest::Couleurs(f).ButtonAnnuler->click(); }, mrCancel},
    {"enterOnAnnuler",   [](TFormCouleurs &f) { tabJusqua(f, QStringLiteral("Annuler")); touche(f, CodeEntree, Qt::Key_Return); }, mrCancel},
    {"escape",           [](TFormCouleurs &f) { touche(f, CodeEchap, Qt::Key_Escape); }, mrCancel},
};
INSTANTIATE_TEST_SUITE_P(Couleurs, Fermeture, ::testing::ValuesIn(casFermeture),
                         [](const auto &info) { return std::string(info.param.nom); });
// clang-format on

// Enter on a focused "Changer" opens the chooser for that colour, and the dialog stays open.
TEST_F(CouleursTest, enterOnAChangerOpensItsChooser)
{
    creer();
    Script().formulaire = [this](TDialogForm &form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        touche(*couleurs, CodeTab, Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), c->Button0);
        touche(*couleurs, CodeEntree, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        form.close();
        return form.ModalResult();
    };
    couleurs->ShowModal();
    EXPECT_EQ(Script().couleursDeDepart, (std::vector<TColor>{clBlue})) << "the chooser starts at Plateau's colour";
}

// ---- A settings file that cannot be written --------------------------------------------------

class CouleursLectureSeule : public CouleursTest {
protected:
    void SetUp() override
    {
        CouleursTest::SetUp();
        ecrire(fichier);
        // Mode bits bind only once root's rights are dropped: folder and file belong to the
        // ordinary user who makes each write.
        ASSERT_TRUE(donnerAPersonne(dossier.path()) && donnerAPersonne(chemin()));
        ASSERT_TRUE(changerMode(chemin(), 0444));
    }
    void TearDown() override
    {
        EXPECT_TRUE(changerMode(chemin(), 0644));
        CouleursTest::TearDown();
    }

    template <class F> void sansDroits(F geste)
    {
        CommePersonne personne;
        if (!personne.valable())
            GTEST_SKIP() << "cannot drop root rights here";
        geste();
    }

    void attendreBoites(size_t n) const
    {
        ASSERT_EQ(Script().boites.size(), n) << "one box per failed application, the later keys not tried";
        const BoiteVue &b = Script().boites.back();
        EXPECT_EQ(b.texte, QStringLiteral("Impossible d'écrire dans ") + chemin());
        EXPECT_EQ(b.titre, TitreProgramme);
        EXPECT_EQ(b.icone, TIcone::Erreur);
        EXPECT_EQ(b.boutons, TBoutons::Ok);
    }

    const QByteArray fichier = "[Couleurs]\nPlateau=65280\n";
};

TEST_F(CouleursLectureSeule, coloursStayAppliedAndEveryApplicationReportsTheFile)
{
    sansDroits([this] { creer(); });
    if (IsSkipped())
        return;
    ASSERT_NE(couleurs, nullptr);
    attendreBoites(1);
    EXPECT_EQ(appliquees(), (std::array<TColor, 4>{clBlack, Lime, clYellow, clRed}));

    Partie = std::make_unique<TGorvane>();
    couleurs->show();
    Script().couleurs = {Pourpre};
    c->ButtonFond->click();
    sansDroits([this] { c->ButtonAppliquer->click(); });
    attendreBoites(2);
    EXPECT_TRUE(couleurs->isVisible());
    EXPECT_EQ(FormMain->Color(), Pourpre);
    EXPECT_EQ(pixel(5, 5), rgb(Pourpre)) << "repainted although the file was not written";

    Script().couleurs = {Orange};
    c->Button2->click();
    sansDroits([this] { c->ButtonOk->click(); });
    attendreBoites(3);
    EXPECT_FALSE(couleurs->isVisible());
    EXPECT_EQ(couleurs->ModalResult(), mrOk);
    EXPECT_EQ(TableCouleurs[2], Orange);
    EXPECT_EQ(lire(), fichier);
}

// ---- The buttons of any dialog form -------------------------------------------------------

TEST_F(CouleursTest, buttonSetsTheModalResultBeforeItsHandlerAndClosesEvenWhenItFails)
{
    TDialogForm form(nullptr);
    auto *bouton = new TButton(&form, QStringLiteral("Button"), QStringLiteral("Valider"), QRect(0, 0, 50, 20));
    bouton->ModalResult = mrOk;
    int vuParLeHandler = -1;
    bouton->OnClick = [&](QObject *) {
        vuParLeHandler = form.ModalResult();
        throw std::runtime_error("Impossible d'écrire dans x");
    };
    form.show();
    bouton->click();
    EXPECT_EQ(vuParLeHandler, mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), mrOk);
    ASSERT_EQ(Script().boites.size(), 1U);
    EXPECT_EQ(Script().boites[0].texte, QStringLiteral("Impossible d'écrire dans x"));
}

}  // namespace

namespace {

TEST_F(CouleursTest, showingResetsTheSwatchesAndCentresTheDialogOverTheMainWindow)
{
    creer();
    c->Shape0->SetBrush(Lime);
    QPoint centreDialogue;
    QWindow *auDessusDe = nullptr;
    TColor echantillon = 0;
    Script().formulaire = [&](TDialogForm &f) {
        centreDialogue = f.frameGeometry().center();
        auDessusDe = f.windowHandle() ? f.windowHandle()->transientParent() : nullptr;
        echantillon = c->Shape0->Brush();
        return mrCancel;
    };
    EXPECT_EQ(couleurs->ShowModal(), mrCancel);
    EXPECT_EQ(echantillon, clBlue) << "OnShow ran before the dialog was used";
    EXPECT_EQ(centreDialogue, form->frameGeometry().center());
    EXPECT_EQ(auDessusDe, form->windowHandle());
}

TEST_F(CouleursTest, lookUpByNameFindsOnlyOurOwnComponents)
{
    // A plain Qt object of the same name and base class is none of ours.
    creer();
    auto *etranger = new QPushButton(QStringLiteral("?"), couleurs.get());
    etranger->setObjectName(QStringLiteral("ButtonEtranger"));
    EXPECT_EQ(couleurs->FindComponent<TButton>(QStringLiteral("ButtonEtranger")), nullptr);
    EXPECT_EQ(couleurs->FindComponent<QPushButton>(QStringLiteral("ButtonEtranger")), etranger);
    EXPECT_EQ(couleurs->FindComponent<TButton>(QStringLiteral("ButtonOk")), c->ButtonOk);
    auto *action = new QAction(form.get());
    action->setObjectName(QStringLiteral("MenuItemEtranger"));
    EXPECT_EQ(form->FindComponent<TMenuItem>(QStringLiteral("MenuItemEtranger")), nullptr);
    EXPECT_EQ(form->FindComponent<TMenuItem>(QStringLiteral("MenuItemColonne3")), in->MenuItemColonne3);
}

}  // namespace
