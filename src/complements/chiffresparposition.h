// The digit keys of the main row read by their place on the keyboard, as the game's column
// keys are: an unshifted press of the row's key n chooses action n on every layout (on
// AZERTY it types '&', 'é', ...), a key typing the digit with no modifier chooses it too, and
// Shift, Ctrl, Alt, Meta or the keypad never do. Qt would match a shortcut by the character.
#ifndef GRV_COMPLEMENTS_CHIFFRESPARPOSITION_H
#define GRV_COMPLEMENTS_CHIFFRESPARPOSITION_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// An event filter for the application: a key typed anywhere in fenetre whose digit n has an
// action (actions[n - 1]) triggers it when it is enabled, says it was refused when not, and
// goes no further either way; a key held down does either once, not at each repetition. The same digit with Shift alone, or on the keypad, is
// ignored, and says so.
class TChiffresParPosition : public QObject {
    Q_OBJECT
public:
    TChiffresParPosition(QWidget *fenetre, const QList<QAction *> &actions);

signals:
    void Refuse(int chiffre);
    // The press of digit n that does not play: with Shift (surPave false), or on the keypad.
    void Ignore(int chiffre, bool surPave);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QPointer<QWidget> fenetre_;
    QList<QPointer<QAction>> actions_;
    bool joueeAvantTouche_ = false;  // an override played; the key itself has not come yet
};

// The platform's scan code of the main row's key 1; the keys 2 to 9 and 0 follow it, one apart.
extern const quint32 CodeTouche1;

// What the main row's key of digit n (1 to 9) types without a modifier in the keyboard layout in
// use ("&" for 1 on AZERTY); empty where the platform does not say (Wayland, offscreen).
QString CaractereDuChiffre(int chiffre);

#endif
