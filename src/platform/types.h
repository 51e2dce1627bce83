// Shared vocabulary of the platform layer: colours, cursors and message-box codes.
#ifndef GRV_PLATFORM_TYPES_H
#define GRV_PLATFORM_TYPES_H

#include <QColor>
#include <cstdint>

// A colour as the game stores it: 0x00BBGGRR (255 is red, 0xFF0000 blue).
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clRed = 0x0000FF;

inline QColor VersQColor(TColor c)
{
    const auto u = static_cast<uint32_t>(c);
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

inline TColor DepuisQColor(const QColor &c)
{
    return static_cast<TColor>(static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
                               static_cast<uint32_t>(c.blue()) << 16);
}

enum class TCursor { crDefault, crNo };

// Message boxes: one icon and one button set, answered by the button pressed.
enum class TIcone { Erreur, Question, Information };
enum class TBoutons { Ok, OuiNon };
enum class TReponse { Ok = 1, Oui = 6, Non = 7 };

// Modal results of a dialog form.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

#endif
