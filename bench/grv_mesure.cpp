// The game as it starts for players, with the start-up measurement watching it.
#include "forms/demarrage.h"
#include "mesure.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return LancerGorvane(argc, argv, [](QApplication &application) { new MesureDemarrage(application); });
}
