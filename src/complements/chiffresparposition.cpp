#include "complements/chiffresparposition.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <memory>
#include <xkbcommon/xkbcommon-x11.h>

namespace {

constexpr quint32 CodeTouche1 = 10;
constexpr quint32 CodeTouche0 = 19;

// The digit a key stands for: by its place on the main row when the platform gives XKB key
// codes (X11 and Wayland: the Linux input code + 8, so 10 to 18 are the keys 1 to 9 and 19
// is 0), else by the digit it types; -1 for any other key.
int chiffreDe(const QKeyEvent &touche)
{
    const quint32 code = touche.nativeScanCode();
    if (code >= CodeTouche1 && code <= CodeTouche0)
        return static_cast<int>((code - CodeTouche1 + 1) % 10);
    if (touche.key() >= Qt::Key_0 && touche.key() <= Qt::Key_9)
        return touche.key() - Qt::Key_0;
    return -1;
}

}  // namespace

TChiffresParPosition::TChiffresParPosition(QWidget *fenetre, const QList<QAction *> &actions)
    : QObject(fenetre), fenetre_(fenetre)
{
    for (QAction *action : actions)
        actions_.append(action);
}

bool TChiffresParPosition::eventFilter(QObject *objet, QEvent *evenement)
{
    // Before any shortcut sees the key (its override), and as the key itself, which follows
    // the override once this filter has taken it. Qt may send the override more than once
    // for one press: a refusal is told on the press alone.
    const bool priorite = evenement->type() == QEvent::ShortcutOverride;
    if ((!priorite && evenement->type() != QEvent::KeyPress) || !objet->isWidgetType() || !fenetre_ ||
        static_cast<QWidget *>(objet)->window() != fenetre_)
        return false;
    const auto &touche = static_cast<const QKeyEvent &>(*evenement);
    const int chiffre = chiffreDe(touche);
    if (chiffre < 1 || chiffre > actions_.size())
        return false;
    const Qt::KeyboardModifiers interdits = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
        Qt::MetaModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    QAction *action = actions_[chiffre - 1];
    const Qt::KeyboardModifiers modificateurs = touche.modifiers() & interdits;
    if (action && !modificateurs) {
        if (priorite && action->isEnabled())
            action->trigger();
        else if (!priorite && !action->isEnabled() && !touche.isAutoRepeat())
            emit Refuse(chiffre);
    } else if (action && !priorite && !touche.isAutoRepeat() &&
               (modificateurs == Qt::ShiftModifier || modificateurs == Qt::KeypadModifier)) {
        emit Ignore(chiffre, modificateurs == Qt::KeypadModifier);
    }
    evenement->accept();
    return true;
}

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
