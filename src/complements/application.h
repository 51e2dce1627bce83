// The application with the general failure handler: a failure escaping any event handler or
// slot is shown in a box with its text, the program's title and the error icon, and the
// program goes on.
#ifndef GRV_COMPLEMENTS_APPLICATION_H
#define GRV_COMPLEMENTS_APPLICATION_H

#include <QApplication>
#include <exception>

class TModales;

class TApplication : public QApplication {
    Q_OBJECT
public:
    // titre: the caption of the failure boxes; modales: where they are shown (kept, not owned).
    TApplication(int &argc, char **argv, const QString &titre, TModales &modales);

    bool notify(QObject *receveur, QEvent *evenement) override;

    // The failure handler itself, for a failure caught outside an event (during start-up).
    void SignalerEchec(const std::exception &e);
    void SignalerEchec(const QString &texte);

private:
    QString titre_;
    TModales *modales_;
};

// Hands a failure caught in a handler to the program's failure handler, so that it never
// unwinds through Qt's own frames; rethrows it when the application is no TApplication.
// Call it from a catch block.
void SignalerEchec(const std::exception &e);

#endif
