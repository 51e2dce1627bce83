// The program's names: its caption and its identity on the desktop.
#ifndef GRV_FORMS_PROGRAMME_H
#define GRV_FORMS_PROGRAMME_H

#include "desktop/identite.h"

#include <QString>

inline const QString TitreProgramme = QStringLiteral("Zorvel's Gorvane");

const TIdentite &IdentiteGorvane();

#endif
