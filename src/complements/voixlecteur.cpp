#include "complements/voixlecteur.h"

#include "complements/voixlecteur_plateforme.h"

#include <QRegularExpression>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace {

TVoieLecteur voie = TVoieLecteur::Indeterminee;

}  // namespace

TVoieLecteur VoieLecteur() { return voie; }

QString TexteParle(const QString &texte)
{
    static const QRegularExpression feminin(QStringLiteral("(\\w+)\\(e\\)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression deuxPointsFinal(QStringLiteral("\\s*:\\s*$"));
    static const QRegularExpression deuxPoints(QStringLiteral("\\s+:\\s"), QRegularExpression::MultilineOption);
    QString dit = texte;
    dit.replace(feminin, QStringLiteral("\\1 ou \\1e"));
    dit.replace(QStringLiteral("C++"), QStringLiteral("C plus plus"));
    dit.replace(deuxPointsFinal, QString());
    dit.replace(deuxPoints, QStringLiteral(", "));
    return dit;
}

void AnnoncerAuLecteur(QAccessibleInterface *nouvelle, const QString &texte)
{
    // The standard event: AT-SPI's "showing" state set, which Orca speaks for a notification
    // wherever the focus is (Qt 6.4 gives the role as AT-SPI's notification).
    QAccessibleEvent montree(nouvelle, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&montree);
    AnnoncerSurLaPlateforme(nouvelle, texte);
}

void DireAuLecteur(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte)
{
    if (!iface)
        return;
    QAccessibleEvent evenement(iface, type);
    QAccessible::updateAccessibility(&evenement);
    if (!QAccessible::isActive())
        return;
    if (voie == TVoieLecteur::Indeterminee)
        voie = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? TVoieLecteur::Annonce : VoiePlateforme();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own way to have a text spoken: the news, not a name kept true.
    if (type == QAccessible::DescriptionChanged && !texte.isEmpty()) {
        QAccessibleAnnouncementEvent annonce(iface, texte);
        QAccessible::updateAccessibility(&annonce);
    }
#else
    if (voie == TVoieLecteur::BusDeQt || voie == TVoieLecteur::NotificationUia)
        EnvoyerSurLeBus(iface, type, texte);
#endif
}
