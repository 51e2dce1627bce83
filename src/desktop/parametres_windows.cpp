// Where the settings file lies on Windows.
#include "desktop/parametres.h"

#include "desktop/identite.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

#include <windows.h>

#include <shlobj.h>

namespace {

// Whether this user may make a file in the folder, by making one, gone once closed: the
// folder's read-only attribute says nothing of its rights ("Program Files").
bool prendUnFichier(const QString &dossier)
{
    const std::wstring essai =
        QDir::toNativeSeparators(dossier + QStringLiteral("/.grv-essai-%1").arg(::GetCurrentProcessId()))
            .toStdWString();
    const HANDLE h = ::CreateFileW(essai.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(h);
    return true;
}

// The user's application data folder, which follows them from machine to machine.
QString donneesApplications()
{
    PWSTR chemin = nullptr;
    const HRESULT resultat = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &chemin);
    const std::unique_ptr<wchar_t, decltype(&::CoTaskMemFree)> libere(chemin, ::CoTaskMemFree);
    return SUCCEEDED(resultat) ? QDir::fromNativeSeparators(QString::fromWCharArray(chemin)) : QString();
}

}  // namespace

QString CheminParametres(const QString &nom, const QString &dossierProgramme)
{
    // Beside GRV.exe, where a portable copy keeps it; in the user's application data folder
    // when that folder takes no file ("Program Files" for a user without administrator rights).
    const QString aCote = QDir(dossierProgramme).filePath(nom);
    if (QFileInfo::exists(aCote) || prendUnFichier(dossierProgramme))
        return aCote;
    return donneesApplications() + QLatin1Char('/') + IdentiteGorvane().DossierConfiguration + QLatin1Char('/') + nom;
}
