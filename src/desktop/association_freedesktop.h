// TAssociationFreedesktop: the saved-game type registered the freedesktop.org way, for the
// desktops of Linux and the like.
#ifndef GRV_ASSOCIATION_FREEDESKTOP_H
#define GRV_ASSOCIATION_FREEDESKTOP_H

#include "desktop/association.h"

#include <utility>
#include <vector>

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
// How a desktop entry names a program file, the one rule for the entries the program writes
// and for those installed with it. No entry can carry '%' or '=' in a program's path, and we
// would rather not trust line breaks or other control characters to every reader of the file.
bool LancableDepuisEntree(const QString &chemin);
// The key file's own escaping; the only character that needs it here is the backslash, since
// no value starts with a blank and control characters never get this far (TryExec's value).
QString EchapperValeur(QString valeur);
// The path as one quoted argument of Exec: inside the quotes '"', '`', '$' and '\' take a
// backslash, and that whole text is then escaped as any value, so that "a\b" becomes
// "a\\\\b" in the file. Needs LancableDepuisEntree.
QString ArgumentExec(const QString &chemin);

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

#endif  // GRV_ASSOCIATION_FREEDESKTOP_H
