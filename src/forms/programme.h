// The program's caption, and its identity on the desktop (desktop/programme).
#ifndef GRV_FORMS_PROGRAMME_H
#define GRV_FORMS_PROGRAMME_H

#include "desktop/programme.h"

#include <QString>

inline const QString TitreProgramme = QStringLiteral("Zorvel's Gorvane");

#endif
