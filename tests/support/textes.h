// Texts as gtest shows them when they differ: the words, not the bytes.
#ifndef GRV_TESTS_TEXTES_H
#define GRV_TESTS_TEXTES_H

#include <QString>
#include <ostream>

inline void PrintTo(const QString &texte, std::ostream *os) { *os << '"' << texte.toStdString() << '"'; }

#endif
