// A main window, shown offscreen with a chosen client size, and its pixels.
#ifndef GRV_TESTS_FENETRE_H
#define GRV_TESTS_FENETRE_H

#include "acces.h"
#include "modales_script.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>

// A key pressed and released in a window as the window system reports it: its native code
// (X11's, evdev + 8), its key, its text and modifiers.
inline void toucheSysteme(QWindow *fenetre, quint32 code, Qt::Key cle, const QString &texte = {},
                          Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleExtendedKeyEvent(fenetre, type, cle, mod, code, 0, 0, texte);
    QWindowSystemInterface::flushWindowSystemEvents();
}

class FenetreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Script().reinitialiser();
        TableCouleurs = {clBlue, clYellow, clRed};
        form = CreerForm<TFormMain>();
        in.emplace(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        fixerClient(LargeurClientConcue, HauteurClientConcue);
    }
    void TearDown() override
    {
        in.reset();
        form.reset();
        Partie.reset();
    }

    // Resizes the window until its client area is largeur x hauteur.
    void fixerClient(int largeur, int hauteur)
    {
        for (int essai = 0; essai < 50 && (form->ClientWidth() != largeur || form->ClientHeight() != hauteur);
             ++essai) {
            form->resize(form->width() + largeur - form->ClientWidth(),
                         form->height() + hauteur - form->ClientHeight());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(form->ClientWidth(), largeur);
        ASSERT_EQ(form->ClientHeight(), hauteur);
    }

    QRgb pixel(int x, int y) const { return form->ClientArea().Image().pixel(x, y); }
    static QRgb rgb(TColor c) { return VersQColor(c).rgb(); }

    TFormPtr<TFormMain> form;
    std::optional<TAccesTest::Main> in;  // the window's insides
};

#endif
