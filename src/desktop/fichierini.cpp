#include "desktop/fichierini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

using Vue = std::string_view;
constexpr std::size_t Aucun = Vue::npos;
// How a file with no line yet ends its lines: as the system's own text files do.
#ifdef Q_OS_WIN
constexpr char FinDeLigne[] = "\r\n";
#else
constexpr char FinDeLigne[] = "\n";
#endif

Vue vue(const QByteArray &octets) { return Vue(octets.constData(), static_cast<std::size_t>(octets.size())); }

// '\n' is not among them: it always ends the line.
bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

Vue sansBlancs(Vue v)
{
    while (!v.empty() && blanc(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && blanc(v.back()))
        v.remove_suffix(1);
    return v;
}

// Only ASCII letters fold: the bytes of other characters must match exactly.
bool memeNom(Vue a, Vue b)
{
    const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return minuscule(x) == minuscule(y); });
}

// Where a key's value is in the file, or where the key would go.
struct Place {
    bool section = false;        // the section is there
    std::size_t insertion = 0;   // start of the line after its header or its last key line
    std::size_t valeur = Aucun;  // start of the key's value, Aucun when the key is missing
    std::size_t finLigne = 0;    // end of the key's line, its line ending left out
};

Place chercher(Vue texte, Vue section, Vue cle)
{
    Place p;
    bool dedans = false;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t saut = texte.find('\n', debut);
        const std::size_t suivante = saut == Aucun ? texte.size() : saut + 1;
        std::size_t fin = saut == Aucun ? texte.size() : saut;
        if (saut != Aucun && fin > debut && texte[fin - 1] == '\r')
            --fin;  // the '\r' of a CRLF belongs to the line ending, which a write keeps
        const Vue ligne = sansBlancs(texte.substr(debut, fin - debut));
        debut = suivante;
        if (ligne.empty() || ligne.front() == ';' || ligne.front() == '#')
            continue;
        if (ligne.front() == '[') {
            if (dedans)
                break;  // a later section of the same name is never looked at
            Vue nom = ligne.substr(1);
            nom = nom.substr(0, nom.find(']'));
            dedans = memeNom(sansBlancs(nom), section);
            if (dedans) {
                p.section = true;
                p.insertion = suivante;
            }
            continue;
        }
        const std::size_t egal = ligne.find('=');
        if (!dedans || egal == Aucun)
            continue;
        p.insertion = suivante;
        if (memeNom(sansBlancs(ligne.substr(0, egal)), cle)) {
            const std::size_t apresEgal = static_cast<std::size_t>(ligne.data() - texte.data()) + egal + 1;
            std::size_t v = apresEgal;
            while (v < fin && blanc(texte[v]))
                ++v;
            p.valeur = v < fin ? v : apresEgal;  // an empty value gets no blanks before the new one
            p.finLigne = fin;
            return p;
        }
    }
    return p;
}

template <typename T> std::optional<T> nombre(Vue texte, int base)
{
    T n{};
    const char *fin = texte.data() + texte.size();
    const auto [arret, erreur] = std::from_chars(texte.data(), fin, n, base);
    if (erreur != std::errc{} || arret != fin)
        return std::nullopt;
    return n;
}

}  // namespace

std::optional<QByteArray> ini::valeur(const QByteArray &contenu, const QByteArray &section, const QByteArray &cle)
{
    const Vue texte = vue(contenu);
    const Place p = chercher(texte, vue(section), vue(cle));
    if (p.valeur == Aucun)
        return std::nullopt;
    const Vue v = sansBlancs(texte.substr(p.valeur, p.finLigne - p.valeur));
    return QByteArray(v.data(), static_cast<qsizetype>(v.size()));
}

QByteArray ini::avecValeur(const QByteArray &contenu, const QByteArray &section, const QByteArray &cle,
                           const QByteArray &valeur)
{
    const Place p = chercher(vue(contenu), vue(section), vue(cle));
    QByteArray resultat = contenu;
    if (p.valeur != Aucun)
        return resultat.replace(static_cast<qsizetype>(p.valeur), static_cast<qsizetype>(p.finLigne - p.valeur),
                                valeur);
    const qsizetype saut = contenu.indexOf('\n');
    const QByteArray fin = saut < 0 ? FinDeLigne : saut > 0 && contenu[saut - 1] == '\r' ? "\r\n" : "\n";
    QByteArray ajout = cle + '=' + valeur + fin;
    if (!p.section)
        ajout.prepend('[' + section + ']' + fin);
    const qsizetype ou = p.section ? static_cast<qsizetype>(p.insertion) : contenu.size();
    if (ou > 0 && contenu[ou - 1] != '\n')
        ajout.prepend(fin);  // the line before ended the file without a line ending
    return resultat.insert(ou, ajout);
}

std::optional<int32_t> ini::entier(const QByteArray &texte)
{
    Vue t = vue(texte);
    if (t.starts_with('$') || t.starts_with("0x") || t.starts_with("0X")) {
        t.remove_prefix(t.front() == '$' ? 1 : 2);
        if (t.size() > 8)
            return std::nullopt;  // even leading zeros: no more than 32 bits' worth of digits
        if (const auto n = nombre<uint32_t>(t, 16))
            return static_cast<int32_t>(*n);
        return std::nullopt;
    }
    if (t.starts_with('+') && !t.substr(1).starts_with('-'))
        t.remove_prefix(1);  // from_chars knows only the minus sign
    return nombre<int32_t>(t, 10);
}

TFichierIni::TFichierIni(QString chemin) : chemin_(std::move(chemin)) {}

const QString &TFichierIni::Chemin() const { return chemin_; }

int32_t TFichierIni::LireEntier(const QString &section, const QString &cle, int32_t defaut) const
{
    QFile fichier(chemin_);
    if (!fichier.open(QIODevice::ReadOnly))
        return defaut;
    const auto texte = ini::valeur(fichier.readAll(), section.toUtf8(), cle.toUtf8());
    return (texte ? ini::entier(*texte) : std::nullopt).value_or(defaut);
}

void TFichierIni::EcrireEntier(const QString &section, const QString &cle, int32_t valeur)
{
    const auto echec = [this] {
        throw std::runtime_error(
            (QStringLiteral("Impossible d'écrire dans ") + QDir::toNativeSeparators(chemin_)).toStdString());
    };
    // A file we cannot read is never replaced: the keys in it would be lost.
    QByteArray contenu;
    QFile ancien(chemin_);
    if (ancien.exists()) {
        if (!ancien.open(QIODevice::ReadOnly))
            echec();
        contenu = ancien.readAll();
        if (ancien.error() != QFileDevice::NoError)
            echec();
        // Closed before the new file takes its name: Windows replaces no file held open.
        ancien.close();
    }
    const QByteArray nouveau = ini::avecValeur(contenu, section.toUtf8(), cle.toUtf8(), QByteArray::number(valeur));
    if (ancien.exists() && nouveau == contenu) {
        // The file already says so: spare the disk a rewrite, but a file that could not
        // take the write still reports it, as the write itself would.
        if (!QFileInfo(chemin_).isWritable())
            echec();
        return;
    }
    // Replaced atomically through a file beside it; in a folder that takes no new file
    // (a shared install whose administrator handed the file to the user), written in place.
    QSaveFile sortie(chemin_);
    sortie.setDirectWriteFallback(true);
    if (!sortie.open(QIODevice::WriteOnly) || sortie.write(nouveau) != nouveau.size() || !sortie.commit())
        echec();
}
