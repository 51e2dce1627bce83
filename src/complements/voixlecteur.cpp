#include "complements/voixlecteur.h"

#include "complements/voixlecteur_plateforme.h"

#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace {

TVoieLecteur voie = TVoieLecteur::Indeterminee;

}  // namespace

TVoieLecteur VoieLecteur() { return voie; }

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
