#include "desktop/association.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A cache refresh that takes longer than this is given up; the next start tries again.
constexpr int DelaiOutilMs = 10000;

[[noreturn]] void echec(const QString &texte)
{
    throw std::runtime_error(texte.toStdString());
}

fs::path cheminNatif(const QString &chemin)
{
    return fs::path(QFile::encodeName(chemin).toStdString());
}

void creerDossier(const QString &dossier)
{
    if (!QDir().mkpath(dossier))
        echec(QStringLiteral("Impossible de créer le dossier %1").arg(dossier));
}

// Writes contenu unless the file holds it already, so that an unchanged registration keeps
// its files and their dates; true when it wrote.
bool ecrireSiChange(const QString &chemin, const QByteArray &contenu)
{
    QFile actuel(chemin);
    if (actuel.size() == contenu.size() && actuel.open(QIODevice::ReadOnly) && actuel.readAll() == contenu)
        return false;
    actuel.close();
    creerDossier(QFileInfo(chemin).absolutePath());
    QSaveFile sortie(chemin);
    sortie.setDirectWriteFallback(false);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(contenu) != contenu.size() || !sortie.commit())
        echec(QStringLiteral("Impossible d'écrire dans %1").arg(chemin));
    return true;
}

// A desktop entry's Exec cannot carry '%' or '=' in a program's path, and we would rather not
// trust line breaks or other control characters to every reader of the file.
bool lancableDirectement(const QString &chemin)
{
    return std::none_of(chemin.begin(), chemin.end(), [](QChar c) {
        return c == QLatin1Char('%') || c == QLatin1Char('=') || c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

// The key file's own escaping; the only character that needs it here is the backslash, since
// no value starts with a blank and control characters never get this far.
QString echapperValeur(QString valeur)
{
    return valeur.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The path as one quoted argument of Exec: inside the quotes '"', '`', '$' and '\' take a
// backslash, and that whole text is then escaped as any value, so that "a\b" becomes
// "a\\\\b" in the file.
QString argumentExec(const QString &chemin)
{
    QString argument = QStringLiteral("\"");
    for (const QChar c : chemin) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            argument += QLatin1Char('\\');
        argument += c;
    }
    argument += QLatin1Char('"');
    return echapperValeur(argument);
}

// Another type already claiming the pattern keeps it: our earlier registration (per user or
// installed) does not count as another.
bool motifLibre(const TIdentite &identite)
{
    const QList<QMimeType> types =
        QMimeDatabase().mimeTypesForFileName(QStringLiteral("document") + identite.Motif.mid(1));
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
        .arg(echapperValeur(identite.Nom), argumentExec(programme), echapperValeur(programme), identite.Id,
             identite.TypeMime)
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

// Runs a tool that rebuilds a cache the desktop reads in place of our files, when our file
// changed or is newer than the cache (a failed or interrupted earlier run). A missing tool is
// skipped; a failing one is not reported: the user could do nothing about it, our files are in
// place, and the next start tries again since the cache stays older than them.
void actualiserCache(const QString &outil, const QString &dossier, const QString &cache, const QString &source,
                     bool change)
{
    const QFileInfo infoCache(dossier + QLatin1Char('/') + cache);
    if (!change && infoCache.exists() && infoCache.lastModified() >= QFileInfo(source).lastModified())
        return;
    const QString programme = QStandardPaths::findExecutable(outil);
    if (programme.isEmpty())
        return;
    QProcess processus;
    processus.setStandardOutputFile(QProcess::nullDevice());
    processus.setStandardErrorFile(QProcess::nullDevice());
    processus.start(programme, {dossier});
    if (!processus.waitForFinished(DelaiOutilMs)) {
        processus.kill();
        processus.waitForFinished();
    }
}

}  // namespace

TAssociationFreedesktop::TAssociationFreedesktop(TIdentite identite) : identite_(std::move(identite))
{
}

QString TAssociationFreedesktop::IdOuverture() const
{
    return identite_.Id + QStringLiteral(".Ouvrir");
}

void TAssociationFreedesktop::Associer(const QString &executable)
{
    const QString lieu = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (lieu.isEmpty())
        echec(QStringLiteral("Aucun dossier de données"));
    const QString donnees = QDir(lieu).absolutePath();
    const QString programme = QFileInfo(executable).absoluteFilePath();
    const QString lien = donnees + QLatin1Char('/') + identite_.Id + QLatin1Char('/') + identite_.NomLien;
    const bool parLien = !lancableDirectement(programme);
    if (parLien && !lancableDirectement(lien))
        echec(QStringLiteral("Impossible de lancer %1 depuis le bureau").arg(programme));

    const QString paquet = donnees + QStringLiteral("/mime/packages/") + identite_.Id + QStringLiteral(".xml");
    const bool mimeChange = ecrireSiChange(paquet, paquetMime(identite_, motifLibre(identite_)));
    ecrireIcones(identite_.DossierIcones, donnees);
    if (parLien)
        lier(lien, programme);
    else
        delier(lien);
    const QString entree = donnees + QStringLiteral("/applications/") + IdOuverture() + QStringLiteral(".desktop");
    const bool entreeChange = ecrireSiChange(entree, entreeBureau(identite_, parLien ? lien : programme));

    actualiserCache(QStringLiteral("update-mime-database"), donnees + QStringLiteral("/mime"),
                    QStringLiteral("mime.cache"), paquet, mimeChange);
    actualiserCache(QStringLiteral("update-desktop-database"), donnees + QStringLiteral("/applications"),
                    QStringLiteral("mimeinfo.cache"), entree, entreeChange);
}
