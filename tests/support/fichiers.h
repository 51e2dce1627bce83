// Files in tests: their bytes, their mode bits, and an ordinary user's rights over them.
#ifndef GRV_TESTS_FICHIERS_H
#define GRV_TESTS_FICHIERS_H

#include "droits.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// The file's bytes, or "<illisible>" when it cannot be read.
inline QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

// Replaces the file's content; false when it could not.
[[nodiscard]] inline bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

[[nodiscard]] inline bool changerMode(const QString &chemin, mode_t mode)
{
    return ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
}

// As root, hands a file or folder to nobody; otherwise does nothing.
[[nodiscard]] inline bool donnerAPersonne(const QString &chemin)
{
    return ::geteuid() != 0 || ::chown(QFile::encodeName(chemin).constData(), Personne, Personne) == 0;
}

#endif
