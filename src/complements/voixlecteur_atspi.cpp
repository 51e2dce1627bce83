// Texts for readers over AT-SPI, the accessibility bus of Linux desktops.
#include "complements/voixlecteur_plateforme.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLecteur, "grv.lecteur")

namespace {

// Qt 6.4's AT-SPI bridge puts the object, not the new text, in the data of its name and
// description events, and Orca 43 speaks nothing of them: the standard AT-SPI event
// "object:property-change:accessible-<name|description>" with the text is sent by hand.
// It assumes what Qt does not promise: that its bridge holds its connection to the
// accessibility bus under the name "a11y", and names each object
// /org/a11y/atspi/accessible/<QAccessible::uniqueId> on it. Orca speaks such a description
// change for the object it stands on, and drops it elsewhere.
const QString Connexion = QStringLiteral("a11y");

}  // namespace

TPolitiqueLecteur PolitiquePlateforme(bool annonceDeQt)
{
    TPolitiqueLecteur politique;
    politique.CurseurPourLaRevue = true;
    if (annonceDeQt) {
        // Qt's events carry the new texts themselves.
        politique.Voie = TVoieLecteur::Annonce;
        politique.LieuRenommeParLeFocus = true;
    } else if (QDBusConnection(Connexion).isConnected()) {
        politique.Voie = TVoieLecteur::BusDeQt;
    } else {
        qCWarning(lcLecteur).noquote()
            << "Lecteur d'écran : pas de connexion de Qt au bus d'accessibilité ; les annonces du jeu passent par "
               "les seuls événements standard, qu'un lecteur peut taire.";
        politique.Voie = TVoieLecteur::EvenementsStandard;
    }
    return politique;
}

void EnvoyerSurLeBus(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte)
{
    QDBusConnection bus(Connexion);
    const QString racine = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage signal =
        QDBusMessage::createSignal(racine + QString::number(QAccessible::uniqueId(iface)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(racine + QStringLiteral("root"));
    application.endStructure();
    const QString propriete =
        type == QAccessible::NameChanged ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description");
    signal << propriete << 0 << 0 << QVariant::fromValue(QDBusVariant(texte)) << QVariant::fromValue(application);
    bus.send(signal);
}

void AnnoncerSurLaPlateforme(QAccessibleInterface *, const QString &)
{
    // Orca asks the notification for its text once it shows: the standard event is enough.
}
