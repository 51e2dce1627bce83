// The French catalogues: Qt's own, then ours for the few texts Qt's leaves in English.
#ifndef GRV_COMPLEMENTS_TRADUCTIONS_H
#define GRV_COMPLEMENTS_TRADUCTIONS_H

class QCoreApplication;

// Installs both into the application, which owns them.
void InstallerTraductions(QCoreApplication &application);

#endif
