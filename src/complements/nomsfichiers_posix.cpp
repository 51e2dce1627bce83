/*
 * Converts names between QString and bytes with QFile's encoding; arguments skip that step, so
 * undecodable ones survive.
 */
#include "complements/nomsfichiers.h"

#include <QFile>

#include <sys/stat.h>

QByteArray NomNatif(const QString &nom) { return QFile::encodeName(nom); }

QString NomLisible(const QByteArray &nom) { return QFile::decodeName(nom); }

bool EstFichier(const QByteArray &nom)
{
    struct stat etat {};
    // stat follows links, so a dangling one gives false, as does an empty name.
    return ::stat(nom.constData(), &etat) == 0 && S_ISREG(etat.st_mode);
}

QByteArrayList ArgumentsNatifs(int argc, const char *const *argv)
{
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}
