// The saved games' thumbnailer as Windows' file manager reaches it: registered as the game's
// start registers it, the class read from the type's thumbnail handler key and made by COM
// from the registry, initialised with a stream of the file; its bitmap compared pixel for
// pixel with the Linux thumbnailer's PNG of the same game, in the same colours (vignette.sh
// lays both out, each with one GRV.ini beside it).
#include "vignette_com.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <utility>

#include <windows.h>

namespace {

// What vignette.sh hands over: the installed GRV.exe, the saved games, the Linux PNGs.
QString environnement(const char *nom) { return QDir::fromNativeSeparators(qEnvironmentVariable(nom)); }

using namespace vignette_com;

class VignetteWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // As the installed game registers itself at its start.
        ASSERT_TRUE(Inscrire(environnement("GRV_VIGNETTE_JEU")));
    }
    static void TearDownTestSuite()
    {
        Oublier();
        ::CoUninitialize();
    }

    static void demander(const QByteArray &octets, UINT taille, Reponse &reponse)
    {
        Demander(octets, taille, reponse);
        ASSERT_TRUE(reponse.Echec.isEmpty()) << reponse.Echec.toStdString();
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
    const int lignes =
        ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(image.height()), image.bits(), &haut, DIB_RGB_COLORS);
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
