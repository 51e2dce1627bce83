#include "desktop/association_registre.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>
#include <string>
#include <utility>

#include <windows.h>

#include <shlobj.h>

namespace {

// The user's own classes, which Windows merges into HKEY_CLASSES_ROOT: the machine's are
// written only with administrator rights, which a player need not have.
const QString Classes = QStringLiteral("Software\\Classes\\");

// The shell extension key under which a type names its thumbnail handler (IThumbnailProvider's
// interface identifier).
const QString CleVignettes = QStringLiteral("{e357fccd-a995-4576-b01f-234630154e96}");

[[noreturn]] void echec(const QString &cle)
{
    throw std::runtime_error(
        QStringLiteral("Impossible d'écrire la clé HKEY_CURRENT_USER\\%1%2").arg(Classes, cle).toStdString());
}

// Closes a registry key whatever happens.
class Cle {
public:
    Cle() = default;
    Cle(const Cle &) = delete;
    Cle &operator=(const Cle &) = delete;
    ~Cle()
    {
        if (h_)
            ::RegCloseKey(h_);
    }
    HKEY *adresse() { return &h_; }
    HKEY get() const { return h_; }

private:
    HKEY h_ = nullptr;
};

// A key of the classes as Windows sees them: the user's and the machine's merged.
bool existe(const QString &nom)
{
    Cle cle;
    return ::RegOpenKeyExW(HKEY_CLASSES_ROOT, nom.toStdWString().c_str(), 0, KEY_READ, cle.adresse()) == ERROR_SUCCESS;
}

// The key's value of that name (nullptr: its default value), when it is a string.
std::wstring valeurTexte(HKEY cle, const wchar_t *nomValeur = nullptr)
{
    DWORD type = 0;
    DWORD taille = 0;
    if (::RegQueryValueExW(cle, nomValeur, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS || type != REG_SZ)
        return {};
    std::wstring texte(taille / sizeof(wchar_t) + 1, L'\0');
    taille = static_cast<DWORD>(texte.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(cle, nomValeur, nullptr, &type, reinterpret_cast<BYTE *>(texte.data()), &taille) !=
        ERROR_SUCCESS)
        return {};
    texte.resize(texte.find(L'\0') == std::wstring::npos ? texte.size() : texte.find(L'\0'));
    return texte;
}

// The default value of a key of the user's classes; empty without it.
QString lire(const QString &nom)
{
    Cle cle;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, (Classes + nom).toStdWString().c_str(), 0, KEY_QUERY_VALUE, cle.adresse()) !=
        ERROR_SUCCESS)
        return {};
    return QString::fromStdWString(valeurTexte(cle.get()));
}

// Creates the key when missing and sets its value of that name (nullptr: its default value);
// true when it changed anything.
bool ecrire(const QString &nom, const QString &valeur, const wchar_t *nomValeur = nullptr)
{
    Cle cle;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, (Classes + nom).toStdWString().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, cle.adresse(), nullptr) != ERROR_SUCCESS)
        echec(nom);
    const std::wstring texte = valeur.toStdWString();
    if (valeurTexte(cle.get(), nomValeur) == texte)
        return false;
    const auto taille = static_cast<DWORD>((texte.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(cle.get(), nomValeur, 0, REG_SZ, reinterpret_cast<const BYTE *>(texte.c_str()), taille) !=
        ERROR_SUCCESS)
        echec(nom);
    return true;
}

}  // namespace

TAssociationRegistre::TAssociationRegistre(TIdentite identite) : identite_(std::move(identite)) {}

void TAssociationRegistre::Associer(const QString &executable)
{
    const QString programme = QDir::toNativeSeparators(QFileInfo(executable).absoluteFilePath());
    const QString extension = identite_.Motif.mid(1);
    const QString &classe = identite_.Classe;
    bool change = false;
    if (!existe(extension))
        change = ecrire(extension, classe);
    change |= ecrire(classe, identite_.Description);
    change |= ecrire(classe + QStringLiteral("\\DefaultIcon"), programme + QStringLiteral(",0"));
    change |= ecrire(classe + QStringLiteral("\\shell\\open\\command"),
                     QStringLiteral("\"%1\" \"%2\"").arg(programme, QStringLiteral("%1")));
    // The thumbnailer beside the program, when it is there (a GRV.exe copied alone has none):
    // its class for this program's DLL, and the type's thumbnail handler while the extension
    // is this class's.
    const QString dll =
        QFileInfo(QFileInfo(executable).absoluteDir().filePath(identite_.Vignetteur + QStringLiteral(".dll")))
            .absoluteFilePath();
    if (QFileInfo(dll).isFile()) {
        const QString serveur = QStringLiteral("CLSID\\") + identite_.ClasseVignette;
        change |= ecrire(serveur + QStringLiteral("\\InprocServer32"), QDir::toNativeSeparators(dll));
        change |= ecrire(serveur + QStringLiteral("\\InprocServer32"), QStringLiteral("Apartment"), L"ThreadingModel");
        if (lire(extension) == classe)
            change |= ecrire(extension + QStringLiteral("\\ShellEx\\") + CleVignettes, identite_.ClasseVignette);
    }
    change_ = change_ || change;
}

void TAssociationRegistre::ActualiserCaches()
{
    if (std::exchange(change_, false))
        ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

std::unique_ptr<TAssociation> AssociationDuSysteme(const TIdentite &identite)
{
    return std::make_unique<TAssociationRegistre>(identite);
}
