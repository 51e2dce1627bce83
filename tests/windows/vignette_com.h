// The saved games' thumbnailer reached as Windows' file manager reaches it, for its test and
// its benchmark: the type registered as the game's start registers it, the class read from
// the type's thumbnail handler key, made by COM from the registry and initialised with a
// stream of the file's bytes.
#ifndef GRV_TESTS_WINDOWS_VIGNETTE_COM_H
#define GRV_TESTS_WINDOWS_VIGNETTE_COM_H

#include "desktop/association_registre.h"
#include "desktop/identite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <windows.h>

#include <propsys.h>
#include <shlwapi.h>
#include <thumbcache.h>

namespace vignette_com {

// Releases a COM interface whatever happens.
template <class T> class Ptr {
public:
    Ptr() = default;
    Ptr(const Ptr &) = delete;
    Ptr &operator=(const Ptr &) = delete;
    ~Ptr()
    {
        if (p_)
            p_->Release();
    }
    T **adresse() { return &p_; }
    void **vide() { return reinterpret_cast<void **>(&p_); }
    T *operator->() const { return p_; }
    T *get() const { return p_; }

private:
    T *p_ = nullptr;
};

inline bool SousWine() { return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// The user's keys of the registration.
inline QStringList ClesEcrites()
{
    return {QStringLiteral(".grv"), QStringLiteral("Grv"),
            QStringLiteral("CLSID\\") + IdentiteGorvane().ClasseVignette};
}

// Registers the type as the game does at its start, for that program file. Windows merges the
// user's classes into HKEY_CLASSES_ROOT, where COM reads a class; Wine 8 does not: there the
// keys written are copied into the machine's classes. False when a copy failed.
inline bool Inscrire(const QString &programme)
{
    TAssociationRegistre(IdentiteGorvane()).Associer(programme);
    if (!SousWine())
        return true;
    for (const QString &cle : ClesEcrites()) {
        HKEY machine = nullptr;
        const std::wstring nom = (QStringLiteral("Software\\Classes\\") + cle).toStdWString();
        if (::RegCreateKeyExW(HKEY_LOCAL_MACHINE, nom.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &machine,
                              nullptr) != ERROR_SUCCESS)
            return false;
        const LSTATUS copie = ::RegCopyTreeW(HKEY_CURRENT_USER, nom.c_str(), machine);
        ::RegCloseKey(machine);
        if (copie != ERROR_SUCCESS)
            return false;
    }
    return true;
}

// Removes what Inscrire wrote.
inline void Oublier()
{
    for (const QString &cle : ClesEcrites())
        for (HKEY racine : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
            ::RegDeleteTreeW(racine, (QStringLiteral("Software\\Classes\\") + cle).toStdWString().c_str());
}

// What one request gives: where it stopped, the calls' results and the bitmap, owned.
struct Reponse {
    QString Echec;  // the step before Initialize that failed, if one did
    HRESULT Initialisation = E_FAIL;
    HRESULT Vignette = E_FAIL;
    HBITMAP Bitmap = nullptr;
    WTS_ALPHATYPE Alpha = WTSAT_UNKNOWN;
    Reponse() = default;
    Reponse(const Reponse &) = delete;
    Reponse &operator=(const Reponse &) = delete;
    ~Reponse()
    {
        if (Bitmap)
            ::DeleteObject(Bitmap);
    }
};

// The thumbnail of these bytes at this size, through the class the type names; COM initialised
// on the calling thread.
inline void Demander(const QByteArray &octets, UINT taille, Reponse &reponse)
{
    wchar_t nom[64] = {};
    DWORD longueur = sizeof(nom);
    CLSID classe{};
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Classes\\.grv\\ShellEx\\{e357fccd-a995-4576-b01f-234630154e96}",
                       nullptr, RRF_RT_REG_SZ, nullptr, nom, &longueur) != ERROR_SUCCESS ||
        ::CLSIDFromString(nom, &classe) != NOERROR) {
        reponse.Echec = QStringLiteral("no thumbnail handler class for .grv");
        return;
    }
    Ptr<IInitializeWithStream> initialisation;
    Ptr<IThumbnailProvider> fournisseur;
    Ptr<IStream> flux;
    *flux.adresse() =
        ::SHCreateMemStream(reinterpret_cast<const BYTE *>(octets.constData()), static_cast<UINT>(octets.size()));
    const HRESULT cree = ::CoCreateInstance(classe, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IInitializeWithStream),
                                            initialisation.vide());
    if (FAILED(cree) || !flux.get() ||
        FAILED(initialisation->QueryInterface(__uuidof(IThumbnailProvider), fournisseur.vide()))) {
        reponse.Echec = QStringLiteral("CoCreateInstance %1 gave 0x%2")
                            .arg(QString::fromWCharArray(nom))
                            .arg(static_cast<unsigned long>(cree), 8, 16, QLatin1Char('0'));
        return;
    }
    reponse.Initialisation = initialisation->Initialize(flux.get(), STGM_READ);
    reponse.Vignette = fournisseur->GetThumbnail(taille, &reponse.Bitmap, &reponse.Alpha);
}

}  // namespace vignette_com

#endif
