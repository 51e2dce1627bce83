// A long run of random actions on the main window — pointer, keys, every command, answers
// to every dialog, resizes and timer ticks at random points, inside dialogs too — with the
// game's invariants checked after each one. Seeded and reproducible: a failure prints the
// seed and the last actions. GRV_ALEATOIRE_ACTIONS and GRV_ALEATOIRE_GRAINE set the budget
// and the seed (default: a short run with a fixed seed).
#include "fenetre.h"
#include "forms/paroles.h"
#include "plateau_ascii.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

namespace {

// Four equal tokens of joueur in a row, anywhere on the board.
bool quatreAlignes(const TPlateau &p, uint8_t joueur)
{
    for (int c = 1; c <= NbColonnes; ++c)
        for (int r = 1; r <= NbLignes; ++r)
            for (int d = 1; d <= 4; ++d) {
                int n = 0;
                while (n < 4 && TGorvane::CaseValide(c + n * DirColonne[d], r + n * DirLigne[d]) &&
                       p[c + n * DirColonne[d]][r + n * DirLigne[d]] == joueur)
                    ++n;
                if (n == 4)
                    return true;
            }
    return false;
}

long parametre(const char *nom, long defaut)
{
    const QByteArray v = qgetenv(nom);
    bool ok = false;
    const long n = v.toLong(&ok);
    return ok ? n : defaut;
}

class AleatoireTest : public FenetreTest {
protected:
    void SetUp() override
    {
        FenetreTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(dossier.isValid());
        QDir(dossier.path()).mkdir(QStringLiteral("dossier.grv"));
        QFile court(dossier.filePath(QStringLiteral("court.grv")));
        ASSERT_TRUE(court.open(QIODevice::WriteOnly));
        court.write(QByteArray(100, '\1'));
    }
    void TearDown() override
    {
        Script().reinitialiser();
        FenetreTest::TearDown();
    }

    int hasard(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea); }
    bool pile() { return hasard(2) == 0; }

    QString nomDeFichier()
    {
        static const char *noms[] = {"a.grv", "b.grv", "b", "court.grv", "absent.grv", "dossier.grv", "manque/x.grv"};
        return dossier.filePath(QString::fromLatin1(noms[hasard(7)]));
    }

    // Answers for whatever dialog the next action may open, and ticks while it is up.
    void preparerReponses()
    {
        Script().reponses = {pile() ? QMessageBox::Yes : QMessageBox::No};
        Script().fichiers = {pile() ? std::optional<QString>(nomDeFichier()) : std::nullopt};
        Script().couleurs = {pile() ? std::optional<QColor>(VersQColor(hasard(0x1000000))) : std::nullopt};
        // In the colour dialog: a few of its buttons, then Valider or Annuler.
        Script().formulaire = [this](QDialog &dialogue) {
            const auto bouton = [&](const char *nom) {
                return dialogue.findChild<QPushButton *>(QString::fromLatin1(nom));
            };
            // clang-format off
            const std::array<const char *, 6> boutons = {"ButtonFond", "Button0", "Button1", "Button2",
                                                         "ButtonReinitialiser", "ButtonAppliquer"};
            // clang-format on
            for (int i = hasard(4); i > 0; --i)
                bouton(boutons[static_cast<size_t>(hasard(6))])->click();
            bouton(pile() ? "ButtonOk" : "ButtonAnnuler")->click();
            return dialogue.result();
        };
        Script().pendantModal = [this] {
            for (int i = hasard(4); i > 0; --i)
                tick();
        };
    }

    void tick()
    {
        if (in->TimerChute->isActive() && pile())
            tic(in->TimerChute);
        else if (in->TimerAlignement->isActive())
            tic(in->TimerAlignement);
    }

    QPoint pointAuHasard() { return {hasard(in->Plateau->width() + 40) - 20, hasard(in->Plateau->height() + 40) - 20}; }

    // One random action; its name goes to the journal.
    std::string agir()
    {
        // clang-format off
        static const Qt::KeyboardModifiers modificateurs[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                              Qt::KeypadModifier, Qt::ControlModifier, Qt::AltModifier};
        // clang-format on
        static const Qt::Key raccourcis[] = {Qt::Key_N, Qt::Key_O, Qt::Key_E, Qt::Key_Q,
                                             Qt::Key_Z, Qt::Key_Y, Qt::Key_C};
        preparerReponses();
        switch (hasard(16)) {
        case 0:
        case 1: {
            const QPoint p = pointAuHasard();
            if (in->Plateau->rect().contains(p))
                QTest::mouseMove(in->Plateau, p);
            else {
                QMouseEvent mouvement(QEvent::MouseMove, p, in->Plateau->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                                      Qt::NoModifier);
                QCoreApplication::sendEvent(in->Plateau, &mouvement);
            }
            return "move " + std::to_string(p.x()) + "," + std::to_string(p.y());
        }
        case 2: {
            const QPoint p(hasard(in->Plateau->width()), hasard(in->Plateau->height() - HauteurStatusBar));
            QTest::mouseMove(in->Plateau, p);
            QTest::mouseClick(in->Plateau, Qt::LeftButton, {}, p);
            return "click " + std::to_string(p.x()) + "," + std::to_string(p.y());
        }
        case 3:
        case 4:
        case 12:
        case 13:
        case 14:
        case 15: {
            const auto touche = static_cast<Qt::Key>(Qt::Key_0 + hasard(10));
            const Qt::KeyboardModifiers m = modificateurs[hasard(6)];
            QTest::keyClick(form.get(), touche, m);
            return "key " + std::to_string(touche - Qt::Key_0) + " mod " + std::to_string(m.toInt());
        }
        case 5: {
            const Qt::Key touche = raccourcis[hasard(7)];
            QTest::keyClick(form.get(), touche, Qt::ControlModifier);
            return "ctrl+" + std::string(1, static_cast<char>(touche));
        }
        case 6: {
            const QList<QAction *> items = {in->MenuItemPartieNouvelle,    in->MenuItemPartieOuvrir,
                                            in->MenuItemPartieEnregistrer, in->MenuItemPartieEnregistrerSous,
                                            in->MenuItemPartieQuitter,     in->MenuItemDefaire,
                                            in->MenuItemRefaire,           in->MenuItemAPropos,
                                            in->ItemColonne(1 + hasard(7))};
            QAction *item = items[hasard(static_cast<int>(items.size()))];
            item->trigger();  // does nothing when disabled, as in the menu
            return "menu " + item->objectName().toStdString();
        }
        case 7: {
            const int largeur = LargeurClientMin + hasard(500);
            const int hauteur = HauteurClientMin + hasard(400);
            form->resize(form->width() + largeur - in->Plateau->width(),
                         form->height() + hauteur - in->Plateau->height());
            QCoreApplication::processEvents();
            return "resize " + std::to_string(largeur) + "x" + std::to_string(hauteur);
        }
        default:
            for (int i = 1 + hasard(6); i > 0; --i)
                tick();
            return "ticks";
        }
    }

    // The invariants, checked against the state before the action.
    void verifier(bool memePartie, const std::optional<TGorvane> &avant, bool chuteAvant)
    {
        ASSERT_TRUE(in->Plateau->TailleCase() > 0);
        if (!form->isVisible())
            form->show();  // "Quitter" answered Yes: the tests go on with a new window state
        if (!partie()) {
            EXPECT_FALSE(in->TimerChute->isActive());
            EXPECT_FALSE(in->TimerAlignement->isActive());
            EXPECT_EQ(form->windowTitle(), TitreProgramme);
            for (int c = 1; c <= 7; ++c)
                ASSERT_FALSE(in->ItemColonne(c)->isEnabled()) << "no game, column " << c;
            return;
        }
        const TGorvane &g = *partie();
        ASSERT_LE(g.Coup, g.CoupMax);
        ASSERT_LE(g.CoupMax, NbCoupsMax);
        ASSERT_LE(g.Gagnant, 2);
        const bool chute = in->TimerChute->isActive();
        for (int b = 1; b <= g.CoupMax; ++b) {
            const int pions = g.NombrePions(b);
            // Until its first tick the move's board is a copy of the board before it.
            const bool enDebutDeChute = chute && b == g.Coup && pions == b - 1;
            ASSERT_TRUE(pions == b || enDebutDeChute) << "board " << b << " holds " << pions;
        }
        ASSERT_EQ(g.NombrePions(0), 0);
        if (!chute) {
            for (int c = 1; c <= 7; ++c) {
                ASSERT_EQ(in->ItemColonne(c)->isEnabled(), g.ColonneJouable(c)) << "column " << c;
            }
        }
        if (in->TimerAlignement->isActive()) {
            ASSERT_NE(g.Gagnant, 0);
        }
        ASSERT_EQ(g.NombrePions(g.Coup), g.Coup - (chute && g.NombrePions(g.Coup) == g.Coup - 1 ? 1 : 0));
        // Won and shown at its winning move: the winner's line is on the board shown.
        if (g.Gagnant != 0 && coupGagnant && g.Coup == *coupGagnant) {
            ASSERT_TRUE(quatreAlignes(g.Plateaux[g.Coup], g.Gagnant)) << "board " << int(g.Coup);
        }
        // What a reader hears of the state is the game shown (outside the hint over a column).
        const QString lu = QAccessible::queryAccessibleInterface(in->StatusBar)->text(QAccessible::Name);
        if (!lu.startsWith(QStringLiteral("Tapez"))) {
            ASSERT_EQ(lu, EtatDit(&g, true, QStringLiteral("Ctrl+N")));
        }
        ASSERT_TRUE(form->windowTitle() == TitreProgramme ||
                    (form->windowTitle().startsWith(TitreProgramme + QStringLiteral(" [")) &&
                     form->windowTitle().endsWith(QLatin1Char(']'))))
            << form->windowTitle().toStdString();
        // The same game: only the move's board may have changed, and nothing once won.
        if (memePartie && avant) {
            for (int b = 0; b <= NbCoupsMax; ++b) {
                const bool permis = avant->Gagnant == 0 && ((chuteAvant && b == avant->Coup) || b == avant->Coup + 1);
                if (!permis) {
                    ASSERT_EQ(g.Plateaux[b], avant->Plateaux[b]) << "board " << b << " changed";
                }
            }
        }
    }

    std::mt19937 alea;
    std::optional<int> coupGagnant;  // the board the game shown was won on, when seen played
    long victoires = 0;
    long coups = 0;
    long ouvertures = 0;
    QTemporaryDir dossier;
};

TEST_F(AleatoireTest, randomActionsKeepTheGameWhole)
{
    constexpr long ActionsParDefaut = 20000;
    const long actions = parametre("GRV_ALEATOIRE_ACTIONS", ActionsParDefaut);
    const auto graine = static_cast<unsigned>(parametre("GRV_ALEATOIRE_GRAINE", 20261215));
    alea.seed(graine);
    std::deque<std::string> journal;
    in->MenuItemPartieNouvelle->trigger();
    for (long n = 0; n < actions; ++n) {
        const std::optional<TGorvane> avant = partie() ? std::optional<TGorvane>(*partie()) : std::nullopt;
        const bool chuteAvant = in->TimerChute->isActive();
        journal.push_back(agir());
        // A new game may take the place of the old one at the same address: go by the command.
        const std::string &fait = journal.back();
        const bool memePartie = fait != "ctrl+N" && fait != "ctrl+O" && fait != "menu MenuItemPartieNouvelle" &&
            fait != "menu MenuItemPartieOuvrir";
        if (journal.size() > 12)
            journal.pop_front();
        std::ostringstream trace;
        trace << "seed " << graine << ", action " << n << "; last actions:";
        for (const std::string &a : journal)
            trace << "\n  " << a;
        SCOPED_TRACE(trace.str());
        if (!memePartie)
            coupGagnant.reset();
        else if (partie() && avant && avant->Gagnant == 0 && partie()->Gagnant != 0)
            coupGagnant = partie()->Coup;
        verifier(memePartie, avant, chuteAvant);
        if (HasFailure())
            return;
        victoires += partie() && partie()->Gagnant != 0 && (!avant || avant->Gagnant == 0 || !memePartie);
        coups += partie() && avant && memePartie && partie()->CoupMax > avant->CoupMax;
        ouvertures += !memePartie && partie() && form->windowTitle() != TitreProgramme;
    }
    // What the run went through, for the record.
    std::cout << "seed " << graine << ": " << actions << " actions, " << coups << " moves, " << victoires << " wins, "
              << ouvertures << " games opened, " << Script().boites.size() << " message boxes\n";
    // A run that went nowhere (every input a no-op) would keep the game whole too.
    if (actions >= ActionsParDefaut) {
        EXPECT_GT(coups, actions / 100);
        EXPECT_GT(victoires, 0);
        EXPECT_GT(ouvertures, 0);
    }
}

}  // namespace
