// TFichierIni: the settings file, read and written one value at a time in the INI layout
// that users' existing files already follow. Our own accessor rather than QSettings, which
// reorders keys, delays writes and reads neither "$" nor "0x" numbers.
#ifndef GRV_FICHIERINI_H
#define GRV_FICHIERINI_H

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The file logic on bytes in memory, so that it can be tested and fuzzed without a disk.
// Section and key names match without regard to ASCII case; blanks around names and values
// do not count; lines starting with ';' or '#' are comments. Only the first matching
// section is looked at, and in it the first matching key wins.
namespace ini {

// The value of cle in section, blanks removed; nothing when the section or the key is missing.
std::optional<QByteArray> valeur(const QByteArray &contenu, const QByteArray &section, const QByteArray &cle);

// contenu with cle set to valeur: the value on the key's line replaced, else a new line after
// the section's last key, else a new section at the end. Every other byte is kept, and new
// lines end the way the file's first line does. Names must hold no line break, '=' or ']',
// must not start with '[', ';' or '#', nor carry outer blanks; the value neither.
QByteArray avecValeur(const QByteArray &contenu, const QByteArray &section, const QByteArray &cle,
                      const QByteArray &valeur);

// A signed decimal within 32 bits, or 1 to 8 hexadecimal digits after "$", "0x" or "0X" taken
// as unsigned 32 bits (so "$FFFFFFFF" is -1). Anything else, however close, gives nothing.
std::optional<int32_t> entier(const QByteArray &texte);

}  // namespace ini

// Settings file in the INI layout: every read and write goes to the file at once, no cache.
class TFichierIni {
public:
    explicit TFichierIni(QString chemin);
    const QString &Chemin() const;
    // The integer in [section] cle=...; defaut when the file, section or key is missing or the
    // value is no integer (see ini::entier).
    int32_t LireEntier(const QString &section, const QString &cle, int32_t defaut) const;
    // Writes cle=<signed decimal> at once: atomically, or in place when the folder takes no
    // new file but the file itself may be written. Throws std::runtime_error with the UTF-8
    // text "Impossible d'écrire dans <chemin>", the path with the system's separators, when
    // the file cannot be read or written; the file is then unchanged.
    void EcrireEntier(const QString &section, const QString &cle, int32_t valeur);

private:
    QString chemin_;
};

#endif  // GRV_FICHIERINI_H
