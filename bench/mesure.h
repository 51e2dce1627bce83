// For the start-up benchmark: MesureDemarrage watches a program's events and, once the
// central widget of its main window has been painted the first time, prints the moment
// (nanoseconds of the real-time clock) and the peak resident memory (kB), then ends the
// program. The game and the bare window it is compared with are measured alike. On Windows
// the moment is the system time counted from the Unix epoch, so that a shell's `date +%s%N`
// compares with it (under Wine both read the host's clock), and the memory the peak working
// set.
#ifndef GRV_BENCH_MESURE_H
#define GRV_BENCH_MESURE_H

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>

#include <cstdio>
#include <ctime>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>

#include <psapi.h>
#endif

class MesureDemarrage : public QObject {
public:
    explicit MesureDemarrage(QCoreApplication &application) : QObject(&application)
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (!vu_ && evenement->type() == QEvent::Paint && objet->isWidgetType()) {
            const auto *fenetre = qobject_cast<const QMainWindow *>(static_cast<QWidget *>(objet)->parentWidget());
            if (fenetre && fenetre->centralWidget() == objet) {
                vu_ = true;
                // The painting first, delivered here, then the moment it ended.
                QCoreApplication::sendEvent(objet, evenement);
                signaler();
                return true;
            }
        }
        return false;
    }

private:
    static void signaler()
    {
        const auto [moment, pic] = instantEtPic();
        std::printf("affiche %lld %s\n", moment, pic.constData());
        std::fflush(stdout);
        // exit(), not quit(): quit() would first ask the windows whether they may close.
        QCoreApplication::exit(0);
    }
#ifdef Q_OS_WIN
    static std::pair<long long, QByteArray> instantEtPic()
    {
        // 100 ns intervals since 1601-01-01; the Unix epoch falls 11 644 473 600 s later.
        FILETIME fichier{};
        ::GetSystemTimePreciseAsFileTime(&fichier);
        const long long intervalles = static_cast<long long>(
            (static_cast<unsigned long long>(fichier.dwHighDateTime) << 32) | fichier.dwLowDateTime);
        const long long moment = (intervalles - 116444736000000000LL) * 100;
        PROCESS_MEMORY_COUNTERS compteurs{};
        compteurs.cb = sizeof compteurs;
        const QByteArray pic = ::GetProcessMemoryInfo(::GetCurrentProcess(), &compteurs, sizeof compteurs)
            ? QByteArray::number(static_cast<qulonglong>(compteurs.PeakWorkingSetSize / 1024))
            : QByteArrayLiteral("?");
        return {moment, pic};
    }
#else
    static std::pair<long long, QByteArray> instantEtPic()
    {
        timespec maintenant{};
        clock_gettime(CLOCK_REALTIME, &maintenant);
        QFile etat(QStringLiteral("/proc/self/status"));
        QByteArray pic = "?";
        if (etat.open(QIODevice::ReadOnly))
            for (const QByteArray &ligne : etat.readAll().split('\n'))
                if (ligne.startsWith("VmHWM:"))
                    pic = ligne.mid(6).trimmed().split(' ').value(0);
        return {static_cast<long long>(maintenant.tv_sec) * 1000000000LL + maintenant.tv_nsec, pic};
    }
#endif
    bool vu_ = false;
};

#endif
