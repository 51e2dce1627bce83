#include "complements/nomsfichiers.h"

#include <QDir>

#include <memory>

#include <windows.h>

#include <shellapi.h>

QByteArray NomNatif(const QString &nom) { return nom.toUtf8(); }

// With Windows' backslashes, as every program there shows a path; the system takes either.
QString NomLisible(const QByteArray &nom) { return QDir::toNativeSeparators(QString::fromUtf8(nom)); }

bool EstFichier(const QByteArray &nom)
{
    // Attributes follow a link to its target; a folder or a missing file is no file.
    const DWORD attributs = ::GetFileAttributesW(NomLisible(nom).toStdWString().c_str());
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

QByteArrayList ArgumentsNatifs(int argc, const char *const *argv)
{
    int n = 0;
    const std::unique_ptr<LPWSTR, decltype(&::LocalFree)> larges(::CommandLineToArgvW(::GetCommandLineW(), &n),
                                                                 ::LocalFree);
    QByteArrayList arguments;
    // Split otherwise than argv (another caller's argv, a rule the two readings differ on):
    // argv as it came.
    if (!larges || n != argc) {
        for (int i = 0; i < argc; ++i)
            arguments << QByteArray(argv[i]);
        return arguments;
    }
    for (int i = 0; i < n; ++i)
        arguments << NomNatif(QString::fromWCharArray(larges.get()[i]));
    return arguments;
}
