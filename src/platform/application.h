// The application object: title, executable path, the forms it owns, the message loop,
// message boxes, and the general failure handler that reports any failure escaping a
// handler and lets the program go on.
#ifndef GRV_PLATFORM_APPLICATION_H
#define GRV_PLATFORM_APPLICATION_H

#include "association.h"
#include "modales.h"

#include <QApplication>
#include <QWidget>
#include <exception>
#include <memory>
#include <vector>

class TApplication : public QApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    QString Title;
    // The command line, the program's own path first.
    QStringList Parametres;

    // Full path of the running program file.
    QString ExeName() const;

    // Path of the settings file named nom: beside the program when it is there already or
    // the program's folder can take it, as in a portable copy or a build tree; otherwise,
    // as for a program installed in a system folder (always under /usr), in the user's
    // configuration folder.
    QString CheminParametres(const QString &nom) const;
    // Set by tests to keep the settings file in a scratch folder.
    QString CheminParametresImpose;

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
        auto form = std::make_unique<F>();
        F *resultat = form.get();
        forms_.push_back(std::move(form));
        return resultat;
    }
    QWidget *MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    // Shows the main window and runs the message loop until it closes; the forms are then
    // destroyed, the last created first.
    int Run();

    bool notify(QObject *receveur, QEvent *evenement) override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    std::unique_ptr<TModales> modales_;
    std::unique_ptr<TAssociation> association_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

TApplication &Application();

// Runs a handler; a failure that escapes it goes to the general failure handler.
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
