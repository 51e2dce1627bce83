// The main row's keys as XKB names them, on X11 and Wayland: the Linux input code + 8.
#include "complements/chiffresparposition.h"

#include <QGuiApplication>

#include <memory>
#include <xkbcommon/xkbcommon-x11.h>

const quint32 CodeTouche1 = 10;

QString CaractereDuChiffre(int chiffre)
{
    // Asked of the X server at each call: the layout may have changed since the start.
    // Only X11's own platform has a connection to ask (the offscreen one may claim one).
    auto *x11 = qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")
        ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
        : nullptr;
    xcb_connection_t *connexion = x11 ? x11->connection() : nullptr;
    if (!connexion || chiffre < 1 || chiffre > 9)
        return {};
    if (!xkb_x11_setup_xkb_extension(connexion, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return {};
    const int32_t clavier = xkb_x11_get_core_keyboard_device_id(connexion);
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> contexte(
        xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES), xkb_context_unref);
    if (clavier < 0 || !contexte)
        return {};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> carte(
        xkb_x11_keymap_new_from_device(contexte.get(), connexion, clavier, XKB_KEYMAP_COMPILE_NO_FLAGS),
        xkb_keymap_unref);
    if (!carte)
        return {};
    const std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> etat(
        xkb_x11_state_new_from_device(carte.get(), connexion, clavier), xkb_state_unref);
    if (!etat)
        return {};
    // The key's first level in the layout active now: what it types alone.
    const xkb_keycode_t code = CodeTouche1 + static_cast<xkb_keycode_t>(chiffre - 1);
    const xkb_layout_index_t disposition = xkb_state_key_get_layout(etat.get(), code);
    const xkb_keysym_t *symboles = nullptr;
    if (xkb_keymap_key_get_syms_by_level(carte.get(), code, disposition, 0, &symboles) < 1)
        return {};
    char utf8[8] = {};
    if (xkb_keysym_to_utf8(symboles[0], utf8, sizeof utf8) <= 1)
        return {};
    return QString::fromUtf8(utf8);
}
