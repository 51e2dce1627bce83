// The Windows thumbnailer's time as the file manager asks for it: the class made by COM from
// the registration, initialised with a stream of the saved game, the bitmap painted; the first
// request of the process apart (the DLL loaded, with the Qt linked inside it), then the median
// of the following ones at each size. The process is the thumbnailer's host, as the file
// manager's isolated process is.
// Usage: vignette_windows.exe GRV.exe PARTIE.grv [ROUNDS] (GRV.exe: an installed game, its DLL
// beside it; Windows paths)
#include "vignette_com.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double maintenant()
{
    LARGE_INTEGER compteur, frequence;
    ::QueryPerformanceCounter(&compteur);
    ::QueryPerformanceFrequency(&frequence);
    return 1000.0 * static_cast<double>(compteur.QuadPart) / static_cast<double>(frequence.QuadPart);
}

// One request's time in milliseconds; negative when it gave no bitmap.
double mesurer(const QByteArray &octets, UINT taille)
{
    vignette_com::Reponse reponse;
    const double debut = maintenant();
    vignette_com::Demander(octets, taille, reponse);
    const double fin = maintenant();
    return reponse.Bitmap ? fin - debut : -1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vignette_windows.exe GRV.exe PARTIE.grv [ROUNDS]\n");
        return 2;
    }
    const int tours = argc > 3 ? std::max(1, std::atoi(argv[3])) : 101;
    QFile fichier(QString::fromLocal8Bit(argv[2]));
    if (!fichier.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray octets = fichier.readAll();
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int code = 0;
    if (!vignette_com::Inscrire(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "the registration could not be made\n");
        code = 1;
    } else {
        const double premiere = mesurer(octets, 256);
        std::printf("first request, 256 (the DLL loaded): %.2f ms\n", premiere);
        for (const UINT taille : {96u, 256u, 1024u}) {
            std::vector<double> temps;
            for (int i = 0; i < tours; ++i)
                temps.push_back(mesurer(octets, taille));
            std::sort(temps.begin(), temps.end());
            if (temps.front() < 0)
                code = 1;
            std::printf("one thumbnail, %4u: %.2f ms (median of %d; %.2f to %.2f)\n", taille, temps[temps.size() / 2],
                        tours, temps.front(), temps.back());
        }
    }
    vignette_com::Oublier();
    ::CoUninitialize();
    return code;
}
