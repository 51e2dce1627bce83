#include "complements/chiffresparposition.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The digit a key stands for: by its place on the main row when the platform gives its scan
// code, else by the digit it types; -1 for any other key.
int chiffreDe(const QKeyEvent &touche)
{
    const quint32 code = touche.nativeScanCode();
    if (code >= CodeTouche1 && code <= CodeTouche1 + 9)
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
        // A press plays once, however many overrides come before the key itself: under a
        // screen reader, Qt hands the reader the key, then delivers it again, override and all.
        // A key held down plays once too: its repetitions play nothing.
        if (priorite && action->isEnabled() && !joueeAvantTouche_ && !touche.isAutoRepeat()) {
            joueeAvantTouche_ = true;
            action->trigger();
        } else if (!priorite && !action->isEnabled() && !touche.isAutoRepeat())
            emit Refuse(chiffre);
    } else if (action && !priorite && !touche.isAutoRepeat() &&
               (modificateurs == Qt::ShiftModifier || modificateurs == Qt::KeypadModifier)) {
        emit Ignore(chiffre, modificateurs == Qt::KeypadModifier);
    }
    if (!priorite)
        joueeAvantTouche_ = false;
    evenement->accept();
    return true;
}
