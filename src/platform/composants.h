// Non-visual components of a form: menu items, timers, file and colour dialogs. Each carries
// a Tag and is found at run time by its name (objectName), and the helpers that bind a form's
// member handlers to their events.
#ifndef GRV_PLATFORM_COMPOSANTS_H
#define GRV_PLATFORM_COMPOSANTS_H

#include "platform/types.h"

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <utility>

class QMenu;

using TNotifyEvent = std::function<void(QObject *sender)>;

// The event handler that calls methode on objet: the one way a form binds its handlers.
template <class F, class... A> std::function<void(A...)> Lier(F *objet, void (F::*methode)(A...))
{
    return [objet, methode](A... arguments) { (objet->*methode)(std::forward<A>(arguments)...); };
}

// The component of that name among owner's descendants, if it is of class T: a plain Qt
// object of the same name and base is none of ours.
template <class T> T *TrouverComposant(const QObject &owner, const QString &nom)
{
    for (QObject *objet : owner.findChildren<QObject *>(nom))
        if (auto *composant = qobject_cast<T *>(objet))
            return composant;
    return nullptr;
}

// A menu item: caption with its & mnemonic ("-" makes a separator), shortcut, Tag, enabled
// state, click handler, and the items of its sub-menu, if any.
class TMenuItem : public QAction {
    Q_OBJECT
public:
    TMenuItem(QObject *owner, const QString &nom, const QString &caption, const QKeySequence &raccourci = {},
              bool enabled = true);
    int Tag = 0;
    TNotifyEvent OnClick;
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    // The shortcut as menus spell it, "Ctrl+N".
    QString ShortCutText() const;
    // For a shortcut that is a bare digit of the main row: the key is known by its place on
    // the keyboard, whatever the layout types there, and only without any modifier. Qt would
    // match it by the character typed, so that on some layouts Shift or the keypad plays it
    // and the unshifted key does not. See TForm::ToucheChiffre.
    bool ChiffreParPosition = false;
    // Appends an item to this item's sub-menu, made on the first call.
    void Add(TMenuItem *item);
};

// A designed menu item, as a row of the form's component table: its name, caption,
// shortcut, state at start, click handler (none for an item that only opens its sub-menu)
// and the name of the item whose sub-menu holds it (empty: the menu itself).
template <class F> struct TItemConcu {
    TMenuItem *F::*champ;
    QString nom;
    QString caption;
    QKeySequence raccourci;
    bool enabled;
    void (F::*onClick)(QObject *sender);
    QString dans;
};

// A timer with an interval, an enabled state, a Tag and a tick handler.
class TTimer : public QTimer {
    Q_OBJECT
public:
    TTimer(QObject *owner, const QString &nom, int intervalle);
    int Tag = 0;
    TNotifyEvent OnTimer;
    bool Enabled() const { return isActive(); }
    void SetEnabled(bool enabled);
};

// Open or save dialog. FileName keeps the name last confirmed, and the dialog opens on it.
class TFileDialog : public QObject {
    Q_OBJECT
public:
    enum class Mode { Ouvrir, Enregistrer };
    TFileDialog(QObject *owner, const QString &nom, Mode mode);
    const Mode mode;
    QString Title;
    QString Filter;      // "description|pattern|description|pattern"
    QString DefaultExt;  // added to a name typed without extension
    QString FileName;
    int Tag = 0;
    bool Execute();
};

// The colour-choice dialog: starts on Color, and gives the chosen one back in it.
class TColorDialog : public QObject {
    Q_OBJECT
public:
    TColorDialog(QObject *owner, const QString &nom);
    TColor Color = clBlack;
    // Custom colours A to P; 0xFFFFFFFF leaves a slot empty (white). Set for the rest of the run.
    static void DefinirCouleursPersonnalisees(const std::array<uint32_t, 16> &couleurs);
    bool Execute();
};

#endif
