#include "desktop/association_freedesktop.h"
#include "fichiers.h"
#include "desktop/identite.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ostream>
#include <stdexcept>
#include <sys/stat.h>

// Failures show paths as text.
void PrintTo(const QString &texte, std::ostream *os) { *os << texte.toStdString(); }

namespace {

// The test program started as one start of the game: it registers the given program file.
const QString OptionAssocier = QStringLiteral("--associer");
constexpr int CodeEchec = 3;  // Associer threw std::runtime_error
const QString Donnees = QStringLiteral(GRV_DONNEES);
const QStringList TaillesIcone = {QStringLiteral("16x16"),   QStringLiteral("32x32"),   QStringLiteral("48x48"),
                                  QStringLiteral("64x64"),   QStringLiteral("128x128"), QStringLiteral("256x256"),
                                  QStringLiteral("scalable")};

// Writes a file, its folders made first.
void ecrireDans(const QString &chemin, const QByteArray &octets)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    ASSERT_TRUE(ecrire(chemin, octets));
}

// The keys of a desktop entry as they stand in the file, escapes included.
QMap<QString, QString> cles(const QString &chemin)
{
    QMap<QString, QString> resultat;
    for (const QByteArray &ligne : lire(chemin).split('\n')) {
        const int egal = ligne.indexOf('=');
        if (egal > 0)
            resultat.insert(QString::fromUtf8(ligne.left(egal)), QString::fromUtf8(ligne.mid(egal + 1)));
    }
    return resultat;
}

struct Sortie {
    int code = -1;  // -1: did not end normally
    QString texte;
};

Sortie executer(const QString &programme, const QStringList &arguments,
                const QProcessEnvironment &environnement = QProcessEnvironment::systemEnvironment())
{
    QProcess processus;
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(programme, arguments);
    if (!processus.waitForFinished(-1) || processus.exitStatus() != QProcess::NormalExit)
        return {-1, processus.errorString()};
    return {processus.exitCode(), QString::fromUtf8(processus.readAll())};
}

// Inode and modification time of every file and link under a folder: a file replaced or
// touched shows up, even within the same millisecond.
using Empreinte = QMap<QString, std::pair<ino_t, long long>>;

Empreinte empreinte(const QString &dossier)
{
    Empreinte resultat;
    QDirIterator fichiers(dossier, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        const QString chemin = fichiers.next();
        struct stat etat {};
        if (::lstat(QFile::encodeName(chemin).constData(), &etat) == 0)
            resultat.insert(chemin.mid(dossier.size() + 1),
                            {etat.st_ino, etat.st_mtim.tv_sec * 1'000'000'000LL + etat.st_mtim.tv_nsec});
    }
    return resultat;
}

// True while a process runs whose command line names a path under dossier, as the cache tools
// a start leaves running do with the folder they refresh.
bool processusDans(const QString &dossier)
{
    const QByteArray chemin = QFile::encodeName(dossier) + '/';
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return std::any_of(pids.begin(), pids.end(), [&](const QString &pid) {
        return pid.front().isDigit() && lire(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains(chemin);
    });
}

Empreinte sans(Empreinte e, const QStringList &noms)
{
    for (const QString &nom : noms)
        e.remove(nom);
    return e;
}

const QString IdBureau = IdentiteGorvane().Id;
const QString CheminPaquet = QStringLiteral("mime/packages/") + IdBureau + QStringLiteral(".xml");
const QString CheminEntree = QStringLiteral("applications/") +
    TAssociationFreedesktop(IdentiteGorvane()).IdOuverture() + QStringLiteral(".desktop");
const QString CheminLien = IdBureau + QStringLiteral("/GRV");
const QString CheminVignettes = QStringLiteral("thumbnailers/") + IdBureau + QStringLiteral(".thumbnailer");
const QString CheminLienVignetteur = IdBureau + QStringLiteral("/gorvane-vignette");
const QString MotsVignette = QStringLiteral(" -s %s %i %o");
const QString LigneMotif = QStringLiteral("<glob pattern=\"*.grv\"/>");

// A scratch desktop: the user's data folder, a system data folder that other programs may
// fill, and the registration run as a separate start of a program each time.
class AssociationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        environnement_.insert(QStringLiteral("XDG_DATA_HOME"), donnees());
        environnement_.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier_.filePath(QStringLiteral("config")));
        environnement_.insert(QStringLiteral("XDG_DATA_DIRS"), systeme() + QStringLiteral(":/usr/share"));
    }

    QString donnees() const { return dossier_.filePath(QStringLiteral("donnees")); }
    QString systeme() const { return dossier_.filePath(QStringLiteral("systeme")); }
    QString dans(const QString &relatif) const { return donnees() + QLatin1Char('/') + relatif; }
    QString programme(const QString &dossier) const { return dossier_.filePath(dossier + QStringLiteral("/GRV")); }
    void placerDonnees(const QString &chemin) { environnement_.insert(QStringLiteral("XDG_DATA_HOME"), chemin); }

    void TearDown() override { attendreOutils(); }

    // One start, and then the end of the cache tools it left running.
    Sortie demarrer(const QString &executable) const
    {
        const Sortie sortie = lancer(executable);
        attendreOutils();
        return sortie;
    }
    Sortie lancer(const QString &executable) const
    {
        return executer(QCoreApplication::applicationFilePath(), {OptionAssocier, executable}, environnement_);
    }
    void attendreOutils() const
    {
        for (int essai = 0; essai < 1500 && processusDans(dossier_.path()); ++essai)
            QThread::msleep(20);
    }

    // The PATH holds only a folder of stand-ins for the two cache tools that run the given
    // shell script, or no tool when there is no script.
    QString outils() const { return dossier_.filePath(QStringLiteral("outils")); }
    void remplacerOutils(const QString &script)
    {
        QDir(outils()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(outils()));
        environnement_.insert(QStringLiteral("PATH"), outils());
        if (script.isEmpty())
            return;
        for (const QString &outil :
             {QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")}) {
            ecrireDans(outils() + QLatin1Char('/') + outil, script.toUtf8());
            ASSERT_TRUE(QFile::setPermissions(outils() + QLatin1Char('/') + outil,
                                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
    }

    // Another program's type claiming *.grv, installed system-wide.
    void installerAutreType() const
    {
        ecrireDans(systeme() + QStringLiteral("/mime/packages/autre.xml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                   "  <mime-type type=\"application/x-autre-jeu\">\n"
                   "    <comment>Autre jeu</comment>\n"
                   "    <glob pattern=\"*.grv\"/>\n"
                   "  </mime-type>\n"
                   "</mime-info>\n");
        ASSERT_EQ(executer(QStringLiteral("update-mime-database"), {systeme() + QStringLiteral("/mime")}).code, 0);
    }

    QTemporaryDir dossier_;
    QProcessEnvironment environnement_ = QProcessEnvironment::systemEnvironment();
};

// ---- What a first start writes, and what later starts leave alone.

TEST_F(AssociationTest, firstStartRegistersTypeEntryAndIcons)
{
    const QString exe = programme(QStringLiteral("jeu"));
    const Sortie sortie = demarrer(exe);
    ASSERT_EQ(sortie.code, 0) << sortie.texte.toStdString();

    const QString paquet = QString::fromUtf8(lire(dans(CheminPaquet)));
    // clang-format off
    for (const QString &attendu : {QStringLiteral("<mime-type type=\"application/x-gorvane-save\">"),
                                   QStringLiteral("<comment xml:lang=\"fr\">Partie de Gorvane</comment>"),
                                   QStringLiteral("<icon name=\"org.gorvane.Gorvane\"/>"), LigneMotif}) {
        // clang-format on
        EXPECT_TRUE(paquet.contains(attendu)) << attendu.toStdString() << " missing from\n" << paquet.toStdString();
    }

    const QMap<QString, QString> attendues = {
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), QStringLiteral("Gorvane")},
        {QStringLiteral("Exec"), QStringLiteral("\"%1\" %f").arg(exe)},
        {QStringLiteral("TryExec"), exe},
        {QStringLiteral("Icon"), QStringLiteral("org.gorvane.Gorvane")},
        {QStringLiteral("MimeType"), QStringLiteral("application/x-gorvane-save;")},
        {QStringLiteral("NoDisplay"), QStringLiteral("true")},
    };
    EXPECT_EQ(cles(dans(CheminEntree)), attendues);
    // The thumbnailer beside the program.
    const QString vignetteur = QFileInfo(exe).absolutePath() + QStringLiteral("/gorvane-vignette");
    EXPECT_EQ(lire(dans(CheminVignettes)),
              QStringLiteral("[Thumbnailer Entry]\nTryExec=%1\nExec=\"%1\"%2\n"
                             "MimeType=application/x-gorvane-save;\n")
                  .arg(vignetteur, MotsVignette)
                  .toUtf8());

    for (const QString &taille : TaillesIcone) {
        const QString relatif = QStringLiteral("icons/hicolor/%1/apps/org.gorvane.Gorvane.%2")
                                    .arg(taille, taille == QLatin1String("scalable") ? "svg" : "png");
        EXPECT_EQ(lire(dans(relatif)), lire(Donnees + QLatin1Char('/') + relatif)) << relatif.toStdString();
    }

    // The desktop's caches were rebuilt from them.
    EXPECT_TRUE(lire(dans(QStringLiteral("mime/globs2"))).contains("application/x-gorvane-save:*.grv"));
    EXPECT_TRUE(lire(dans(QStringLiteral("applications/mimeinfo.cache")))
                    .contains("application/x-gorvane-save=org.gorvane.Gorvane.Ouvrir.desktop;"));
    EXPECT_FALSE(QFileInfo(dans(CheminLien)).isSymLink());
}

TEST_F(AssociationTest, secondStartTouchesNothing)
{
    const QString exe = programme(QStringLiteral("jeu"));
    ASSERT_EQ(demarrer(exe).code, 0);
    const Empreinte avant = empreinte(donnees());
    ASSERT_TRUE(avant.contains(QStringLiteral("mime/mime.cache")));
    // Our own type now claims *.grv: it must not count as another one.
    ASSERT_EQ(demarrer(exe).code, 0);
    EXPECT_EQ(empreinte(donnees()), avant);
}

// To a path of the same length, to one the entry reaches through the link, and back to a
// plain one.
TEST_F(AssociationTest, entryFollowsTheProgramWhenItMoves)
{
    const QString jeu1 = programme(QStringLiteral("jeu1"));
    const QString jeu2 = programme(QStringLiteral("jeu2"));
    const QString pourcent = programme(QStringLiteral("100%"));

    ASSERT_EQ(demarrer(jeu1).code, 0);
    const Empreinte debut = empreinte(donnees());
    ASSERT_EQ(demarrer(jeu2).code, 0);
    EXPECT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("Exec")), QStringLiteral("\"%1\" %f").arg(jeu2));
    EXPECT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("TryExec")), jeu2);

    EXPECT_EQ(cles(dans(CheminVignettes)).value(QStringLiteral("TryExec")),
              QFileInfo(jeu2).absolutePath() + QStringLiteral("/gorvane-vignette"));

    ASSERT_EQ(demarrer(pourcent).code, 0);
    EXPECT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("Exec")),
              QStringLiteral("\"%1\" %f").arg(dans(CheminLien)));
    EXPECT_EQ(QFileInfo(dans(CheminLien)).symLinkTarget(), pourcent);
    EXPECT_EQ(cles(dans(CheminVignettes)).value(QStringLiteral("Exec")),
              QStringLiteral("\"%1\"%2").arg(dans(CheminLienVignetteur), MotsVignette));
    EXPECT_EQ(QFileInfo(dans(CheminLienVignetteur)).symLinkTarget(),
              QFileInfo(pourcent).absolutePath() + QStringLiteral("/gorvane-vignette"));

    ASSERT_EQ(demarrer(jeu1).code, 0);
    EXPECT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("Exec")), QStringLiteral("\"%1\" %f").arg(jeu1));
    EXPECT_FALSE(QFileInfo::exists(dans(CheminLien)) || QFileInfo(dans(CheminLien)).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(dans(IdBureau)));
    EXPECT_EQ(cles(dans(CheminVignettes)).value(QStringLiteral("Exec")),
              QStringLiteral("\"%1/gorvane-vignette\"%2").arg(QFileInfo(jeu1).absolutePath(), MotsVignette));
    // The type and the icons did not change.
    const QStringList changes = {CheminEntree, CheminVignettes, QStringLiteral("applications/mimeinfo.cache")};
    EXPECT_EQ(sans(empreinte(donnees()), changes), sans(debut, changes));
}

// The pattern goes to the type that claims it first, and comes back to us once it is free.
// (Once our own package holds it, Qt no longer shows a lower folder's claim of the same
// pattern, much as an existing ".grv" key stays.)
TEST_F(AssociationTest, patternClaimedByAnotherTypeIsLeftToIt)
{
    const QString exe = programme(QStringLiteral("jeu"));
    installerAutreType();
    ASSERT_EQ(demarrer(exe).code, 0);
    const QByteArray paquet = lire(dans(CheminPaquet));
    EXPECT_FALSE(paquet.contains(LigneMotif.toUtf8())) << paquet.toStdString();
    EXPECT_TRUE(paquet.contains("Partie de Gorvane"));
    EXPECT_FALSE(lire(dans(QStringLiteral("mime/globs2"))).contains("application/x-gorvane-save:*.grv"));

    ASSERT_TRUE(QDir(systeme()).removeRecursively());
    ASSERT_EQ(demarrer(exe).code, 0);
    EXPECT_TRUE(lire(dans(CheminPaquet)).contains(LigneMotif.toUtf8()));
    EXPECT_TRUE(lire(dans(QStringLiteral("mime/globs2"))).contains("application/x-gorvane-save:*.grv"));
}

// ---- The program's path in Exec, checked against the text and against a real launch.

struct CasExec {
    const char *nom;
    const char *dossier;  // of the program, under the scratch folder
    const char *exec;     // the Exec value, %1 for the scratch folder; nullptr: through the link
    const char *tryExec;  // nullptr: through the link
};

void PrintTo(const CasExec &c, std::ostream *os) { *os << c.nom; }

class ExecTest : public AssociationTest, public ::testing::WithParamInterface<CasExec> {};

TEST_P(ExecTest, quotesEscapesOrLinksThePath)
{
    const CasExec &c = GetParam();
    const QString dossier = dossier_.filePath(QString::fromUtf8(c.dossier));
    const QString exe = dossier + QStringLiteral("/GRV");
    const QString traces = dossier_.filePath(QStringLiteral("arguments"));
    // A stand-in for the game that tells which file it was asked to open: the trace appears
    // whole, renamed into place once written.
    ecrireDans(exe,
               QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(traces).toUtf8());
    ASSERT_TRUE(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const Sortie sortie = demarrer(exe);
    ASSERT_EQ(sortie.code, 0) << sortie.texte.toStdString();
    const QMap<QString, QString> entree = cles(dans(CheminEntree));
    const QString base = dossier_.path();
    if (c.exec) {
        EXPECT_EQ(entree.value(QStringLiteral("Exec")), QString::fromUtf8(c.exec).arg(base));
        EXPECT_EQ(entree.value(QStringLiteral("TryExec")), QString::fromUtf8(c.tryExec).arg(base));
        EXPECT_FALSE(QFileInfo(dans(CheminLien)).isSymLink());
        // The thumbnailer beside it, quoted alike.
        const QMap<QString, QString> vignettes = cles(dans(CheminVignettes));
        EXPECT_EQ(vignettes.value(QStringLiteral("Exec")),
                  QString::fromUtf8(c.exec).arg(base).replace(QStringLiteral("/GRV\" %f"),
                                                              QStringLiteral("/gorvane-vignette\"") + MotsVignette));
        EXPECT_EQ(vignettes.value(QStringLiteral("TryExec")),
                  QString::fromUtf8(c.tryExec).arg(base).replace(QStringLiteral("/GRV"),
                                                                 QStringLiteral("/gorvane-vignette")));
    } else {
        EXPECT_EQ(entree.value(QStringLiteral("Exec")), QStringLiteral("\"%1\" %f").arg(dans(CheminLien)));
        EXPECT_EQ(entree.value(QStringLiteral("TryExec")), dans(CheminLien));
        EXPECT_EQ(std::filesystem::read_symlink(QFile::encodeName(dans(CheminLien)).toStdString()),
                  QFile::encodeName(exe).toStdString());
        EXPECT_EQ(cles(dans(CheminVignettes)).value(QStringLiteral("Exec")),
                  QStringLiteral("\"%1\"%2").arg(dans(CheminLienVignetteur), MotsVignette));
        EXPECT_EQ(std::filesystem::read_symlink(QFile::encodeName(dans(CheminLienVignetteur)).toStdString()),
                  QFile::encodeName(dossier + QStringLiteral("/gorvane-vignette")).toStdString());
    }

    const Sortie validation = executer(QStringLiteral("desktop-file-validate"), {dans(CheminEntree)});
    EXPECT_EQ(validation.code, 0) << validation.texte.toStdString();
    const QString partie = dossier_.filePath(QStringLiteral("ma partie.grv"));
    const Sortie lancement = executer(QStringLiteral("gio"), {QStringLiteral("launch"), dans(CheminEntree), partie});
    ASSERT_EQ(lancement.code, 0) << lancement.texte.toStdString();
    for (int essai = 0; essai < 100 && !QFileInfo::exists(traces); ++essai)
        QThread::msleep(20);
    EXPECT_EQ(QString::fromUtf8(lire(traces)), partie);
}

// In the key file a backslash is doubled, and inside the quotes '"', '`', '$' and '\' take
// a backslash of their own before that: "\\"" for '"', "\\\\" for '\'.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Chemins, ExecTest,
    ::testing::Values(CasExec{"plain", "jeux", R"("%1/jeux/GRV" %f)", "%1/jeux/GRV"},
                      CasExec{"blanks", "mes jeux à moi", R"("%1/mes jeux à moi/GRV" %f)", "%1/mes jeux à moi/GRV"},
                      CasExec{"reservedButNotEscaped", "l'a;b&c|d<e>f~g*h?i#j(k)",
                              R"("%1/l'a;b&c|d<e>f~g*h?i#j(k)/GRV" %f)", "%1/l'a;b&c|d<e>f~g*h?i#j(k)/GRV"},
                      CasExec{"doubleQuote", R"(dit "oui")", R"("%1/dit \\"oui\\"/GRV" %f)", R"(%1/dit "oui"/GRV)"},
                      CasExec{"backtick", "a`id`b", R"("%1/a\\`id\\`b/GRV" %f)", "%1/a`id`b/GRV"},
                      CasExec{"dollar", "$HOME", R"("%1/\\$HOME/GRV" %f)", "%1/$HOME/GRV"},
                      CasExec{"backslash", R"(a\b)", R"("%1/a\\\\b/GRV" %f)", R"(%1/a\\b/GRV)"},
                      CasExec{"percent", "100%", nullptr, nullptr},
                      CasExec{"equals", "a=b", nullptr, nullptr},
                      CasExec{"lineBreak", "a\nb", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<CasExec> &info) { return std::string(info.param.nom); });
// clang-format on

// ---- A registration installed with the program, as by the package manager.

// The system's folders hold the installed launcher, with the given Exec and MimeType values,
// the installed thumbnailer entry with the given Exec value (none when empty), and, when
// asked, the installed MIME package.
void installerLanceur(const QString &systeme, const QString &exec, const QString &types, bool avecType,
                      const QString &vignettes)
{
    if (!vignettes.isEmpty())
        ecrireDans(systeme + QLatin1Char('/') + CheminVignettes,
                   QStringLiteral("[Thumbnailer Entry]\nExec=%1\nMimeType=application/x-gorvane-save;\n")
                       .arg(vignettes)
                       .toUtf8());
    ecrireDans(systeme + QStringLiteral("/applications/") + IdBureau + QStringLiteral(".desktop"),
               QStringLiteral("[Desktop Entry]\nType=Application\nName=Gorvane\nExec=%1\nMimeType=%2\n")
                   .arg(exec, types)
                   .toUtf8());
    if (!avecType)
        return;
    ecrireDans(systeme + QStringLiteral("/mime/packages/") + IdBureau + QStringLiteral(".xml"),
               lire(Donnees + QLatin1Char('/') + IdBureau + QStringLiteral(".xml")));
    ASSERT_EQ(executer(QStringLiteral("update-mime-database"), {systeme + QStringLiteral("/mime")}).code, 0);
}

struct CasSysteme {
    const char *nom;
    const char *dossier;  // of the program, under the scratch folder
    const char *exec;     // %1 the program, %2 a link to it, %3 the scratch folder
    const char *types;
    bool avecType;  // the MIME package installed too
    bool ecrit;     // the start registers the type for the user
    // The installed thumbnailer's Exec, %4 the thumbnailer beside the program; nullptr: the
    // launcher's, naming the thumbnailer where it names the program.
    const char *vignettes;
};

void PrintTo(const CasSysteme &c, std::ostream *os) { *os << c.nom; }

class SystemeTest : public AssociationTest, public ::testing::WithParamInterface<CasSysteme> {};

TEST_P(SystemeTest, writesForTheUserOnlyWhenTheSystemDoesNotOpenWithThisProgram)
{
    const CasSysteme &c = GetParam();
    const QString exe = programme(QString::fromUtf8(c.dossier));
    ecrireDans(exe, "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString vignetteur = QFileInfo(exe).absolutePath() + QStringLiteral("/gorvane-vignette");
    ecrireDans(vignetteur, "#!/bin/sh\n");
    ASSERT_TRUE(QFile::setPermissions(vignetteur, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString lien = programme(QStringLiteral("raccourci"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(lien).absolutePath()));
    ASSERT_TRUE(QFile::link(exe, lien));
    ASSERT_TRUE(QFile::link(vignetteur, QFileInfo(lien).absolutePath() + QStringLiteral("/gorvane-vignette")));
    // Only our system folder: the machine's own may hold the installed package.
    environnement_.insert(QStringLiteral("XDG_DATA_DIRS"), systeme());
    environnement_.insert(QStringLiteral("PATH"), QFileInfo(exe).absolutePath() + QStringLiteral(":/usr/bin:/bin"));
    const auto remplir = [&](const char *modele) {
        return QString::fromUtf8(modele)
            .replace(QStringLiteral("%1"), exe)
            .replace(QStringLiteral("%2"), lien)
            .replace(QStringLiteral("%3"), dossier_.path())
            .replace(QStringLiteral("%4"), vignetteur);
    };
    const QString vignettes = c.vignettes ? remplir(c.vignettes)
                                          : remplir(c.exec)
                                                .replace(QStringLiteral("GRV"), QStringLiteral("gorvane-vignette"))
                                                .replace(QStringLiteral(" %f"), MotsVignette);
    installerLanceur(systeme(), remplir(c.exec), QString::fromUtf8(c.types), c.avecType, vignettes);

    const Sortie sortie = demarrer(exe);
    ASSERT_EQ(sortie.code, 0) << sortie.texte.toStdString();
    if (c.ecrit) {
        EXPECT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("TryExec")), exe);
        EXPECT_EQ(cles(dans(CheminVignettes)).value(QStringLiteral("TryExec")), vignetteur);
    } else
        EXPECT_EQ(empreinte(donnees()), Empreinte()) << "written under the user's data folder";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Installee, SystemeTest,
    ::testing::Values(
        CasSysteme{"thisProgram", "jeux", "%1 %f", "application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"quoted", "mes jeux", "\"%1\" %f", "application/x-gorvane-save;", true, false, nullptr},
        // Inside the quotes '"', '`', '$' and '\' take a backslash, doubled by the key file.
        CasSysteme{"quotedDollar", "$HOME", R"("%3/\\$HOME/GRV" %f)", "application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"quotedDoubleQuote", R"(dit "oui")", R"("%3/dit \\"oui\\"/GRV" %f)", "application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"quotedBacktick", "a`id`b", R"("%3/a\\`id\\`b/GRV" %f)", "application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"quotedBackslash", R"(a\b)", R"("%3/a\\\\b/GRV" %f)", "application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"throughALink", "jeux", "%2 %f", "application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"bareNameOnPath", "jeux", "GRV %f", "Text/plain;application/x-gorvane-save;", true, false, nullptr},
        CasSysteme{"anotherProgram", "jeux", "/bin/sh %f", "application/x-gorvane-save;", true, true, nullptr},
        CasSysteme{"missingProgram", "jeux", "/nulle/part/GRV %f", "application/x-gorvane-save;", true, true, nullptr},
        CasSysteme{"typeNotListed", "jeux", "%1 %f", "text/plain;", true, true, nullptr},
        CasSysteme{"typeNotInstalled", "jeux", "%1 %f", "application/x-gorvane-save;", false, true, nullptr},
        CasSysteme{"thumbnailerQuoted", "mes jeux", "\"%1\" %f", "application/x-gorvane-save;", true, false, "\"%4\" -s %s %i %o"},
        CasSysteme{"thumbnailerNotInstalled", "jeux", "%1 %f", "application/x-gorvane-save;", true, true, ""},
        CasSysteme{"anotherThumbnailer", "jeux", "%1 %f", "application/x-gorvane-save;", true, true, "/bin/true -s %s %i %o"},
        CasSysteme{"missingThumbnailer", "jeux", "%1 %f", "application/x-gorvane-save;", true, true, "/nulle/part/gorvane-vignette -s %s %i %o"}),
    [](const ::testing::TestParamInfo<CasSysteme> &info) { return std::string(info.param.nom); });
// clang-format on

// A copy started earlier left its registration in the user's folder, which hides the system's:
// the installed program brings it back to itself, as any start does.
TEST_F(AssociationTest, earlierCopysRegistrationFollowsTheInstalledProgram)
{
    const QString exe = programme(QStringLiteral("jeux"));
    ecrireDans(exe, "#!/bin/sh\n");
    environnement_.insert(QStringLiteral("XDG_DATA_DIRS"), systeme());
    installerLanceur(systeme(), exe + QStringLiteral(" %f"), QStringLiteral("application/x-gorvane-save;"), true,
                     QFileInfo(exe).absolutePath() + QStringLiteral("/gorvane-vignette") + MotsVignette);
    ASSERT_EQ(demarrer(programme(QStringLiteral("copie"))).code, 0);
    ASSERT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("TryExec")), programme(QStringLiteral("copie")));
    ASSERT_EQ(demarrer(exe).code, 0);
    EXPECT_EQ(cles(dans(CheminEntree)).value(QStringLiteral("TryExec")), exe);
}

// ---- Failures: an exception, and what was done before it stays.

TEST_F(AssociationTest, anyFailureThrowsAndKeepsWhatWasWritten)
{
    struct Cas {
        const char *nom;
        std::function<void()> preparer;
        bool paquetEcrit;  // the MIME package comes before the failing step
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {"dataFolderIsAFile", [this] { ecrireDans(donnees(), "fichier"); }, false},
        {"dataFolderUnderAFile",
         [this] {
             ecrireDans(donnees(), "fichier");
             placerDonnees(donnees() + QStringLiteral("/sous"));
         },
         false},
        {"applicationsIsAFile", [this] { ecrireDans(dans(QStringLiteral("applications")), "fichier"); }, true},
    };
    // clang-format on
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QDir(donnees()).removeRecursively();
        QFile::remove(donnees());
        placerDonnees(donnees());
        c.preparer();
        const Sortie sortie = demarrer(programme(QStringLiteral("jeu")));
        EXPECT_EQ(sortie.code, CodeEchec) << sortie.texte.toStdString();
        EXPECT_FALSE(sortie.texte.isEmpty());
        EXPECT_EQ(lire(dans(CheminPaquet)).contains("Partie de Gorvane"), c.paquetEcrit);
    }
}

// A data folder whose own path cannot go into an entry leaves no way to launch a program
// whose path cannot either.
TEST_F(AssociationTest, noLaunchablePathThrowsBeforeWritingAnything)
{
    placerDonnees(dossier_.filePath(QStringLiteral("50%")));
    EXPECT_EQ(demarrer(programme(QStringLiteral("100%"))).code, CodeEchec);
    EXPECT_FALSE(QFileInfo::exists(dossier_.filePath(QStringLiteral("50%"))));
    EXPECT_EQ(demarrer(programme(QStringLiteral("jeu"))).code, 0);
}

// ---- The cache tools: a missing or failing one is no failure, and the next start runs it.

TEST_F(AssociationTest, missingOrFailingToolIsRetriedAtTheNextStart)
{
    const QString exe = programme(QStringLiteral("jeu"));
    const QProcessEnvironment avecOutils = environnement_;
    for (const QString &script : {QString(), QStringLiteral("#!/bin/sh\nexit 1\n")}) {
        SCOPED_TRACE(script.isEmpty() ? "missing tools" : "failing tools");
        QDir(donnees()).removeRecursively();
        remplacerOutils(script);
        const Sortie sortie = demarrer(exe);
        environnement_ = avecOutils;
        ASSERT_EQ(sortie.code, 0) << sortie.texte.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dans(QStringLiteral("mime/mime.cache"))));
        EXPECT_FALSE(QFileInfo::exists(dans(QStringLiteral("applications/mimeinfo.cache"))));

        const Empreinte nos = empreinte(donnees());
        ASSERT_EQ(demarrer(exe).code, 0);
        EXPECT_TRUE(QFileInfo::exists(dans(QStringLiteral("mime/mime.cache"))));
        EXPECT_TRUE(QFileInfo::exists(dans(QStringLiteral("applications/mimeinfo.cache"))));
        const Empreinte apres = empreinte(donnees());
        for (auto it = nos.begin(); it != nos.end(); ++it)
            EXPECT_EQ(apres.value(it.key()), it.value()) << it.key().toStdString() << " was rewritten";
    }
}

// The start does not wait for the tools: they are still at work once it has ended, and run to
// their end.
TEST_F(AssociationTest, cacheToolsRunOnAfterTheStart)
{
    const QString fin = dossier_.filePath(QStringLiteral("fin"));
    // Each stand-in waits (a while at most) for the start to end, then tells which folder it
    // was given.
    remplacerOutils(QStringLiteral("#!/bin/sh\n"
                                   "PATH=/usr/bin:/bin i=0\n"
                                   "while [ ! -e '%1' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done\n"
                                   "[ -e '%1' ] && printf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.fait\"\n")
                        .arg(fin));
    const Sortie sortie = lancer(programme(QStringLiteral("jeu")));
    ASSERT_EQ(sortie.code, 0) << sortie.texte.toStdString();
    ASSERT_TRUE(ecrire(fin, {}));
    attendreOutils();
    EXPECT_EQ(lire(outils() + QStringLiteral("/update-mime-database.fait")).toStdString(),
              dans(QStringLiteral("mime")).toStdString());
    EXPECT_EQ(lire(outils() + QStringLiteral("/update-desktop-database.fait")).toStdString(),
              dans(QStringLiteral("applications")).toStdString());
}

// ---- The files installed with the program.

TEST(DonneesInstallees, passTheDesktopValidators)
{
    const QString id = Donnees + QLatin1Char('/') + IdBureau;
    for (const auto &[programme, arguments] : std::vector<std::pair<QString, QStringList>>{
             {QStringLiteral("desktop-file-validate"), {id + QStringLiteral(".desktop")}},
             {QStringLiteral("appstreamcli"),
              {QStringLiteral("validate"), QStringLiteral("--no-net"), id + QStringLiteral(".metainfo.xml")}}}) {
        const Sortie sortie = executer(programme, arguments);
        EXPECT_EQ(sortie.code, 0) << programme.toStdString() << ": " << sortie.texte.toStdString();
    }
}

// One definition of the type: the installed package is the one each start writes per user.
TEST_F(AssociationTest, installedMimePackageIsTheOneWrittenPerUser)
{
    ASSERT_EQ(demarrer(programme(QStringLiteral("jeu"))).code, 0);
    EXPECT_EQ(lire(dans(CheminPaquet)), lire(Donnees + QLatin1Char('/') + IdBureau + QStringLiteral(".xml")));
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == OptionAssocier) {
        try {
            TAssociationFreedesktop association(IdentiteGorvane());
            association.Associer(arguments[2]);
            association.ActualiserCaches();
            return 0;
        } catch (const std::runtime_error &e) {
            std::cerr << e.what() << '\n';
            return CodeEchec;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
