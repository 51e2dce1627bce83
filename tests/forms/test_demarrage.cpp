// Start-up: the window's first state and the saved game named on the command line.
#include "desktop/fichierini.h"
#include "droits.h"
#include "fenetre.h"
#include "desktop/parametres.h"
#include "forms/demarrage.h"
#include "forms/main_f.h"
#include "modales_script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include <unistd.h>

namespace {

// Starts the main window as the program would and checks what the user meets first: an open game,
// a message box or neither. A test calls demarrer or demarrerOctets, which build a TFormMain, run
// DemarrerFenetre on it and then fill `in` with its components. What happened is read back from
// Script(), which holds the scripted dialogs and their records, and from association. SetUp must
// have run before, as it creates the settings file the window is given. The CheminParametres tests
// at the end use none of this fixture.
class DemarrageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script().reinitialiser();
        ASSERT_TRUE(dossier.isValid());
        fichierIni.emplace(dossier.filePath(QStringLiteral("GRV.ini")));
        // The box is gone by the time a test can look, so this hook notes during the modal whether
        // the window was visible. form is empty until demarrer has assigned it, hence the check of
        // the pointer.
        Script().pendantModal = [this] { boiteFenetreVisible = form && form->isVisible(); };
    }
    void TearDown() override
    {
        // `in` was made from *form, so it goes first and does not outlive the window it refers to.
        in.reset();
        form.reset();
    }
    // As start-up does: the window, then its create step with the arguments.
    void demarrer(const QStringList &arguments)
    {
        QByteArrayList octets;
        for (const QString &argument : arguments)
            octets << QFile::encodeName(argument);
        demarrerOctets(octets);
    }
    void demarrerOctets(const QByteArrayList &arguments)
    {
        // A test may start more than once: the assignment below then destroys the previous window,
        // so the components taken from it are dropped first and taken anew at the end.
        in.reset();
        form = std::make_unique<TFormMain>(Script(), *fichierIni);
        DemarrerFenetre(*form, Script(), association, arguments);
        in.emplace(*form);
    }
    const TGorvane *partie() const { return form->PartieCourante(); }
    QString partieEcrite(const QString &nom, int octets = TailleFichierPartie)
    {
        TGorvane g;
        g.NouveauCoup();
        g.Plateaux[1][5][1] = 1;
        g.NouveauCoup();
        g.Plateaux[2][5][2] = 2;
        // Going back to move 1 leaves CoupMax at 2, so the saved game holds a move beyond the
        // current one, and a reader that mixed up the two numbers would be noticed.
        g.Coup = 1;
        const auto contenu = g.VersOctets();
        QFile f(dossier.filePath(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // A smaller octets cuts the end off the file; it must not exceed the size of contenu. f is
        // closed when it goes out of scope, so the bytes are written out before the caller uses
        // the name.
        f.write(reinterpret_cast<const char *>(contenu.data()), octets);
        return f.fileName();
    }
    void sansPartie()
    {
        EXPECT_EQ(partie(), nullptr);
        EXPECT_EQ(form->windowTitle(), TitreProgramme);
        for (const QAction *item :
             {in->MenuItemColonne1, in->MenuItemColonne4, in->MenuItemColonne7, in->MenuItemDefaire,
              in->MenuItemRefaire, in->MenuItemPartieEnregistrer, in->MenuItemPartieEnregistrerSous})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    }

    // Order matters here: members are destroyed from last to first, so the window goes before the
    // association and the settings it was given, and the temporary folder goes last.
    QTemporaryDir dossier;
    std::optional<TFichierIni> fichierIni;
    TAssociationScript association;
    std::unique_ptr<TFormMain> form;
    std::optional<Composants> in;
    bool boiteFenetreVisible = false;
};

TEST_F(DemarrageTest, withoutArgumentsThereIsNoGameAndNoMessage)
{
    demarrer({});
    sansPartie();
    EXPECT_TRUE(Script().boites.empty());
    EXPECT_EQ(association.executables, std::vector<QString>{QCoreApplication::applicationFilePath()})
        << "registered at every start";
    EXPECT_FALSE(in->TimerChute->isActive());
    EXPECT_FALSE(in->TimerAlignement->isActive());
}

// The desktop's cache tools need no answer: the window starts them once it has been painted.
TEST_F(DemarrageTest, cacheToolsStartOnceTheWindowIsPainted)
{
    demarrer({});
    EXPECT_EQ(association.cachesActualises, 0) << "not before the window shows";
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return association.cachesActualises == 1; }));
    form->update();
    QTest::qWait(50);
    EXPECT_EQ(association.cachesActualises, 1) << "once";
}

TEST_F(DemarrageTest, savedGameOnTheCommandLineOpensWithoutItsDialog)
{
    const QString nom = partieEcrite(QStringLiteral("ma partie.grv"));
    // A relative path differs from the file's absolute name, so the caption check below can tell
    // whether the argument was kept as typed. The second argument names no file and must cause no
    // message.
    const QString relatif = QDir::current().relativeFilePath(nom);
    demarrer({relatif, QStringLiteral("ignoré")});
    ASSERT_NE(partie(), nullptr);
    EXPECT_EQ(partie()->Coup, 1);
    EXPECT_EQ(partie()->CoupMax, 2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zorvel's Gorvane [%1]").arg(relatif)) << "the argument as given";
    EXPECT_TRUE(Script().dialoguesFichier.empty());
    EXPECT_TRUE(Script().boites.empty());
    EXPECT_TRUE(in->MenuItemColonne1->isEnabled());
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_FALSE(in->MenuItemRefaire->isEnabled());
    EXPECT_FALSE(in->MenuItemPartieEnregistrer->isEnabled());

    // Afterwards Ouvrir asks again.
    Script().fichiers.push_back(std::nullopt);
    // The nullopt queued above answers the dialog as if it were cancelled; one recorded dialog
    // shows that the name from the command line is not used a second time.
    in->MenuItemPartieOuvrir->trigger();
    EXPECT_EQ(Script().dialoguesFichier.size(), 1u);
}

// A name that is not UTF-8, as old archives hold (Latin-1 "été"), opens under exactly its
// bytes and saves back to them; the caption shows the bytes it cannot decode as U+FFFD.
TEST_F(DemarrageTest, savedGameNamedInLatin1OpensAndSavesUnderItsOwnBytes)
{
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("parties")));
    const QByteArray parties = QFile::encodeName(dossier.filePath(QStringLiteral("parties")));
    // The bytes are joined by hand because a QString round trip would lose them. Each \xe9 ends
    // where intended, since neither t nor the dot is a hexadecimal digit.
    const QByteArray latin1 = parties + "/\xe9t\xe9.grv";
    ASSERT_EQ(
        std::rename(QFile::encodeName(partieEcrite(QStringLiteral("parties/p.grv"))).constData(), latin1.constData()),
        0);

    demarrerOctets({latin1});
    ASSERT_NE(partie(), nullptr) << "opened";
    EXPECT_TRUE(Script().boites.empty());
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Zorvel's Gorvane [%1/\uFFFDt\uFFFD.grv]").arg(QFile::decodeName(parties)));

    // Enregistrer is disabled just after opening, so a move is played first to give it something
    // to save.
    in->MenuItemColonne3->trigger();
    in->MenuItemPartieEnregistrer->trigger();
    EXPECT_TRUE(Script().boites.empty()) << "saved";
    EXPECT_TRUE(Script().dialoguesFichier.empty()) << "under the name it came with";
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(latin1.toStdString()));
    EXPECT_EQ(relu, *partie());
    const std::filesystem::directory_iterator fichiers(parties.toStdString());
    EXPECT_EQ(std::distance(begin(fichiers), end(fichiers)), 1) << "no other file";
}

TEST_F(DemarrageTest, argumentThatIsNoFileIsAnsweredBeforeTheWindowShows)
{
    for (const QString &argument : {dossier.path(), dossier.filePath(QStringLiteral("absente.grv"))}) {
        SCOPED_TRACE(argument.toStdString());
        Script().boites.clear();
        // Set to true so that the false expected below can come only from the hook running during
        // the box.
        boiteFenetreVisible = true;
        demarrer({argument});
        ASSERT_EQ(Script().boites.size(), 1u);
        EXPECT_EQ(
            Script().boites[0].texte,
            QStringLiteral("Le paramètre passé en ligne de commande n'est pas un nom de fichier correct ou existant."));
        EXPECT_EQ(Script().boites[0].titre, QStringLiteral("Impossible d'ouvrir le fichier automatiquement"));
        EXPECT_EQ(Script().boites[0].icone, QMessageBox::Critical);
        EXPECT_FALSE(boiteFenetreVisible);
        sansPartie();
    }
}

TEST_F(DemarrageTest, fileTooShortIsRefusedByOuvrir)
{
    // The file exists, so it passes the check on the argument and fails while being loaded, one
    // byte short of TailleFichierPartie: hence another message than for a missing file.
    demarrer({partieEcrite(QStringLiteral("court.grv"), TailleFichierPartie - 1)});
    ASSERT_EQ(Script().boites.size(), 1u);
    EXPECT_EQ(Script().boites[0].texte, QStringLiteral("Impossible d'ouvrir la partie sauvegardée !"));
    EXPECT_FALSE(boiteFenetreVisible);
    sansPartie();
}

TEST_F(DemarrageTest, failedRegistrationIsReportedAndTheStartGoesOn)
{
    association.echouer = true;
    demarrer({partieEcrite(QStringLiteral("p.grv"))});
    ASSERT_EQ(Script().boites.size(), 1u);
    EXPECT_EQ(Script().boites[0].texte,
              QStringLiteral("Impossible d'ouvrir et/ou de mettre à jour la base de registres"));
    EXPECT_EQ(Script().boites[0].titre, TitreProgramme);
    EXPECT_EQ(Script().boites[0].icone, QMessageBox::Critical);
    EXPECT_FALSE(boiteFenetreVisible);
    EXPECT_NE(partie(), nullptr) << "the command-line game still opens";
}

// Where the settings file lives, for the program in a given folder. The configuration folder
// is the tests' own ($XDG_CONFIG_HOME).
TEST(CheminParametres, besideTheProgramWhenThereOrWritableOutsideUsrElseInTheUsersConfiguration)
{
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    // QTemporaryDir makes a folder its owner alone can enter; the identity taken on below must be
    // able to pass through it.
    QFile::setPermissions(racine.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                              QFile::ReadGroup | QFile::ExeGroup);
    // Makes a folder with or without GRV.ini. The file is created before the permissions are set,
    // since a folder without write permission would refuse it to an ordinary user.
    const auto dossier = [&](const char *nom, bool avecFichier, bool ecriture) {
        const QString chemin = racine.filePath(QString::fromLatin1(nom));
        QDir().mkpath(chemin);
        if (avecFichier) {
            QFile f(chemin + QStringLiteral("/GRV.ini"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Nobody keeps root's group: the group's bits are the ones that bind it.
        QFile::Permissions droits = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
            QFile::ReadOther | QFile::ExeOther;
        if (ecriture)
            droits |= QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(chemin, droits);
        return chemin;
    };
    const QString configuration =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/gorvane/");
    struct Cas {
        const char *nom;
        QString nomFichier;
        QString dossierProgramme;
        QString attendu;
    };
    const QString portable = dossier("portable", true, false);
    const QString arbre = dossier("arbre", false, true);
    const QString lectureSeule = dossier("lecture-seule", false, false);
    // A file that lies under /usr beside a program stands for a GRV.ini put there.
    const std::vector<Cas> cas = {
        {"a file beside the program, in a folder it cannot write", QStringLiteral("GRV.ini"), portable,
         portable + QStringLiteral("/GRV.ini")},
        {"a file beside an installed program", QStringLiteral("bash"), QStringLiteral("/usr/bin"),
         QStringLiteral("/usr/bin/bash")},
        {"an installed program without one", QStringLiteral("GRV.ini"), QStringLiteral("/usr/bin"),
         configuration + QStringLiteral("GRV.ini")},
        {"a writable folder elsewhere", QStringLiteral("GRV.ini"), arbre, arbre + QStringLiteral("/GRV.ini")},
        {"a read-only folder elsewhere", QStringLiteral("GRV.ini"), lectureSeule,
         configuration + QStringLiteral("GRV.ini")},
    };
    // Mode bits do not bind root.
    CommePersonne personne;
    ASSERT_TRUE(personne.valable());
    // EXPECT lets the loop finish after a failure, so that revenir is still reached.
    for (const Cas &c : cas)
        EXPECT_EQ(CheminParametres(c.nomFichier, c.dossierProgramme), c.attendu) << c.nom;
    // The permissions below can be changed by the folders' owner, so the test's own identity must
    // be back first.
    ASSERT_TRUE(personne.revenir());
    for (const QString &d : {portable, lectureSeule})
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);  // for its removal
}

// Root may write anywhere: a program installed in any folder under /usr, which belongs to the
// package manager, still keeps its colours in the user's folder, not beside itself.
TEST(CheminParametres, aProgramUnderUsrRunByRootKeepsItsFileInTheUsersConfiguration)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may write under /usr: the rule decides nothing for another user";
    const QString configuration =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/gorvane/GRV.ini");
    for (const char *dossier : {"/usr/games", "/usr/local/bin", "/usr/bin"}) {
        const QString chemin = QString::fromLatin1(dossier);
        // Both conditions are needed for the check to mean something: a folder that cannot be
        // written would lead to the user's configuration anyway, and a GRV.ini already there would
        // win over it.
        ASSERT_TRUE(QFileInfo(chemin).isWritable()) << dossier;
        ASSERT_FALSE(QFileInfo::exists(chemin + QStringLiteral("/GRV.ini"))) << dossier;
        EXPECT_EQ(CheminParametres(QStringLiteral("GRV.ini"), chemin), configuration) << dossier;
    }
}

}  // namespace
