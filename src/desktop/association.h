// TAssociation: tells the desktop that saved games open with this program, so that opening a
// ".grv" file from the file manager starts it with that file as its first argument.
#ifndef GRV_ASSOCIATION_H
#define GRV_ASSOCIATION_H

#include "desktop/identite.h"

#include <QString>

#include <utility>
#include <vector>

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

// Per user, under $XDG_DATA_HOME (default ~/.local/share), for the identity's Id:
//   mime/packages/<Id>.xml               the identity's MIME package, without its pattern
//                                        when another type already has it
//   applications/<Id>.Ouvrir.desktop     the hidden entry that opens a document
//   icons/hicolor/<size>/apps/<Id>.png and scalable/apps/<Id>.svg
//   thumbnailers/<Id>.thumbnailer        the thumbnailer beside the program (<Vignetteur>),
//                                        which the thumbnail services start for the type
//   <Id>/<NomLien>, <Id>/<Vignetteur>    links to the program and the thumbnailer, when their
//                                        path cannot be written in a desktop entry ('%', '=',
//                                        control characters)
// A file is replaced only when its content changes; then ActualiserCaches starts
// update-mime-database or update-desktop-database, when installed, to refresh the desktop's
// caches, and leaves them running on their own. Nothing is written
// when the system's folders already register the type for this program (the package's
// launcher starts it, its thumbnailer entry the thumbnailer beside it) and the user's folder
// holds no registration of an earlier copy.
class TAssociationFreedesktop : public TAssociation {
public:
    explicit TAssociationFreedesktop(TIdentite identite);
    void Associer(const QString &executable) override;
    void ActualiserCaches() override;
    // Not the launcher's Id: a hidden entry of the launcher's own name, found first in the
    // user's folder, would hide the installed launcher from the menus.
    QString IdOuverture() const;

private:
    TIdentite identite_;
    std::vector<std::pair<QString, QString>> outils_;  // tool, folder: the caches to refresh
};

#endif  // GRV_ASSOCIATION_H
