// gorvane-vignette.dll: a saved game's thumbnail for Windows' file manager, an in-process COM
// server whose one class is a thumbnail provider initialised with a stream. The stream is read
// with the game's own reader and refused as the game refuses the file; the board is painted as
// the Linux thumbnailer paints it, in the colours of the settings file beside the DLL, which
// the game's start-up and the installer register beside GRV.exe.
//
// No QGuiApplication: QPainter on a QImage needs Qt's raster engine alone, and the board has no
// text, so no font or platform plugin is asked for. Qt is linked statically, as in GRV.exe: the
// DLL needs nothing beside it but Windows' own DLLs.
#include "desktop/fichierini.h"
#include "desktop/parametres.h"
#include "model/basegv.h"
#include "peinture/vignette.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <array>
#include <atomic>
#include <new>
#include <string>

#include <windows.h>

#include <propsys.h>
#include <thumbcache.h>

namespace {

// Objects and locks alive, for DllCanUnloadNow.
std::atomic<long> Vivants{0};

// The class the registration names (GRV_CLSID_VIGNETTE, from the build).
CLSID classeFournisseur()
{
    CLSID clsid{};
    ::IIDFromString(L"{" GRV_CLSID_VIGNETTE L"}", &clsid);
    return clsid;
}

// This DLL's folder, where GRV.exe and its settings file are.
QString dossierDll()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&classeFournisseur), &module);
    std::wstring chemin(32768, L'\0');  // the longest path Windows has
    const DWORD n = ::GetModuleFileNameW(module, chemin.data(), static_cast<DWORD>(chemin.size()));
    return QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(chemin.data(), static_cast<int>(n))))
        .absolutePath();
}

// A 32-bit top-down DIB section holding the image, its alpha straight as the shell reads it;
// null when Windows cannot make it.
HBITMAP versBitmap(const QImage &image)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width();
    info.bmiHeader.biHeight = -image.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    // A 32-bit DIB's pixel is B, G, R, A in memory: QRgb's 0xAARRGGBB on a little-endian machine.
    // Unpremultiplied pixel by pixel rather than by QImage's conversion, which may hand large
    // images to Qt's thread pool inside the host's process.
    auto *cible = static_cast<QRgb *>(bits);
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            *cible++ = qUnpremultiply(ligne[x]);
    }
    return bitmap;
}

class TFournisseurVignette final : public IThumbnailProvider, public IInitializeWithStream {
public:
    TFournisseurVignette() { ++Vivants; }
    TFournisseurVignette(const TFournisseurVignette &) = delete;
    TFournisseurVignette &operator=(const TFournisseurVignette &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **objet) override
    {
        if (!objet)
            return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IThumbnailProvider))
            *objet = static_cast<IThumbnailProvider *>(this);
        else if (iid == __uuidof(IInitializeWithStream))
            *objet = static_cast<IInitializeWithStream *>(this);
        else {
            *objet = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG reste = --references_;
        if (reste == 0)
            delete this;
        return reste;
    }

    // The saved game's bytes, as many as the game reads from a file: a longer stream is read
    // no further, as the game reads no further.
    HRESULT STDMETHODCALLTYPE Initialize(IStream *flux, DWORD) override
    {
        if (!flux)
            return E_POINTER;
        if (initialise_)
            return HRESULT_FROM_WIN32(ERROR_ALREADY_INITIALIZED);
        std::array<uint8_t, TailleFichierPartie> octets{};
        std::size_t lus = 0;
        while (lus < octets.size()) {
            ULONG n = 0;
            const HRESULT resultat = flux->Read(octets.data() + lus, static_cast<ULONG>(octets.size() - lus), &n);
            if (FAILED(resultat))
                return resultat;
            if (n == 0)
                break;
            lus += n;
        }
        initialise_ = true;
        lisible_ = partie_.DepuisOctets(octets.data(), lus);
        return lisible_ ? S_OK : HRESULT_FROM_WIN32(ERROR_BAD_FORMAT);
    }

    // The board in a cx x cx image at most (the largest a thumbnail is painted in, beyond).
    HRESULT STDMETHODCALLTYPE GetThumbnail(UINT cx, HBITMAP *bitmap, WTS_ALPHATYPE *alpha) override
    {
        if (!bitmap || !alpha)
            return E_POINTER;
        *bitmap = nullptr;
        if (!initialise_)
            return E_UNEXPECTED;
        if (!lisible_)
            return HRESULT_FROM_WIN32(ERROR_BAD_FORMAT);
        if (cx < TailleVignetteMin)
            return E_INVALIDARG;
        const int taille = cx > TailleVignetteMax ? TailleVignetteMax : static_cast<int>(cx);
        try {
            const TCouleurs couleurs =
                LireCouleurs(TFichierIni(CheminParametres(QStringLiteral("GRV.ini"), dossierDll())));
            *bitmap = versBitmap(PeindreVignette(partie_, taille, couleurs));
        } catch (const std::bad_alloc &) {
            return E_OUTOFMEMORY;
        } catch (...) {
            return E_FAIL;  // nothing may be thrown into the host's code
        }
        if (!*bitmap)
            return E_OUTOFMEMORY;
        *alpha = WTSAT_ARGB;
        return S_OK;
    }

private:
    ~TFournisseurVignette() { --Vivants; }

    std::atomic<ULONG> references_{1};
    bool initialise_ = false;
    bool lisible_ = false;
    TGorvane partie_;
};

class TFabrique final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **objet) override
    {
        if (!objet)
            return E_POINTER;
        if (iid != __uuidof(IUnknown) && iid != __uuidof(IClassFactory)) {
            *objet = nullptr;
            return E_NOINTERFACE;
        }
        *objet = static_cast<IClassFactory *>(this);
        return S_OK;
    }
    // One factory for the DLL's life: it counts nothing.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *exterieur, REFIID iid, void **objet) override
    {
        if (!objet)
            return E_POINTER;
        *objet = nullptr;
        if (exterieur)
            return CLASS_E_NOAGGREGATION;
        auto *fournisseur = new (std::nothrow) TFournisseurVignette;
        if (!fournisseur)
            return E_OUTOFMEMORY;
        const HRESULT resultat = fournisseur->QueryInterface(iid, objet);
        fournisseur->Release();
        return resultat;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL verrouiller) override
    {
        Vivants += verrouiller ? 1 : -1;
        return S_OK;
    }
};

TFabrique Fabrique;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void **objet)
{
    if (!objet)
        return E_POINTER;
    *objet = nullptr;
    if (clsid != classeFournisseur())
        return CLASS_E_CLASSNOTAVAILABLE;
    // Kept in the process once used: Qt, linked in statically, keeps threads of its own (the
    // one that watches a thread where a QObject was made, here the settings file's) and
    // global state that must not outlive the DLL's code.
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                         reinterpret_cast<LPCWSTR>(&DllGetClassObject), &module);
    return Fabrique.QueryInterface(iid, objet);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return Vivants == 0 ? S_OK : S_FALSE; }
