// voixlecteur: the one door by which a text reaches a screen reader at once: the news, shown
// by an object of role notification, and the new name or description of an object. It leans
// on one Qt version's and one reader's habits; what it assumes is said beside the code, and
// the standard way stands beside it.
#ifndef GRV_COMPLEMENTS_VOIXLECTEUR_H
#define GRV_COMPLEMENTS_VOIXLECTEUR_H

#include <QAccessible>
#include <QString>

// Tells readers that the name or the description (type: NameChanged or DescriptionChanged) of
// iface became texte, and makes a description change heard where the reader stands.
void DireAuLecteur(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte);

// Readers speak texte at once, whatever they stand on: nouvelle, an object of role
// notification that holds it, shows.
void AnnoncerAuLecteur(QAccessibleInterface *nouvelle, const QString &texte);

// What a reader is given for a visible text: the signs a voice would read aloud said in words
// ("sûr(e)" as "sûr ou sûre", "C++" as "C plus plus", a label's colon left out).
QString TexteParle(const QString &texte);

// How a text reaches a reader on this run, found on the first call made while a reader is
// active: Qt's standard events, with the text sent alongside on Qt's own accessibility-bus
// connection (Qt before 6.8), or with Qt's announcement event (6.8 and later), or on Windows
// as a UI Automation notification; or, where the connection is not there, the standard
// events alone, said once on the error output.
enum class TVoieLecteur { Indeterminee, BusDeQt, Annonce, EvenementsStandard, NotificationUia };
TVoieLecteur VoieLecteur();

#endif
