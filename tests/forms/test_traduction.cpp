// Qt's standard dialogs in French: the texts Qt's own French catalogue leaves in English,
// which the program's catalogue supplies.
#include "complements/modales.h"

#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>

namespace {

// The Type column of the file list, for each kind of entry Qt names itself.
TEST(Traduction, fileTypesLeftInEnglishByQtReadInFrench)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Sous-dossier")));
    ASSERT_TRUE(QFile::link(dossier.filePath(QStringLiteral("absent")), dossier.filePath(QStringLiteral("lien"))));
    ASSERT_EQ(mkfifo(QFile::encodeName(dossier.filePath(QStringLiteral("tube"))).constData(), 0600), 0);
    const struct {
        QString chemin;
        const char *type;
    } cas[] = {
        {dossier.filePath(QStringLiteral("Sous-dossier")), "Dossier"},
        {QStringLiteral("/"), "Disque"},
        {dossier.filePath(QStringLiteral("lien")), "Raccourci"},  // a link to nothing
        {dossier.filePath(QStringLiteral("tube")), "Inconnu"},
    };
    const QFileIconProvider icones;
    for (const auto &c : cas)
        EXPECT_EQ(icones.type(QFileInfo(c.chemin)).toStdString(), c.type) << c.chemin.toStdString();
}

// The program's own open and save dialogs show a folder as "Dossier" and the root as
// "Disque", next to Qt's translations, which still apply.
TEST(Traduction, openAndSaveDialogsNameFoldersAndDrivesInFrench)
{
    // Qt's French as its own catalogue words it, which changes with Qt's releases (its
    // spacing before a colon, for one).
    QTranslator qt;
    ASSERT_TRUE(qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const QString voirDans = qt.translate("QFileDialog", "Look in:");
    ASSERT_FALSE(voirDans.isEmpty()) << "Qt's catalogue has the label's French";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Sous-dossier")));
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        TDemandeFichier dialogue;
        dialogue.Mode = mode;
        dialogue.Filtres = {QStringLiteral("Parties de Gorvane (*.grv) (*.grv)"),
                            QStringLiteral("Tous fichiers (*.*) (*)")};
        dialogue.ExtensionDefaut = QStringLiteral("grv");
        dialogue.Depart = dossier.filePath(QStringLiteral("partie.grv"));
        std::optional<std::string> vu;  // the texts, one a line
        QTimer::singleShot(0, [&] {
            if (auto *boite = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                const auto *modele = boite->findChild<QFileSystemModel *>();
                const QModelIndex sousDossier = modele->index(dossier.filePath(QStringLiteral("Sous-dossier")), 2);
                const QModelIndex racine = modele->index(QStringLiteral("/"), 2);
                if (QTest::qWaitFor([&] { return !sousDossier.data().toString().isEmpty(); }))
                    vu = QStringList{sousDossier.data().toString(), racine.data().toString(),
                                     modele->headerData(2, Qt::Horizontal).toString(),
                                     boite->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text()}
                             .join(QLatin1Char('\n'))
                             .toStdString();
            }
            if (QWidget *modale = QApplication::activeModalWidget())
                modale->close();
        });
        EXPECT_TRUE(TModalesPlateforme().Fichier(nullptr, dialogue).isEmpty());
        ASSERT_TRUE(vu.has_value());
        EXPECT_EQ(*vu, QStringLiteral("Dossier\nDisque\nType\n%1").arg(voirDans).toStdString());
    }
}

}  // namespace
