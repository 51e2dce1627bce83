// Non-visual components of a form: menu items, timers, file and colour dialogs.
// Each carries a Tag and is found at run time by its name (objectName).
#ifndef GRV_PLATFORM_COMPOSANTS_H
#define GRV_PLATFORM_COMPOSANTS_H

#include "types.h"

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

using TNotifyEvent = std::function<void(QObject *sender)>;

// A menu item: caption with its & mnemonic, shortcut, Tag, enabled state, click handler.
class TMenuItem : public QAction {
public:
    TMenuItem(QObject *owner, const QString &nom, const QString &caption, const QKeySequence &raccourci = {},
              bool enabled = true);
    int Tag = 0;
    TNotifyEvent OnClick;
    // The shortcut as menus spell it, "Ctrl+N".
    QString ShortCutText() const;
    // For a shortcut that is a bare digit of the main row: the key is known by its place on
    // the keyboard, whatever the layout types there, and only without any modifier. Qt would
    // match it by the character typed, so that on some layouts Shift or the keypad plays it
    // and the unshifted key does not. See TForm::ToucheChiffre.
    bool ChiffreParPosition = false;
};

// A timer with an interval, an enabled state, a Tag and a tick handler.
class TTimer : public QTimer {
public:
    TTimer(QObject *owner, const QString &nom, int intervalle);
    int Tag = 0;
    TNotifyEvent OnTimer;
    bool Enabled() const { return isActive(); }
    void SetEnabled(bool enabled);
};

// Open or save dialog. FileName keeps the name last confirmed, and the dialog opens on it.
class TFileDialog : public QObject {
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
public:
    TColorDialog(QObject *owner, const QString &nom);
    TColor Color = clBlack;
    // Custom colours A to P; 0xFFFFFFFF leaves a slot empty (white). Set for the rest of the run.
    static void DefinirCouleursPersonnalisees(const std::array<uint32_t, 16> &couleurs);
    bool Execute();
};

#endif
