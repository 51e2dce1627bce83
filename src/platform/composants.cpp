/*
 * Connects menu items, timers and dialogs to the handlers a form binds and to the application's
 * modal seam. A triggered action or a timeout reaches OnClick or OnTimer through Proteger, so an
 * exception goes to the failure handler instead of into Qt's event loop. Both Execute methods pass
 * the nearest widget above the component as the parent window.
 */
#include "platform/composants.h"

#include "platform/application.h"

#include <QColorDialog>
#include <QWidget>

namespace {

// The search starts at objet itself, and gives null when no widget is found up the chain.
QWidget *fenetreDe(QObject *objet)
{
    for (; objet; objet = objet->parent())
        if (objet->isWidgetType())
            return static_cast<QWidget *>(objet);
    return nullptr;
}

}  // namespace

TMenuItem::TMenuItem(QObject *owner, const QString &nom, const QString &caption, const QKeySequence &raccourci,
                     bool enabled)
    : QAction(caption, owner)
{
    setObjectName(nom);
    if (caption == QLatin1String("-")) {  // a separator line, with no text beside it
        setSeparator(true);
        setText(QString());
    }
    setShortcut(raccourci);
    setEnabled(enabled);
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick)
            Proteger([this] { OnClick(this); });
    });
}

QString TMenuItem::ShortCutText() const { return shortcut().toString(QKeySequence::NativeText); }

void TMenuItem::Add(TMenuItem *item)
{
    auto *sousMenu = menu<QMenu *>();
    if (!sousMenu) {
        // The widget parent owns the sub-menu, since an action does not own the menu set on it.
        sousMenu = new QMenu(text(), fenetreDe(parent()));
        setMenu(sousMenu);
    }
    sousMenu->addAction(item);
}

TTimer::TTimer(QObject *owner, const QString &nom, int intervalle) : QTimer(owner)
{
    setObjectName(nom);
    setInterval(intervalle);
    connect(this, &QTimer::timeout, this, [this] {
        if (OnTimer)
            Proteger([this] { OnTimer(this); });
    });
}

// Enabling a running timer leaves its countdown alone, where start() would begin the interval
// again.
void TTimer::SetEnabled(bool enabled)
{
    if (!enabled)
        stop();
    else if (!isActive())
        start();
}

TFileDialog::TFileDialog(QObject *owner, const QString &nom, Mode m) : QObject(owner), mode(m) { setObjectName(nom); }

bool TFileDialog::Execute() { return Application().Modales().ExecuterFichier(fenetreDe(parent()), *this); }

TColorDialog::TColorDialog(QObject *owner, const QString &nom) : QObject(owner) { setObjectName(nom); }

void TColorDialog::DefinirCouleursPersonnalisees(const std::array<uint32_t, 16> &couleurs)
{
    // Slots A to P run along two rows of eight; Qt numbers its slots column by column.
    for (int k = 0; k < 16; ++k) {
        // k % 8 is the column and k / 8 the row: B (k = 1) goes to index 2, I (k = 8) to index 1.
        const int indexQt = (k % 8) * 2 + k / 8;
        const QColor c = couleurs[k] == 0xFFFFFFFFu ? QColor(Qt::white) : VersQColor(static_cast<TColor>(couleurs[k]));
        QColorDialog::setCustomColor(indexQt, c);
    }
}

bool TColorDialog::Execute() { return Application().Modales().ExecuterCouleur(fenetreDe(parent()), *this); }
