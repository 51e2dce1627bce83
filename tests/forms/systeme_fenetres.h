// The window system as the tests play it: input, activation and a screen reader's arrival
// reported through Qt's private hooks, as a platform plugin reports them. The one place that
// knows those hooks, and how they differ between the Qt releases the project builds with.
#ifndef GRV_TESTS_SYSTEME_FENETRES_H
#define GRV_TESTS_SYSTEME_FENETRES_H

#include <QEvent>
#include <QPoint>
#include <QString>
#include <QWindow>
#include <QtGlobal>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

// Whether what the hooks report is delivered at once, within the call, rather than at the
// event loop's next turn.
inline void evenementsSynchrones(bool synchrones)
{
    QWindowSystemInterface::setSynchronousWindowSystemEvents(synchrones);
}

// The window system gives the keyboard to fenetre, or to another program's window (nullptr),
// and Qt has handled it on return.
inline void activerFenetre(QWindow *fenetre)
{
    // Qt 6.7 renamed the hook after what it reports: the focus window, not its activation.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged(fenetre);
#else
    QWindowSystemInterface::handleWindowActivated(fenetre);
#endif
    QWindowSystemInterface::flushWindowSystemEvents();
}

// A key pressed and released in a window as the window system reports it: its native code
// (X11's, evdev + 8), its key, its text and modifiers.
inline void toucheSysteme(QWindow *fenetre, quint32 code, Qt::Key cle, const QString &texte = {},
                          Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleExtendedKeyEvent(fenetre, type, cle, mod, code, 0, 0, texte);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// A mouse button pressed or released at a point of a window, stamped with the window system's
// clock (in ms), from which Qt tells a double-click.
inline void boutonSysteme(QWindow *fenetre, ulong horloge, QPoint local, QPoint global, Qt::MouseButtons boutons,
                          Qt::MouseButton bouton, QEvent::Type type)
{
    QWindowSystemInterface::handleMouseEvent(fenetre, horloge, local, global, boutons, bouton, type);
}

// The menu key's context menu for a window, as X11 hands it over after the key itself.
inline void menuClavierSysteme(QWindow *fenetre, QPoint local, QPoint global)
{
    QWindowSystemInterface::handleContextMenuEvent(fenetre, false, local, global, Qt::NoModifier);
}

// A screen reader comes (or goes): Qt's accessibility is on, as the platform turns it on.
inline void lecteurPresent(bool present)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(present);
}

#endif
