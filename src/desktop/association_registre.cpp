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

// The key's default value, when it is a string.
std::wstring valeurParDefaut(HKEY cle)
{
    DWORD type = 0;
    DWORD taille = 0;
    if (::RegQueryValueExW(cle, nullptr, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS || type != REG_SZ)
        return {};
    std::wstring texte(taille / sizeof(wchar_t) + 1, L'\0');
    taille = static_cast<DWORD>(texte.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(cle, nullptr, nullptr, &type, reinterpret_cast<BYTE *>(texte.data()), &taille) !=
        ERROR_SUCCESS)
        return {};
    texte.resize(texte.find(L'\0') == std::wstring::npos ? texte.size() : texte.find(L'\0'));
    return texte;
}

// Creates the key when missing and sets its default value; true when it changed anything.
bool ecrire(const QString &nom, const QString &valeur)
{
    Cle cle;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, (Classes + nom).toStdWString().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, cle.adresse(), nullptr) != ERROR_SUCCESS)
        echec(nom);
    const std::wstring texte = valeur.toStdWString();
    if (valeurParDefaut(cle.get()) == texte)
        return false;
    const auto taille = static_cast<DWORD>((texte.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(cle.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(texte.c_str()), taille) !=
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
