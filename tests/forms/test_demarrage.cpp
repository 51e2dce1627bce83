// Start-up: the window's first state and the saved game named on the command line.
#include "acces.h"
#include "modales_script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include <cstdio>
#include <filesystem>

namespace {

class DemarrageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script().reinitialiser();
        parametres_ = Application().Parametres;
        ASSERT_TRUE(dossier.isValid());
        Script().pendantModal = [this] { boiteFenetreVisible = FormMain && FormMain->isVisible(); };
    }
    void TearDown() override
    {
        in.reset();
        form.reset();
        Application().Parametres = parametres_;
    }
    void demarrer(const QStringList &arguments)
    {
        QByteArrayList octets{"GRV"};
        for (const QString &argument : arguments)
            octets << QFile::encodeName(argument);
        demarrerOctets(octets);
    }
    void demarrerOctets(const QByteArrayList &arguments)
    {
        Application().Parametres = arguments;
        in.reset();
        form = CreerForm<TFormMain>();
        in.emplace(*form);
    }
    QString partie(const QString &nom, int octets = TailleFichierPartie)
    {
        TGorvane g;
        g.NouveauCoup();
        g.Plateaux[1][5][1] = 1;
        g.NouveauCoup();
        g.Plateaux[2][5][2] = 2;
        g.Coup = 1;
        const auto contenu = g.VersOctets();
        QFile f(dossier.filePath(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char *>(contenu.data()), octets);
        return f.fileName();
    }
    void sansPartie()
    {
        EXPECT_EQ(Partie, nullptr);
        EXPECT_EQ(form->Caption(), TitreProgramme);
        for (const TMenuItem *item :
             {in->MenuItemColonne1, in->MenuItemColonne4, in->MenuItemColonne7, in->MenuItemDefaire,
              in->MenuItemRefaire, in->MenuItemPartieEnregistrer, in->MenuItemPartieEnregistrerSous})
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    }

    QTemporaryDir dossier;
    TFormPtr<TFormMain> form;
    std::optional<TAccesTest::Main> in;
    bool boiteFenetreVisible = false;

private:
    QByteArrayList parametres_;
};

TEST_F(DemarrageTest, withoutArgumentsThereIsNoGameAndNoMessage)
{
    AssociationScript().executables.clear();
    demarrer({});
    sansPartie();
    EXPECT_TRUE(Script().boites.empty());
    EXPECT_EQ(AssociationScript().executables, std::vector<QString>{Application().ExeName()})
        << "registered at every start";
    EXPECT_FALSE(in->TimerChute->Enabled());
    EXPECT_FALSE(in->TimerAlignement->Enabled());
}

TEST_F(DemarrageTest, savedGameOnTheCommandLineOpensWithoutItsDialog)
{
    const QString nom = partie(QStringLiteral("ma partie.grv"));
    const QString relatif = QDir::current().relativeFilePath(nom);
    demarrer({relatif, QStringLiteral("ignoré")});
    ASSERT_NE(Partie, nullptr);
    EXPECT_EQ(Partie->Coup, 1);
    EXPECT_EQ(Partie->CoupMax, 2);
    EXPECT_EQ(form->Caption(), QStringLiteral("Zorvel's Gorvane [%1]").arg(relatif)) << "the argument as given";
    EXPECT_TRUE(Script().dialoguesFichier.empty());
    EXPECT_TRUE(Script().boites.empty());
    EXPECT_EQ(in->OpenDialog->Tag, 0);
    EXPECT_TRUE(in->MenuItemColonne1->isEnabled());
    EXPECT_FALSE(in->MenuItemDefaire->isEnabled());
    EXPECT_FALSE(in->MenuItemRefaire->isEnabled());
    EXPECT_FALSE(in->MenuItemPartieEnregistrer->isEnabled());

    // Afterwards Ouvrir asks again.
    Script().fichiers.push_back(std::nullopt);
    form->MenuItemPartieOuvrirClick(in->MenuItemPartieOuvrir);
    EXPECT_EQ(Script().dialoguesFichier.size(), 1u);
}

// A name that is not UTF-8, as old archives hold (Latin-1 "été"), opens under exactly its
// bytes and saves back to them; the caption shows the bytes it cannot decode as U+FFFD.
TEST_F(DemarrageTest, savedGameNamedInLatin1OpensAndSavesUnderItsOwnBytes)
{
    const QByteArray dossierOctets = QFile::encodeName(dossier.path());
    const QByteArray latin1 = dossierOctets + "/\xe9t\xe9.grv";
    partie(QStringLiteral("p.grv"));
    ASSERT_EQ(std::rename((dossierOctets + "/p.grv").constData(), latin1.constData()), 0);

    demarrerOctets({"GRV", latin1});
    ASSERT_NE(Partie, nullptr) << "opened";
    EXPECT_TRUE(Script().boites.empty());
    EXPECT_EQ(form->Caption(), QStringLiteral("Zorvel's Gorvane [%1/\uFFFDt\uFFFD.grv]").arg(dossier.path()));

    in->MenuItemColonne3->trigger();
    in->MenuItemPartieEnregistrer->trigger();
    EXPECT_TRUE(Script().boites.empty()) << "saved";
    EXPECT_TRUE(Script().dialoguesFichier.empty()) << "under the name it came with";
    TGorvane relu;
    ASSERT_TRUE(relu.Charger(latin1.toStdString()));
    EXPECT_EQ(relu, *Partie);
    const std::filesystem::directory_iterator fichiers(dossierOctets.toStdString());
    EXPECT_EQ(std::distance(begin(fichiers), end(fichiers)), 1) << "no other file";
}

TEST_F(DemarrageTest, argumentThatIsNoFileIsAnsweredBeforeTheWindowShows)
{
    for (const QString &argument : {dossier.path(), dossier.filePath(QStringLiteral("absente.grv"))}) {
        SCOPED_TRACE(argument.toStdString());
        Script().boites.clear();
        boiteFenetreVisible = true;
        demarrer({argument});
        ASSERT_EQ(Script().boites.size(), 1u);
        EXPECT_EQ(
            Script().boites[0].texte,
            QStringLiteral("Le paramètre passé en ligne de commande n'est pas un nom de fichier correct ou existant."));
        EXPECT_EQ(Script().boites[0].titre, QStringLiteral("Impossible d'ouvrir le fichier automatiquement"));
        EXPECT_EQ(Script().boites[0].icone, TIcone::Erreur);
        EXPECT_FALSE(boiteFenetreVisible);
        sansPartie();
    }
}

TEST_F(DemarrageTest, fileTooShortIsRefusedByOuvrir)
{
    demarrer({partie(QStringLiteral("court.grv"), TailleFichierPartie - 1)});
    ASSERT_EQ(Script().boites.size(), 1u);
    EXPECT_EQ(Script().boites[0].texte, QStringLiteral("Impossible d'ouvrir la partie sauvegardée !"));
    EXPECT_FALSE(boiteFenetreVisible);
    sansPartie();
    EXPECT_EQ(in->OpenDialog->Tag, 0);
}

TEST_F(DemarrageTest, failedRegistrationIsReportedAndTheStartGoesOn)
{
    AssociationScript().echouer = true;
    demarrer({partie(QStringLiteral("p.grv"))});
    AssociationScript().echouer = false;
    ASSERT_EQ(Script().boites.size(), 1u);
    EXPECT_EQ(Script().boites[0].texte,
              QStringLiteral("Impossible d'ouvrir et/ou de mettre à jour la base de registres"));
    EXPECT_EQ(Script().boites[0].titre, TitreProgramme);
    EXPECT_EQ(Script().boites[0].icone, TIcone::Erreur);
    EXPECT_FALSE(boiteFenetreVisible);
    EXPECT_NE(Partie, nullptr) << "the command-line game still opens";
}

}  // namespace
