// TAssociation: tells the desktop that saved games open with this program, so that opening a
// ".grv" file from the file manager starts it with that file as its first argument.
#ifndef GRV_ASSOCIATION_H
#define GRV_ASSOCIATION_H

#include "desktop/identite.h"

#include <QString>

#include <memory>

// The operations start-up needs to register the saved-game type with the desktop.
class TAssociation {
public:
    virtual ~TAssociation() = default;
    // Registers the type for this program file; throws std::runtime_error on any failure
    // (what was written before the failure stays).
    virtual void Associer(const QString &executable) = 0;
    // Starts, detached, the tools that refresh the desktop's caches after what Associer
    // wrote: nothing waits for them, and start-up calls this once the window is painted.
    virtual void ActualiserCaches() {}
};

// The registration of the platform the program was built for, for the identity.
std::unique_ptr<TAssociation> AssociationDuSysteme(const TIdentite &identite);

#endif  // GRV_ASSOCIATION_H
