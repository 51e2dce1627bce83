// The application object: title, executable path, the forms it owns, the message loop,
// message boxes, and the general failure handler that reports any failure escaping a
// handler and lets the program go on.
#ifndef GRV_PLATFORM_APPLICATION_H
#define GRV_PLATFORM_APPLICATION_H

#include "desktop/association.h"
#include "desktop/identite.h"
#include "platform/form.h"
#include "platform/modales.h"

#include <QApplication>
#include <QWidget>
#include <exception>
#include <memory>
#include <vector>

class TApplication;
TApplication &Application();

// Runs a handler; a failure that escapes it goes to the general failure handler.
template <class F> void Proteger(F &&handler);

// Releases a form the way the platform made it: OnDestroy first, while the whole form is
// still there, then the form itself.
struct TLiberationForm {
    void operator()(TFormBase *form) const;
};
template <class F> using TFormPtr = std::unique_ptr<F, TLiberationForm>;

// Makes a form, then runs its OnCreate: the form's constructor builds the component tree,
// and the create event may use all of it. A failure in OnCreate is reported and the form
// still exists.
template <class F> TFormPtr<F> CreerForm()
{
    TFormPtr<F> form(new F);
    if (form->OnCreate)
        Proteger([&] { form->OnCreate(form.get()); });
    return form;
}

class TApplication : public QApplication {
    Q_OBJECT
public:
    // identite: who the program is to the desktop (settings folder, file-type registration).
    TApplication(int &argc, char **argv, const TIdentite &identite);
    ~TApplication() override;

    QString Title;
    // The command line as the system gave it, bytes unchanged (a file name need not be
    // text), the program's own path first.
    QByteArrayList Parametres;

    // Full path of the running program file.
    QString ExeName() const;

    // Path of the settings file named nom: beside the program when it is there already, or
    // when the program's folder can take it outside /usr, as in a portable copy or a build
    // tree; otherwise, as for a program installed in a system folder, in the user's
    // configuration folder.
    QString CheminParametres(const QString &nom) const;

    // The one seam for everything modal; tests put scripted answers in its place.
    TModales &Modales() { return *modales_; }
    void RemplacerModales(std::unique_ptr<TModales> modales) { modales_ = std::move(modales); }

    // The desktop's file-type registration; tests put a stand-in in its place.
    TAssociation &Association() { return *association_; }
    void RemplacerAssociation(std::unique_ptr<TAssociation> association) { association_ = std::move(association); }

    TReponse MessageBox(const QString &texte, const QString &titre, TIcone icone, TBoutons boutons);
    // The general failure handler: a box with the failure's text, the title and the error icon.
    void ShowException(const std::exception &e);
    void ShowException(const QString &texte);

    // Creates a form and keeps it until the end of the program; the first one is the main window.
    template <class F> F *CreateForm()
    {
        TFormPtr<F> form = CreerForm<F>();
        F *resultat = form.get();
        forms_.emplace_back(form.release());
        return resultat;
    }
    QWidget *MainForm() const;
    // Shows the main window and runs the message loop until it closes; the forms are then
    // destroyed, the last created first.
    int Run();

    bool notify(QObject *receveur, QEvent *evenement) override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    friend class TAccesTest;
    void detruireForms();

    TIdentite identite_;
    QString cheminParametresImpose_;  // tests keep the settings file in a scratch folder
    std::unique_ptr<TModales> modales_;
    std::unique_ptr<TAssociation> association_;
    std::vector<TFormPtr<TFormBase>> forms_;
};

template <class F> void Proteger(F &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        Application().ShowException(e);
    } catch (...) {
        Application().ShowException(QStringLiteral("Erreur inconnue"));
    }
}

#endif
