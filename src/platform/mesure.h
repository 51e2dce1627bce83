// For the start-up benchmark: once the first window is painted, a program run with
// GRV_MESURE_DEMARRAGE set prints the moment (nanoseconds of the real-time clock) and its
// peak resident memory (kB), then ends. Header only, so the bare window it is compared
// with can share it without linking anything of the game.
#ifndef GRV_PLATFORM_MESURE_H
#define GRV_PLATFORM_MESURE_H

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

inline void SignalerPremierAffichage()
{
    if (qEnvironmentVariableIsEmpty("GRV_MESURE_DEMARRAGE"))
        return;
    timespec maintenant{};
    clock_gettime(CLOCK_REALTIME, &maintenant);
    QFile etat(QStringLiteral("/proc/self/status"));
    QByteArray pic = "?";
    if (etat.open(QIODevice::ReadOnly))
        for (const QByteArray &ligne : etat.readAll().split('\n'))
            if (ligne.startsWith("VmHWM:"))
                pic = ligne.mid(6).trimmed().split(' ').value(0);
    std::printf("affiche %lld %s\n", static_cast<long long>(maintenant.tv_sec) * 1000000000LL + maintenant.tv_nsec,
                pic.constData());
    std::fflush(stdout);
    // exit(), not quit(): quit() would first ask the windows whether they may close.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

#endif
