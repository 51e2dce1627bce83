// The text of a change sent to readers over AT-SPI, the accessibility bus of Linux desktops.
#include "complements/accessiblegrille.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

void SignalerTexteAuLecteur(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte)
{
    // The event "object:property-change:<property>" of the object, sent on the connection
    // Qt's own bridge holds to the accessibility bus and under the path it gives the object,
    // so that a reader finds the object in this application. Nothing without a bridge.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!iface || !bus.isConnected())
        return;
    const QString propriete =
        type == QAccessible::NameChanged ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description");
    const QString racine = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage signal =
        QDBusMessage::createSignal(racine + QString::number(QAccessible::uniqueId(iface)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(racine + QStringLiteral("root"));
    application.endStructure();
    signal << propriete << 0 << 0 << QVariant::fromValue(QDBusVariant(texte)) << QVariant::fromValue(application);
    bus.send(signal);
}
