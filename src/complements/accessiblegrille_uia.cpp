// Readers on Windows, through Qt's UI Automation bridge alone.
#include "complements/accessiblegrille.h"

void SignalerTexteAuLecteur(QAccessibleInterface *, QAccessible::Event, const QString &)
{
    // Nothing goes beside Qt's event. Its bridge turns a name change into UI Automation's
    // property-change event for combo boxes only, and a description change into none: a
    // reader there hears a cell's new text when it reads the cell again.
}
