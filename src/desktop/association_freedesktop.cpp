#include "desktop/association_freedesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void echec(const QString &texte) { throw std::runtime_error(texte.toStdString()); }

fs::path cheminNatif(const QString &chemin) { return fs::path(QFile::encodeName(chemin).toStdString()); }

void creerDossier(const QString &dossier)
{
    if (!QDir().mkpath(dossier))
        echec(QStringLiteral("Impossible de créer le dossier %1").arg(dossier));
}

// Writes contenu unless the file holds it already, so that an unchanged registration keeps
// its files and their dates; true when it wrote. A complete file is renamed into place, but
// not forced to the disk first: these are copies of the program's own data, compared and
// rewritten at every start, and a first start need not wait for the disk.
bool ecrireSiChange(const QString &chemin, const QByteArray &contenu)
{
    QFile actuel(chemin);
    if (actuel.size() == contenu.size() && actuel.open(QIODevice::ReadOnly) && actuel.readAll() == contenu)
        return false;
    actuel.close();
    creerDossier(QFileInfo(chemin).absolutePath());
    // Created as any new file is (0666 less the umask), under a name of this process alone.
    QFile sortie(QStringLiteral("%1.%2.tmp").arg(chemin).arg(QCoreApplication::applicationPid()));
    sortie.remove();  // left by a process of the same number that died
    const bool ecrit = sortie.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
        sortie.write(contenu) == contenu.size() && sortie.flush() &&
        std::rename(QFile::encodeName(sortie.fileName()).constData(), QFile::encodeName(chemin).constData()) == 0;
    if (!ecrit) {
        sortie.remove();
        echec(QStringLiteral("Impossible d'écrire dans %1").arg(chemin));
    }
    return true;
}

}  // namespace

bool LancableDepuisEntree(const QString &chemin)
{
    return std::none_of(chemin.begin(), chemin.end(), [](QChar c) {
        return c == QLatin1Char('%') || c == QLatin1Char('=') || c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

QString EchapperValeur(QString valeur) { return valeur.replace(QLatin1Char('\\'), QStringLiteral("\\\\")); }

QString ArgumentExec(const QString &chemin)
{
    QString argument = QStringLiteral("\"");
    for (const QChar c : chemin) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        argument += c;
    }
    argument += QLatin1Char('"');
    return EchapperValeur(argument);
}

namespace {

// A file name the pattern matches.
QString nomSelonMotif(const TIdentite &identite) { return QStringLiteral("document") + identite.Motif.mid(1); }

// Another type already claiming the pattern keeps it: our earlier registration (per user or
// installed) does not count as another.
bool motifLibre(const TIdentite &identite)
{
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(nomSelonMotif(identite));
    return std::all_of(types.begin(), types.end(), [&](const QMimeType &t) { return t.name() == identite.TypeMime; });
}

// The identity's MIME package, its glob lines left out when the pattern is taken.
QByteArray paquetMime(const TIdentite &identite, bool avecMotif)
{
    QFile source(identite.PaquetMime);
    if (!source.open(QIODevice::ReadOnly))
        echec(QStringLiteral("Impossible de lire %1").arg(identite.PaquetMime));
    QByteArray paquet = source.readAll();
    if (!avecMotif) {
        QList<QByteArray> lignes = paquet.split('\n');
        lignes.removeIf([](const QByteArray &l) { return l.trimmed().startsWith("<glob "); });
        paquet = lignes.join('\n');
    }
    return paquet;
}

QByteArray entreeBureau(const TIdentite &identite, const QString &programme)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %f\n"
                          "TryExec=%3\n"
                          "Icon=%4\n"
                          "MimeType=%5;\n"
                          "NoDisplay=true\n")
        .arg(EchapperValeur(identite.Nom), ArgumentExec(programme), EchapperValeur(programme), identite.Id,
             identite.TypeMime)
        .toUtf8();
}

// The thumbnailer's entry: the thumbnail services start it with the size wanted, the document
// and the image to write.
QByteArray entreeVignettes(const TIdentite &identite, const QString &vignetteur)
{
    return QStringLiteral("[Thumbnailer Entry]\n"
                          "TryExec=%1\n"
                          "Exec=%2 -s %s %i %o\n"
                          "MimeType=%3;\n")
        .arg(EchapperValeur(vignetteur), ArgumentExec(vignetteur), identite.TypeMime)
        .toUtf8();
}

// Copies the program's icons, under the same names relative to their folder.
void ecrireIcones(const QString &dossierIcones, const QString &donnees)
{
    const QString racine = dossierIcones + QLatin1Char('/');
    QDirIterator icones(racine + QStringLiteral("hicolor"), QDir::Files, QDirIterator::Subdirectories);
    while (icones.hasNext()) {
        const QString source = icones.next();
        QFile fichier(source);
        if (!fichier.open(QIODevice::ReadOnly))
            echec(QStringLiteral("Impossible de lire %1").arg(source));
        ecrireSiChange(donnees + QStringLiteral("/icons/") + source.mid(racine.size()), fichier.readAll());
    }
}

// Points lien at cible, replacing another link of that name in one step.
void lier(const QString &lien, const QString &cible)
{
    const fs::path chemin = cheminNatif(lien);
    const fs::path but = cheminNatif(cible);
    std::error_code erreur;
    if (fs::is_symlink(chemin, erreur) && fs::read_symlink(chemin, erreur) == but && !erreur)
        return;
    creerDossier(QFileInfo(lien).absolutePath());
    fs::path provisoire = chemin;
    provisoire += ".nouveau";
    fs::remove(provisoire, erreur);
    fs::create_symlink(but, provisoire, erreur);
    if (!erreur)
        fs::rename(provisoire, chemin, erreur);
    if (erreur) {
        fs::remove(provisoire, erreur);
        echec(QStringLiteral("Impossible de créer le lien %1").arg(lien));
    }
}

// A link left by an earlier start from another path goes; failing to remove it harms nothing.
void delier(const QString &lien)
{
    std::error_code erreur;
    if (fs::is_symlink(cheminNatif(lien), erreur))
        fs::remove(cheminNatif(lien), erreur);
    QDir().rmdir(QFileInfo(lien).absolutePath());  // only when empty
}

// A cache the desktop reads in place of our files needs its tool when our file changed or is
// newer than the cache (a failed or interrupted earlier run).
bool cachePerime(const QString &dossier, const QString &cache, const QString &source, bool change)
{
    const QFileInfo infoCache(dossier + QLatin1Char('/') + cache);
    return change || !infoCache.exists() || infoCache.lastModified() < QFileInfo(source).lastModified();
}

// Starts a tool that rebuilds a cache. It runs on its own, detached, and nothing is done with
// its answer. A missing tool is skipped; a failing one is not reported: the user could do
// nothing about it, our files are in place, and the next start tries again since the cache
// stays older than them.
void lancerOutil(const QString &outil, const QString &dossier)
{
    const QString programme = QStandardPaths::findExecutable(outil);
    if (programme.isEmpty())
        return;
    QProcess processus;
    processus.setProgram(programme);
    processus.setArguments({dossier});
    processus.setStandardInputFile(QProcess::nullDevice());
    processus.setStandardOutputFile(QProcess::nullDevice());
    processus.setStandardErrorFile(QProcess::nullDevice());
    processus.startDetached();
}

// The program that a desktop entry's Exec starts: its first word, unquoted and unescaped
// (the reverse of ArgumentExec), looked up on PATH when it is a bare name.
QString programmeExec(const QString &exec)
{
    QString valeur;  // the key file's own escapes undone
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar c = exec[++i];
            valeur += c == QLatin1Char('s') ? QChar(QLatin1Char(' ')) : c;
        } else {
            valeur += exec[i];
        }
    }
    QString programme;
    if (valeur.startsWith(QLatin1Char('"'))) {
        for (qsizetype i = 1; i < valeur.size() && valeur[i] != QLatin1Char('"'); ++i) {
            if (valeur[i] == QLatin1Char('\\') && i + 1 < valeur.size())
                ++i;
            programme += valeur[i];
        }
    } else {
        programme = valeur.section(QLatin1Char(' '), 0, 0);
    }
    return programme.contains(QLatin1Char('/')) ? programme : QStandardPaths::findExecutable(programme);
}

// The keys of the group of the first file of that path under the system's data folders (the
// user's own excluded), as they stand in it; empty when there is none.
QMap<QString, QString> clesSysteme(const QString &relatif, QLatin1String groupe)
{
    QStringList dossiers = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    dossiers.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const QString &dossier : dossiers) {
        QFile fichier(dossier + QLatin1Char('/') + relatif);
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        QMap<QString, QString> cles;
        bool dans = false;
        for (const QByteArray &octets : fichier.readAll().split('\n')) {
            const QString ligne = QString::fromUtf8(octets).trimmed();
            const qsizetype egal = ligne.indexOf(QLatin1Char('='));
            if (ligne.startsWith(QLatin1Char('[')))
                dans = ligne == QLatin1Char('[') + groupe + QLatin1Char(']');
            else if (dans && egal > 0)
                cles.insert(ligne.left(egal), ligne.mid(egal + 1));
        }
        return cles;
    }
    return {};
}

// The entry lists the identity's type and its Exec starts this very file.
bool lanceCeProgramme(const QMap<QString, QString> &cles, const TIdentite &identite, const QString &programme)
{
    const QString cible = QFileInfo(programmeExec(cles.value(QStringLiteral("Exec")))).canonicalFilePath();
    return cles.value(QStringLiteral("MimeType")).split(QLatin1Char(';')).contains(identite.TypeMime) &&
        !cible.isEmpty() && cible == QFileInfo(programme).canonicalFilePath();
}

// True when the system's data folders already open the identity's documents with this very
// program file and draw their thumbnails with the thumbnailer beside it, as once the package
// is installed: the first launcher <Id>.desktop and the first thumbnailer <Id>.thumbnailer
// found there list the type and start these files, and the type owns the pattern.
bool associationSystemeVers(const TIdentite &identite, const QString &programme, const QString &vignetteur)
{
    const QString id = identite.Id;
    return lanceCeProgramme(clesSysteme(QStringLiteral("applications/") + id + QStringLiteral(".desktop"),
                                        QLatin1String("Desktop Entry")),
                            identite, programme) &&
        lanceCeProgramme(clesSysteme(QStringLiteral("thumbnailers/") + id + QStringLiteral(".thumbnailer"),
                                     QLatin1String("Thumbnailer Entry")),
                         identite, vignetteur) &&
        QMimeDatabase().mimeTypeForFile(nomSelonMotif(identite), QMimeDatabase::MatchExtension).name() ==
        identite.TypeMime;
}

}  // namespace

TAssociationFreedesktop::TAssociationFreedesktop(TIdentite identite) : identite_(std::move(identite)) {}

QString TAssociationFreedesktop::IdOuverture() const { return identite_.Id + QStringLiteral(".Ouvrir"); }

void TAssociationFreedesktop::Associer(const QString &executable)
{
    const QString lieu = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (lieu.isEmpty())
        echec(QStringLiteral("Aucun dossier de données"));
    const QString donnees = QDir(lieu).absolutePath();
    const QString programme = QFileInfo(executable).absoluteFilePath();
    const QString lien = donnees + QLatin1Char('/') + identite_.Id + QLatin1Char('/') + identite_.NomLien;
    // The thumbnailer beside the program, reached like it.
    const QString vignetteur = QFileInfo(programme).absolutePath() + QLatin1Char('/') + identite_.Vignetteur;
    const QString lienVignetteur = QFileInfo(lien).absolutePath() + QLatin1Char('/') + identite_.Vignetteur;
    const bool parLien = !LancableDepuisEntree(programme);
    if (parLien && !LancableDepuisEntree(lien))
        echec(QStringLiteral("Impossible de lancer %1 depuis le bureau").arg(programme));

    const QString paquet = donnees + QStringLiteral("/mime/packages/") + identite_.Id + QStringLiteral(".xml");
    const QString entree = donnees + QStringLiteral("/applications/") + IdOuverture() + QStringLiteral(".desktop");
    const QString vignettes =
        donnees + QStringLiteral("/thumbnailers/") + identite_.Id + QStringLiteral(".thumbnailer");
    // Installed by the package manager for this program, the type needs nothing in the user's
    // home, unless an earlier start of another copy left a registration there: that one is
    // brought back to this program as usual.
    if (!QFileInfo::exists(paquet) && !QFileInfo::exists(entree) && !QFileInfo::exists(vignettes) &&
        associationSystemeVers(identite_, programme, vignetteur))
        return;
    const bool mimeChange = ecrireSiChange(paquet, paquetMime(identite_, motifLibre(identite_)));
    ecrireIcones(identite_.DossierIcones, donnees);
    if (parLien) {
        lier(lien, programme);
        lier(lienVignetteur, vignetteur);
    } else {
        delier(lienVignetteur);
        delier(lien);
    }
    const bool entreeChange = ecrireSiChange(entree, entreeBureau(identite_, parLien ? lien : programme));
    ecrireSiChange(vignettes, entreeVignettes(identite_, parLien ? lienVignetteur : vignetteur));

    const QString mime = donnees + QStringLiteral("/mime");
    const QString applications = donnees + QStringLiteral("/applications");
    if (cachePerime(mime, QStringLiteral("mime.cache"), paquet, mimeChange))
        outils_.emplace_back(QStringLiteral("update-mime-database"), mime);
    if (cachePerime(applications, QStringLiteral("mimeinfo.cache"), entree, entreeChange))
        outils_.emplace_back(QStringLiteral("update-desktop-database"), applications);
}

void TAssociationFreedesktop::ActualiserCaches()
{
    for (const auto &[outil, dossier] : std::exchange(outils_, {}))
        lancerOutil(outil, dossier);
}

std::unique_ptr<TAssociation> AssociationDuSysteme(const TIdentite &identite)
{
    return std::make_unique<TAssociationFreedesktop>(identite);
}
