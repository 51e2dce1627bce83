#include "platform/application.h"

#include "platform/accessible.h"
#include "platform/traduction.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

TApplication::TApplication(int &argc, char **argv, const TIdentite &identite)
    : QApplication(argc, argv),
      identite_(identite),
      modales_(std::make_unique<TModalesQt>()),
      association_(std::make_unique<TAssociationFreedesktop>(identite))
{
    // Lets the desktop match the window with the installed launcher and its icon.
    setDesktopFileName(identite_.Id);
    // Qt's own texts (Oui, Non, Annuler, the file dialog) in French, like the rest of the game;
    // then ours, for the few Qt's catalogue leaves in English: installed last, it wins.
    auto *qt = new QTranslator(this);
    if (qt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
    installTranslator(new TComplementFrancais(this));
    installEventFilter(this);
    InstallerAccessibilite();
    for (const QString &argument : arguments())
        Parametres << QFile::encodeName(argument);
}

TApplication::~TApplication() { detruireForms(); }

void TApplication::detruireForms()
{
    while (!forms_.empty())
        forms_.pop_back();
}

void TLiberationForm::operator()(TFormBase *form) const
{
    if (form->OnDestroy)
        Proteger([form] { form->OnDestroy(dynamic_cast<QObject *>(form)); });
    delete form;
}

QWidget *TApplication::MainForm() const
{
    return forms_.empty() ? nullptr : dynamic_cast<QWidget *>(forms_.front().get());
}

TApplication &Application() { return *static_cast<TApplication *>(QCoreApplication::instance()); }

QString TApplication::ExeName() const { return applicationFilePath(); }

QString TApplication::CheminParametres(const QString &nom) const
{
    if (!cheminParametresImpose_.isEmpty())
        return cheminParametresImpose_;
    const QFileInfo programme(ExeName());
    const QString aCote = programme.absoluteDir().filePath(nom);
    // A file put there (a portable copy, a shared install whose administrator handed it to
    // the users) is the one. None is made under /usr, which belongs to the package manager,
    // even when the user (root) could write there.
    const bool installe = programme.canonicalFilePath().startsWith(QLatin1String("/usr/"));
    if (QFileInfo::exists(aCote) || (!installe && QFileInfo(programme.absolutePath()).isWritable()))
        return aCote;
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
        identite_.DossierConfiguration;
    QDir().mkpath(dossier);
    return dossier + QLatin1Char('/') + nom;
}

TReponse TApplication::MessageBox(const QString &texte, const QString &titre, TIcone icone, TBoutons boutons)
{
    return modales_->MessageBox(activeWindow() ? activeWindow() : MainForm(), texte, titre, icone, boutons);
}

void TApplication::ShowException(const std::exception &e) { ShowException(QString::fromUtf8(e.what())); }

void TApplication::ShowException(const QString &texte) { MessageBox(texte, Title, TIcone::Erreur, TBoutons::Ok); }

int TApplication::Run()
{
    if (QWidget *principale = MainForm())
        principale->show();
    const int code = exec();
    detruireForms();
    return code;
}

bool TApplication::notify(QObject *receveur, QEvent *evenement)
{
    // Last net: handlers are already wrapped by Proteger where the platform calls them.
    try {
        return QApplication::notify(receveur, evenement);
    } catch (const std::exception &e) {
        ShowException(e);
    } catch (...) {
        ShowException(QStringLiteral("Erreur inconnue"));
    }
    return false;
}

bool TApplication::eventFilter(QObject *objet, QEvent *evenement)
{
    // Before any shortcut sees a key, the form it is typed in may claim it.
    if (evenement->type() == QEvent::ShortcutOverride && objet->isWidgetType()) {
        auto *form = qobject_cast<TForm *>(static_cast<QWidget *>(objet)->window());
        if (form && form->ToucheChiffre(*static_cast<QKeyEvent *>(evenement))) {
            evenement->accept();
            return true;
        }
    }
    return QApplication::eventFilter(objet, evenement);
}
