// couleurs_f: the dialog in which the players choose the four colours of the game
// (peinture/couleurs). The dialog edits a copy and hands it back by its signal, for
// "Appliquer" and for "Valider" alike; it knows no other window.
#ifndef GRV_FORMS_COULEURS_F_H
#define GRV_FORMS_COULEURS_F_H

#include "peinture/couleurs.h"

#include <QColor>
#include <QDialog>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class TModales;

// The colour chooser's sixteen custom slots, as the game proposes them for the run.
void DefinirCouleursPersonnalisees();

constexpr int LargeurClientCouleurs = 217;
constexpr int HauteurClientCouleurs = 259;

// A swatch: a rectangle or a circle filled with its colour inside a black one-pixel outline.
// A circle takes the smaller side and stands at the centre. A reader reads its colour after
// its label, and its line's button as changing that colour, and what the colour is now.
class TEchantillon : public QWidget {
    Q_OBJECT
public:
    enum class TForme { Rectangle, Cercle };
    TEchantillon(QWidget *parent, TForme forme, QLabel *etiquette, QPushButton *bouton);
    TForme Forme() const { return forme_; }
    TValeurCouleur Couleur() const { return couleur_; }
    // Repaints, and names the swatch ("bleu") and its button ("Changer la couleur du plateau,
    // actuellement bleu") for screen readers.
    void SetCouleur(TValeurCouleur couleur);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TForme forme_;
    QLabel *etiquette_;
    QPushButton *bouton_;
    TValeurCouleur couleur_ = 0xFFFFFF;
};

class TFormCouleurs : public QDialog {
    Q_OBJECT
public:
    // enUsage: the colours in use, shown by the swatches and where every "Changer" starts.
    // modales: where the colour chooser is shown.
    TFormCouleurs(const TCouleurs &enUsage, TModales &modales, QWidget *parent = nullptr);

protected:
    // Minimised, it comes straight back (see the definition).
    void changeEvent(QEvent *e) override;

signals:
    // "Appliquer" and "Valider": the swatches are to be in use (and written), the dialog still
    // open, so that whatever goes wrong is told over it; "Valider" closes it afterwards.
    void CouleursAppliquees(const TCouleurs &couleurs);

private slots:
    void ButtonOkClick();
    void ButtonAppliquerClick();
    void ButtonClick(int indice);
    void ButtonFondClick();
    void ButtonReinitialiserClick();

private:
    // The component tree, step by step.
    void ConstruireFenetre();
    void ConstruireComposants();
    void ConnecterBoutons();
    void OrdonnerTabulation();
    QPushButton *CreerBouton(const QString &nom, const QString &texte, QRect place);
    // A colour's line: its label, its swatch and its "Changer" button, named by their kind and
    // suffixe ("LabelFond", "Shape0"), haut the swatch's top; label and button on its middle.
    void CreerLigne(const QString &suffixe, const QString &texte, TEchantillon::TForme forme, int haut, QLabel *&label,
                    TEchantillon *&shape, QPushButton *&bouton);

    // The swatches.
    TCouleurs Couleurs() const;
    void Afficher(const TCouleurs &couleurs);
    // A reader standing in the dialog hears texte.
    void Dire(const QString &texte);

    QLabel *LabelFond;
    TEchantillon *ShapeFond;
    QPushButton *ButtonFond;
    QLabel *Label0;
    TEchantillon *Shape0;
    QPushButton *Button0;
    QLabel *Label1;
    TEchantillon *Shape1;
    QPushButton *Button1;
    QLabel *Label2;
    TEchantillon *Shape2;
    QPushButton *Button2;
    QPushButton *ButtonReinitialiser;
    QPushButton *ButtonOk;
    QPushButton *ButtonAppliquer;
    QPushButton *ButtonAnnuler;

    std::array<TEchantillon *, 3> ShapesTable;  // by colour index, as Table
    TCouleurs EnUsage;
    TModales &Modales;
};

#endif
