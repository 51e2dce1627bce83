// Texts for readers on Windows: Qt's UI Automation bridge carries Qt's own events, the
// standard way there; there is no bus to send anything beside them.
#include "complements/voixlecteur_plateforme.h"

TVoieLecteur VoiePlateforme() { return TVoieLecteur::EvenementsStandard; }

void EnvoyerSurLeBus(QAccessibleInterface *, QAccessible::Event, const QString &)
{
    // Never called: VoiePlateforme never answers BusDeQt here.
}

void AnnoncerSurLaPlateforme(QAccessibleInterface *, const QString &)
{
    // Qt's UI Automation bridge carries the standard event alone.
}
