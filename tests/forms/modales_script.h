// Scripted answers for every modal dialog, so that tests never spin a nested loop.
#ifndef GRV_TESTS_MODALES_SCRIPT_H
#define GRV_TESTS_MODALES_SCRIPT_H

#include "desktop/association.h"
#include "platform/composants.h"
#include "platform/dialogform.h"
#include "platform/modales.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

struct BoiteVue {
    QString texte;
    QString titre;
    TIcone icone;
    TBoutons boutons;
};

class TModalesScript : public TModales {
public:
    // What was shown, in order.
    std::vector<BoiteVue> boites;
    std::vector<QString> dialoguesFichier;  // titles
    std::vector<TColor> couleursDeDepart;

    // Answers, taken in order; without one a box answers Ok or Non and a dialog is cancelled.
    std::deque<TReponse> reponses;
    std::deque<std::optional<QString>> fichiers;
    std::deque<std::optional<TColor>> couleurs;
    // Plays the part of the user in a dialog form; without it the form is cancelled.
    std::function<int(TDialogForm &)> formulaire;
    // Runs while any box or dialog is up, as a timer tick could.
    std::function<void()> pendantModal;

    void reinitialiser() { *this = TModalesScript(); }

    TReponse MessageBox(QWidget *, const QString &texte, const QString &titre, TIcone icone, TBoutons b) override
    {
        boites.push_back({texte, titre, icone, b});
        ouvert();
        if (reponses.empty())
            return b == TBoutons::OuiNon ? TReponse::Non : TReponse::Ok;
        const TReponse r = reponses.front();
        reponses.pop_front();
        return r;
    }
    bool ExecuterFichier(QWidget *, TFileDialog &d) override
    {
        dialoguesFichier.push_back(d.Title);
        ouvert();
        const auto nom = prendre(fichiers);
        if (nom)
            d.FileName = *nom;
        return nom.has_value();
    }
    bool ExecuterCouleur(QWidget *, TColorDialog &d) override
    {
        couleursDeDepart.push_back(d.Color);
        ouvert();
        const auto couleur = prendre(couleurs);
        if (couleur)
            d.Color = *couleur;
        return couleur.has_value();
    }
    int ShowModal(TDialogForm &form) override
    {
        ouvert();
        return formulaire ? formulaire(form) : mrCancel;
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
    void Associer(const QString &executable) override
    {
        executables.push_back(executable);
        if (echouer)
            throw std::runtime_error("refused");
    }
};
TAssociationScript &AssociationScript();

#endif
