// The one seam for everything modal: message boxes, the open and save dialogs, the colour
// chooser and the game's own dialogs. The program shows its platform's dialogs; tests script
// the answers.
#ifndef GRV_COMPLEMENTS_MODALES_H
#define GRV_COMPLEMENTS_MODALES_H

#include <QColor>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// What an open or save dialog shows and proposes.
struct TDemandeFichier {
    QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
    QString Titre;
    QStringList Filtres;      // Qt's name filters, the first selected
    QString ExtensionDefaut;  // added to a name typed without extension
    QString Depart;           // the name the dialog opens on, if any
};

class TModales {
public:
    virtual ~TModales() = default;
    // Lines of texte may be separated by a lone carriage return. Gives the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icone, const QString &titre,
                                                const QString &texte, QMessageBox::StandardButtons boutons) = 0;
    // The name confirmed, or an empty string when the dialog was cancelled.
    virtual QString Fichier(QWidget *parent, const TDemandeFichier &demande) = 0;
    // The colour confirmed, or an invalid colour when the chooser was cancelled.
    virtual QColor Couleur(QWidget *parent, const QColor &depart) = 0;
    // Runs a dialog of the game modally and gives its result (QDialog::Accepted or Rejected).
    virtual int Executer(QDialog &dialogue) = 0;
};

// Sets the colour chooser's custom slot k for the run: 0 to 7 its first row (A to H), 8 to
// 15 its second (I to P).
void DefinirCouleurPersonnalisee(int k, const QColor &couleur);

// The dialogs a player sees on the platform built for: Qt's message boxes everywhere; Qt's
// own file dialog and colour chooser, the same on every desktop, on Linux and the like
// (modales_qt); Windows' own file and colour dialogs on Windows, as every program there shows
// them (modales_windows). They remember nothing past the run: the file dialog's history and
// folder and the colour chooser's custom colours stay in memory.
class TModalesPlateforme : public TModales {
public:
    TModalesPlateforme();
    QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icone, const QString &titre,
                                        const QString &texte, QMessageBox::StandardButtons boutons) override;
    QString Fichier(QWidget *parent, const TDemandeFichier &demande) override;
    QColor Couleur(QWidget *parent, const QColor &depart) override;
    int Executer(QDialog &dialogue) override;
};

#endif
