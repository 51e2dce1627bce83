// The saved games' thumbnailer as Windows' file manager reaches it: registered as the game's
// start registers it, the class read from the type's thumbnail handler key and made by COM
// from the registry, initialised with a stream of the file; its bitmap compared pixel for
// pixel with the Linux thumbnailer's PNG of the same game, in the same colours (vignette.sh
// lays both out, each with one GRV.ini beside it).
#include "desktop/association_registre.h"
#include "desktop/programme.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <windows.h>

#include <propsys.h>
#include <shlwapi.h>
#include <thumbcache.h>

namespace {

// What vignette.sh hands over: the installed GRV.exe, the saved games, the Linux PNGs.
QString environnement(const char *nom)
{
    return QDir::fromNativeSeparators(qEnvironmentVariable(nom));
}

const QString CleVignettes = QStringLiteral("{e357fccd-a995-4576-b01f-234630154e96}");

// Releases a COM interface whatever happens.
template <class T>
class Ptr {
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

// The default value of a key; empty without it.
QString lire(HKEY racine, const QString &nom)
{
    wchar_t texte[512] = {};
    DWORD taille = sizeof(texte);
    if (::RegGetValueW(racine, nom.toStdWString().c_str(), nullptr, RRF_RT_REG_SZ, nullptr, texte, &taille) !=
        ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(texte);
}

bool sousWine()
{
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The user's keys of the registration, as the shell's registry view shows them.
const QStringList ClesEcrites = {QStringLiteral(".grv"), QStringLiteral("Grv"),
                                 QStringLiteral("CLSID\\") + IdentiteGorvane().ClasseVignette};

// What one request gives: the calls' results and the bitmap, owned.
struct Reponse {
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

class VignetteWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // As the installed game registers itself at its start.
        TAssociationRegistre(IdentiteGorvane()).Associer(environnement("GRV_VIGNETTE_JEU"));
        // Windows merges the user's classes into HKEY_CLASSES_ROOT, where COM reads a class;
        // Wine 8 does not: the keys written are copied into the machine's classes.
        if (sousWine())
            for (const QString &cle : ClesEcrites) {
                HKEY machine = nullptr;
                const std::wstring nom = (QStringLiteral("Software\\Classes\\") + cle).toStdWString();
                ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, nom.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                            &machine, nullptr),
                          ERROR_SUCCESS);
                EXPECT_EQ(::RegCopyTreeW(HKEY_CURRENT_USER, nom.c_str(), machine), ERROR_SUCCESS) << cle.toStdString();
                ::RegCloseKey(machine);
            }
    }
    static void TearDownTestSuite()
    {
        for (const QString &cle : ClesEcrites)
            for (HKEY racine : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
                ::RegDeleteTreeW(racine, (QStringLiteral("Software\\Classes\\") + cle).toStdWString().c_str());
        ::CoUninitialize();
    }

    // The thumbnail of these bytes at this size, through the class the type names.
    static void demander(const QByteArray &octets, UINT taille, Reponse &reponse)
    {
        CLSID classe{};
        const QString nom = lire(HKEY_CURRENT_USER, QStringLiteral("Software\\Classes\\.grv\\ShellEx\\") + CleVignettes);
        ASSERT_EQ(::CLSIDFromString(nom.toStdWString().c_str(), &classe), NOERROR) << nom.toStdString();
        Ptr<IInitializeWithStream> initialisation;
        ASSERT_EQ(::CoCreateInstance(classe, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IInitializeWithStream),
                                     initialisation.vide()),
                  S_OK);
        Ptr<IStream> flux;
        *flux.adresse() =
            ::SHCreateMemStream(reinterpret_cast<const BYTE *>(octets.constData()), static_cast<UINT>(octets.size()));
        ASSERT_NE(flux.get(), nullptr);
        reponse.Initialisation = initialisation->Initialize(flux.get(), STGM_READ);
        Ptr<IThumbnailProvider> fournisseur;
        ASSERT_EQ(initialisation->QueryInterface(__uuidof(IThumbnailProvider), fournisseur.vide()), S_OK);
        reponse.Vignette = fournisseur->GetThumbnail(taille, &reponse.Bitmap, &reponse.Alpha);
    }
};

QByteArray partie(const QString &nom)
{
    QFile fichier(environnement("GRV_VIGNETTE_PARTIES") + QLatin1Char('/') + nom);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<illisible>");
}

// The bitmap as Windows reads it back, top row first, in QImage's ARGB32 (B, G, R, A in memory,
// as in a 32-bit DIB); null unless it is a 32-bit DIB section. (GetObject gives a DIB
// section's height without its sign: its rows' order is Windows' to read.)
QImage pixels(HBITMAP bitmap)
{
    DIBSECTION section{};
    if (::GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBitsPixel != 32)
        return {};
    QImage image(section.dsBm.bmWidth, section.dsBm.bmHeight, QImage::Format_ARGB32);
    // Windows describes the bitmap, then is asked for its rows top row first, as 32-bit BGRA.
    BITMAPINFO haut{};
    haut.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    const HDC dc = ::GetDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, 0, nullptr, &haut, DIB_RGB_COLORS);
    haut.bmiHeader.biHeight = -image.height();
    haut.bmiHeader.biCompression = BI_RGB;
    const int lignes = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(image.height()), image.bits(), &haut, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, dc);
    return lignes == image.height() ? image : QImage();
}

// Served from the DLL the registry names, in the installed game's folder, beside GRV.exe.
TEST_F(VignetteWindows, classOfTheTypeIsTheDllBesideTheInstalledGame)
{
    Reponse reponse;
    ASSERT_NO_FATAL_FAILURE(demander(partie(QStringLiteral("gagnee.grv")), 256, reponse));
    const HMODULE dll = ::GetModuleHandleW(L"gorvane-vignette.dll");
    ASSERT_NE(dll, nullptr);
    wchar_t chemin[MAX_PATH] = {};
    ::GetModuleFileNameW(dll, chemin, MAX_PATH);
    EXPECT_EQ(QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(chemin))).absolutePath().toLower(),
              QFileInfo(environnement("GRV_VIGNETTE_JEU")).absolutePath().toLower());
}

// The won game at the shell's usual size and at an odd one, and a longer file the game opens
// (it reads 1822 bytes): the Linux thumbnailer's very pixels, alpha straight. Both paint
// with Qt's raster engine of the same version, so no pixel may differ.
TEST_F(VignetteWindows, wonGameIsTheLinuxThumbnailersImage)
{
    const QByteArray gagnee = partie(QStringLiteral("gagnee.grv"));
    const struct {
        QByteArray octets;
        UINT taille;
        const char *png;
    } cas[] = {
        {gagnee, 256, "gagnee-256.png"},
        {gagnee, 97, "gagnee-97.png"},
        {gagnee + QByteArray(100, '\x7f'), 256, "gagnee-256.png"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.png << " from " << c.octets.size() << " bytes");
        Reponse reponse;
        ASSERT_NO_FATAL_FAILURE(demander(c.octets, c.taille, reponse));
        EXPECT_EQ(reponse.Initialisation, S_OK);
        ASSERT_EQ(reponse.Vignette, S_OK);
        EXPECT_EQ(reponse.Alpha, WTSAT_ARGB);
        const QImage windows = pixels(reponse.Bitmap);
        const QImage linux = QImage(environnement("GRV_VIGNETTE_ATTENDUES") + QLatin1Char('/') + QLatin1String(c.png))
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(linux.isNull());
        ASSERT_EQ(windows.size(), linux.size());
        int differents = 0;
        QPoint premier;
        for (int y = 0; y < linux.height(); ++y)
            for (int x = 0; x < linux.width(); ++x)
                if (windows.pixel(x, y) != linux.pixel(x, y) && differents++ == 0)
                    premier = QPoint(x, y);
        EXPECT_EQ(differents, 0) << "first at (" << premier.x() << ", " << premier.y() << "): " << std::hex
                                 << windows.pixel(premier) << " against " << linux.pixel(premier);
    }
}

// What the game refuses to open gets a failure and no bitmap.
TEST_F(VignetteWindows, refusedFileGivesAFailureAndNoBitmap)
{
    const std::pair<const char *, QByteArray> cas[] = {
        {"empty stream", QByteArray()},
        {"courte.grv", partie(QStringLiteral("courte.grv"))},
        {"case-hors-table.grv", partie(QStringLiteral("case-hors-table.grv"))},
        {"coup-hors-table.grv", partie(QStringLiteral("coup-hors-table.grv"))},
    };
    for (const auto &[nom, octets] : cas) {
        SCOPED_TRACE(nom);
        Reponse reponse;
        ASSERT_NO_FATAL_FAILURE(demander(octets, 256, reponse));
        EXPECT_TRUE(FAILED(reponse.Initialisation)) << std::hex << reponse.Initialisation;
        EXPECT_TRUE(FAILED(reponse.Vignette)) << std::hex << reponse.Vignette;
        EXPECT_EQ(reponse.Bitmap, nullptr);
    }
}

}  // namespace
