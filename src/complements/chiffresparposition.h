// The digit keys of the main row read by their place on the keyboard, as the game's column
// keys are: an unshifted press of the row's key n chooses action n on every layout (on
// AZERTY it types '&', 'é', ...), a key typing the digit with no modifier chooses it too, and
// Shift, Ctrl, Alt, Meta or the keypad never do. Qt would match a shortcut by the character.
#ifndef GRV_COMPLEMENTS_CHIFFRESPARPOSITION_H
#define GRV_COMPLEMENTS_CHIFFRESPARPOSITION_H

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// An event filter for the application: a key typed anywhere in fenetre whose digit n has an
// action (actions[n - 1]) triggers it when it is enabled, says it was refused when not, and
// goes no further either way.
class TChiffresParPosition : public QObject {
    Q_OBJECT
public:
    TChiffresParPosition(QWidget *fenetre, const QList<QAction *> &actions);

signals:
    void Refuse(int chiffre);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QPointer<QWidget> fenetre_;
    QList<QPointer<QAction>> actions_;
};

#endif
