// The game as it starts for players, with the start-up measurement watching it from the
// moment its application exists.
#include "forms/demarrage.h"
#include "mesure.h"

#include <QCoreApplication>

namespace {

void installerMesure() { new MesureDemarrage(*QCoreApplication::instance()); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installerMesure)

int main(int argc, char **argv) { return LancerGorvane(argc, argv); }
