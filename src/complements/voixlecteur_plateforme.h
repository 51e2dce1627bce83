// What differs by platform in how a text reaches a screen reader (voixlecteur): one file for
// AT-SPI, the accessibility bus of Linux desktops, one for Windows.
#ifndef GRV_COMPLEMENTS_VOIXLECTEUR_PLATEFORME_H
#define GRV_COMPLEMENTS_VOIXLECTEUR_PLATEFORME_H

#include "complements/voixlecteur.h"

// The reader policy of this platform, found on the first text told while a reader is active;
// annonceDeQt: the running Qt raises QAccessibleAnnouncementEvent.
TPolitiqueLecteur PolitiquePlateforme(bool annonceDeQt);
// With the way BusDeQt: the text sent beside Qt's event, on Qt's own connection to the bus;
// with NotificationUia, raised on the object's window as a UI Automation notification.
void EnvoyerSurLeBus(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte);

// What the platform adds to the standard event that shows a piece of news.
void AnnoncerSurLaPlateforme(QAccessibleInterface *nouvelle, const QString &texte);

#endif
