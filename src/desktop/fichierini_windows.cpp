#include "desktop/fichierini.h"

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

QString CheminParametres(const QString &programme, const QString &nom, const QString &dossier)
{
    const QFileInfo fichierProgramme(programme);
    const QString aCote = fichierProgramme.absoluteDir().filePath(nom);
    if (QFileInfo::exists(aCote) || prendUnFichier(fichierProgramme.absolutePath()))
        return aCote;
    const QString utilisateur = donneesApplications() + QLatin1Char('/') + dossier;
    QDir().mkpath(utilisateur);
    return utilisateur + QLatin1Char('/') + nom;
}
