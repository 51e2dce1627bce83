// A main window as start-up makes it, shown offscreen with a chosen client size, its timers
// ticking when a test ticks them, and what a test sees of it: its components found by their
// names, as a user's tools find them, the board's pixels from grab(), and the game read
// through the window's read-only query.
#ifndef GRV_TESTS_FENETRE_H
#define GRV_TESTS_FENETRE_H

#include "desktop/fichierini.h"
#include "forms/demarrage.h"
#include "forms/main_f.h"
#include "forms/plateau.h"
#include "modales_script.h"
#include "systeme_fenetres.h"
#include "textes.h"
#include "zones_peintes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>

// Colours as the settings file keeps them.
constexpr TValeurCouleur Noir = 0x000000;
constexpr TValeurCouleur Bleu = 0xFF0000;
constexpr TValeurCouleur Jaune = 0x00FFFF;
constexpr TValeurCouleur Rouge = 0x0000FF;

// The window's components, by the names they bear.
struct Composants {
    explicit Composants(QMainWindow &f) : f(f) {}
    template <class T> T *trouver(const char *nom) const
    {
        T *objet = f.findChild<T *>(QString::fromLatin1(nom));
        EXPECT_NE(objet, nullptr) << nom;
        return objet;
    }
    QMainWindow &f;
    QTimer *TimerChute = trouver<QTimer>("TimerChute");
    QTimer *TimerAlignement = trouver<QTimer>("TimerAlignement");
    QMenuBar *MainMenu = trouver<QMenuBar>("MainMenu");
    QAction *MenuItemPartie = trouver<QAction>("MenuItemPartie");
    QAction *MenuItemEdition = trouver<QAction>("MenuItemEdition");
    QAction *MenuItemPartieNouvelle = trouver<QAction>("MenuItemPartieNouvelle");
    QAction *MenuItemPartieEnregistrer = trouver<QAction>("MenuItemPartieEnregistrer");
    QAction *MenuItemPartieOuvrir = trouver<QAction>("MenuItemPartieOuvrir");
    QAction *MenuItemPartieQuitter = trouver<QAction>("MenuItemPartieQuitter");
    QAction *MenuItemAPropos = trouver<QAction>("MenuItemAPropos");
    QAction *MenuItemDefaire = trouver<QAction>("MenuItemDefaire");
    QAction *MenuItemCouleurs = trouver<QAction>("MenuItemCouleurs");
    QAction *MenuItemPartieEnregistrerSous = trouver<QAction>("MenuItemPartieEnregistrerSous");
    QMenu *PopupMenuJoue = trouver<QMenu>("PopupMenuJoue");
    QAction *MenuItemColonne1 = trouver<QAction>("MenuItemColonne1");
    QAction *MenuItemColonne2 = trouver<QAction>("MenuItemColonne2");
    QAction *MenuItemColonne3 = trouver<QAction>("MenuItemColonne3");
    QAction *MenuItemColonne4 = trouver<QAction>("MenuItemColonne4");
    QAction *MenuItemColonne5 = trouver<QAction>("MenuItemColonne5");
    QAction *MenuItemColonne6 = trouver<QAction>("MenuItemColonne6");
    QAction *MenuItemColonne7 = trouver<QAction>("MenuItemColonne7");
    QStatusBar *StatusBar = trouver<QStatusBar>("StatusBar");
    QAction *MenuItemRefaire = trouver<QAction>("MenuItemRefaire");
    QAction *MenuItemSeparator1 = trouver<QAction>("MenuItemSeparator1");
    TPlateauVue *Plateau = trouver<TPlateauVue>("Plateau");

    QAction *ItemColonne(int c) const
    {
        const std::array<QAction *, 7> items = {MenuItemColonne1, MenuItemColonne2, MenuItemColonne3, MenuItemColonne4,
                                                MenuItemColonne5, MenuItemColonne6, MenuItemColonne7};
        return items[static_cast<size_t>(c - 1)];
    }
};

// One tick of a window's timer, as its interval elapsing would deliver it.
inline void tic(QTimer *timer) { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); }

// Holds back the ticks timers would deliver by themselves, so that a timer a test drives with
// tic() ticks only then: on a busy machine, any turn of the event loop (a repaint awaited, a
// dialog) may come after an interval has elapsed. A timer held stays active, as the window
// sees it.
class TicsALaMain : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *evenement) override { return evenement->type() == QEvent::Timer; }
};

class FenetreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script().reinitialiser();
        ASSERT_TRUE(dossierTest.isValid());
        fichierIni.emplace(dossierTest.filePath(QStringLiteral("GRV.ini")));
        recreer();
    }
    void TearDown() override
    {
        in.reset();
        form.reset();
    }

    const TGorvane *partie() const { return form->PartieCourante(); }
    // A window as start-up makes it, in place of the one there: no game.
    void recreer()
    {
        in.reset();
        form = std::make_unique<TFormMain>(Script(), *fichierIni);
        form->FormCreate({});
        in.emplace(*form);
        for (QTimer *timer : {in->TimerChute, in->TimerAlignement})
            timer->installEventFilter(&tics_);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        fixerClient(LargeurClientConcue, HauteurClientConcue);
    }
    Qt::CursorShape curseur() const { return in->Plateau->cursor().shape(); }
    // The window's timers tick by themselves, in real time, for a test that waits on them.
    void ticsReels()
    {
        for (QTimer *timer : {in->TimerChute, in->TimerAlignement})
            timer->removeEventFilter(&tics_);
    }

    // Resizes the window until its client area is largeur x hauteur.
    void fixerClient(int largeur, int hauteur)
    {
        QWidget *client = in->Plateau;
        for (int essai = 0; essai < 50 && (client->width() != largeur || client->height() != hauteur); ++essai) {
            form->resize(form->width() + largeur - client->width(), form->height() + hauteur - client->height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(client->width(), largeur);
        ASSERT_EQ(client->height(), hauteur);
    }

    // What the board shows now.
    QImage ecran() const { return in->Plateau->grab().toImage(); }
    QRgb pixel(int x, int y) const { return ecran().pixel(x, y); }
    static QRgb rgb(TValeurCouleur c) { return VersQColor(c).rgb(); }

    // Opens the game g through the Open command, as a user would a saved one.
    void ouvrir(const TGorvane &g)
    {
        const QString chemin = dossierTest.filePath(QStringLiteral("ouverte%1.grv").arg(++fichiers_));
        ASSERT_TRUE(g.Enregistrer(QFile::encodeName(chemin).toStdString()));
        Script().fichiers.push_back(chemin);
        in->MenuItemPartieOuvrir->trigger();
        ASSERT_NE(partie(), nullptr);
    }

    QTemporaryDir dossierTest;
    std::optional<TFichierIni> fichierIni;
    std::unique_ptr<TFormMain> form;
    std::optional<Composants> in;

private:
    TicsALaMain tics_;
    int fichiers_ = 0;
};

#endif
