#include "application.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QLibraryInfo>
#include <QTranslator>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), modales_(std::make_unique<TModalesQt>()),
      association_(std::make_unique<TAssociationFreedesktop>())
{
    // Qt's own texts (Oui, Non, Annuler, the file dialog) in French, like the rest of the game.
    auto *traducteur = new QTranslator(this);
    if (traducteur->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducteur);
    installEventFilter(this);
    Parametres = arguments();
}

TApplication::~TApplication()
{
    while (!forms_.empty())
        forms_.pop_back();
}

TApplication &Application()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

QString TApplication::ExeName() const
{
    return applicationFilePath();
}

QString TApplication::CheminParametres(const QString &nom) const
{
    if (!CheminParametresImpose.isEmpty())
        return CheminParametresImpose;
    const QFileInfo programme(ExeName());
    const QString aCote = programme.absoluteDir().filePath(nom);
    // /usr belongs to the package manager, even when the user (root) could write there.
    const bool installe = programme.canonicalFilePath().startsWith(QLatin1String("/usr/"));
    if (!installe && (QFileInfo::exists(aCote) || QFileInfo(programme.absolutePath()).isWritable()))
        return aCote;
    const QString dossier =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/gorvane");
    QDir().mkpath(dossier);
    return dossier + QLatin1Char('/') + nom;
}

TReponse TApplication::MessageBox(const QString &texte, const QString &titre, TIcone icone, TBoutons boutons)
{
    return modales_->MessageBox(activeWindow() ? activeWindow() : MainForm(), texte, titre, icone, boutons);
}

void TApplication::ShowException(const std::exception &e)
{
    ShowException(QString::fromUtf8(e.what()));
}

void TApplication::ShowException(const QString &texte)
{
    MessageBox(texte, Title, TIcone::Erreur, TBoutons::Ok);
}

int TApplication::Run()
{
    if (QWidget *principale = MainForm())
        principale->show();
    const int code = exec();
    while (!forms_.empty())
        forms_.pop_back();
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
    // The column keys are the digits of the main row. Qt would let a keypad digit, or a
    // digit with Ctrl, Alt or Meta, fire them too: claim such keys before any shortcut
    // sees them. Shift stays allowed, since some keyboards type their digits with it.
    if (evenement->type() == QEvent::ShortcutOverride) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        const Qt::KeyboardModifiers interdits =
            Qt::KeypadModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (touche->key() >= Qt::Key_0 && touche->key() <= Qt::Key_9 && (touche->modifiers() & interdits)) {
            evenement->accept();
            return true;
        }
    }
    return QApplication::eventFilter(objet, evenement);
}
