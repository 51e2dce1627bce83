// The game's names and its identity on the desktop, in one place.
#ifndef GRV_FORMS_GORVANE_H
#define GRV_FORMS_GORVANE_H

#include "desktop/identite.h"

#include <QString>
#include <functional>

class TApplication;

inline const QString TitreProgramme = QStringLiteral("Zorvel's Gorvane");

const TIdentite &IdentiteGorvane();

// The program: the terminal's options, the application, the main window, then the colour
// dialog, and the message loop. avantBoucle, when given, sees the application just before
// the loop starts.
int LancerGorvane(int argc, char **argv, const std::function<void(TApplication &)> &avantBoucle = {});

#endif
