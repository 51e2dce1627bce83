// File names as the program carries them from the dialogs and the command line to the saved
// game: bytes that the system takes back exactly. On POSIX systems, the name's own bytes,
// which need not be text; on Windows, whose names are UTF-16, their UTF-8, since its ANSI
// code page cannot hold every name a user may type.
#ifndef GRV_COMPLEMENTS_NOMSFICHIERS_H
#define GRV_COMPLEMENTS_NOMSFICHIERS_H

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

QByteArray NomNatif(const QString &nom);

// The name to show, with the system's separators; bytes that are no text there show as U+FFFD.
QString NomLisible(const QByteArray &nom);

// A regular file, or a link to one, under exactly this name.
bool EstFichier(const QByteArray &nom);

// The program's arguments, argv[0] included, as names: on Windows argv went through the
// ANSI code page, and they are read again from the command line the program was given.
QByteArrayList ArgumentsNatifs(int argc, const char *const *argv);

#endif
