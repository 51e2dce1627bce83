#include "complements/voixlecteur.h"

#include "complements/voixlecteur_plateforme.h"

#include <QRegularExpression>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace {

TPolitiqueLecteur politique;

// Qt's announcement: a reader speaks texte at once, interrupting what it was saying. Raised on
// iface, which must be valid: Qt 6.8's AT-SPI bridge drops it otherwise.
void annoncer([[maybe_unused]] QAccessibleInterface *iface, [[maybe_unused]] const QString &texte)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent annonce(iface, texte);
    annonce.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&annonce);
#endif
}

}  // namespace

const TPolitiqueLecteur &PolitiqueLecteur()
{
    if (politique.Voie == TVoieLecteur::Indeterminee && QAccessible::isActive())
        politique = PolitiquePlateforme(QT_VERSION >= QT_VERSION_CHECK(6, 8, 0));
    return politique;
}

TVoieLecteur VoieLecteur() { return politique.Voie; }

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
    if (PolitiqueLecteur().NouvelleAnnoncee()) {
        annoncer(nouvelle, texte);
        return;
    }
    // The standard event: AT-SPI's "showing" state set, which Orca speaks for a notification
    // wherever the focus is.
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
    switch (PolitiqueLecteur().Voie) {
    case TVoieLecteur::Annonce:
        // Qt's event carried the new name; a description said at once is news.
        if (type == QAccessible::DescriptionChanged && !texte.isEmpty())
            annoncer(iface, texte);
        break;
    case TVoieLecteur::BusDeQt:
    case TVoieLecteur::NotificationUia:
        EnvoyerSurLeBus(iface, type, texte);
        break;
    default:
        break;
    }
}
