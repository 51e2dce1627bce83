// For the start-up benchmark: MesureDemarrage watches a program's events and, once the
// central widget of its main window has been painted the first time, prints the moment
// (nanoseconds of the real-time clock) and the peak resident memory (kB), then ends the
// program. The game and the bare window it is compared with are measured alike.
#ifndef GRV_BENCH_MESURE_H
#define GRV_BENCH_MESURE_H

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>

#include <cstdio>
#include <ctime>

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
        QCoreApplication::exit(0);
    }
    bool vu_ = false;
};

#endif
