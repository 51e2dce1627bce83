// Scripted answers for every modal dialog, so that tests never spin a nested loop.
#ifndef GRV_TESTS_MODALES_SCRIPT_H
#define GRV_TESTS_MODALES_SCRIPT_H

#include "complements/modales.h"
#include "desktop/association.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

struct BoiteVue {
    QString texte;
    QString titre;
    QMessageBox::Icon icone;
    QMessageBox::StandardButtons boutons;
};

class TModalesScript : public TModales {
public:
    // What was shown, in order.
    std::vector<BoiteVue> boites;
    std::vector<TDemandeFichier> dialoguesFichier;
    std::vector<QColor> couleursDeDepart;

    // Answers, taken in order; without one a box answers OK or No and a dialog is cancelled.
    std::deque<QMessageBox::StandardButton> reponses;
    std::deque<std::optional<QString>> fichiers;
    std::deque<std::optional<QColor>> couleurs;
    // Plays the part of the user in a dialog of the game; without it the dialog is cancelled.
    std::function<int(QDialog &)> formulaire;
    // Runs while any box or dialog is up, as a timer tick could.
    std::function<void()> pendantModal;

    void reinitialiser() { *this = TModalesScript(); }

    QMessageBox::StandardButton Message(QWidget *, QMessageBox::Icon icone, const QString &titre, const QString &texte,
                                        QMessageBox::StandardButtons boutons) override
    {
        boites.push_back({texte, titre, icone, boutons});
        ouvert();
        if (reponses.empty())
            return boutons & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok;
        const QMessageBox::StandardButton r = reponses.front();
        reponses.pop_front();
        return r;
    }
    QString Fichier(QWidget *, const TDemandeFichier &demande) override
    {
        dialoguesFichier.push_back(demande);
        ouvert();
        return prendre(fichiers).value_or(QString());
    }
    QColor Couleur(QWidget *, const QColor &depart) override
    {
        couleursDeDepart.push_back(depart);
        ouvert();
        return prendre(couleurs).value_or(QColor());
    }
    int Executer(QDialog &dialogue) override
    {
        ouvert();
        return formulaire ? formulaire(dialogue) : int(QDialog::Rejected);
    }

private:
    void ouvert()
    {
        if (pendantModal)
            pendantModal();
    }
    // The next answer; none left means cancelled.
    template <class T> static std::optional<T> prendre(std::deque<std::optional<T>> &reponses)
    {
        if (reponses.empty())
            return std::nullopt;
        const std::optional<T> r = reponses.front();
        reponses.pop_front();
        return r;
    }
};

// The answers installed in the test program's application.
TModalesScript &Script();

// Stands for the desktop registration: records the program files and can fail.
class TAssociationScript : public TAssociation {
public:
    std::vector<QString> executables;
    bool echouer = false;
    int cachesActualises = 0;  // calls of ActualiserCaches
    void Associer(const QString &executable) override
    {
        executables.push_back(executable);
        if (echouer)
            throw std::runtime_error("refused");
    }
    void ActualiserCaches() override { ++cachesActualises; }
};

#endif
