// TAssociation: tells the desktop that saved games open with this program, so that opening a
// ".grv" file from the file manager starts it with that file as its first argument.
#ifndef GRV_ASSOCIATION_H
#define GRV_ASSOCIATION_H

#include <QString>

// The one reverse-DNS name of the program's desktop files: the MIME package, the icon, the
// installed launcher and the metainfo. CMake defines it once, for the code and the install rules.
inline const QString IdBureau = QStringLiteral(GRV_ID);
// The saved-game type and its file-name pattern.
inline const QString TypePartie = QStringLiteral("application/x-gorvane-save");
inline const QString MotifPartie = QStringLiteral("*.grv");

// The operations start-up needs to register the saved-game type with the desktop.
class TAssociation {
public:
    virtual ~TAssociation() = default;
    // Registers the type for this program file; throws std::runtime_error on any failure
    // (what was written before the failure stays).
    virtual void Associer(const QString &executable) = 0;
};

// Per user, under $XDG_DATA_HOME (default ~/.local/share):
//   mime/packages/<IdBureau>.xml          the type, with the pattern unless another type has it
//   applications/<IdOuverture>.desktop    the hidden entry that opens a saved game
//   icons/hicolor/<size>/apps/<IdBureau>.png and scalable/apps/<IdBureau>.svg
//   <IdBureau>/GRV                        a link to the program, when its path cannot be
//                                         written in a desktop entry ('%', '=', control characters)
// A file is replaced only when its content changes; then update-mime-database or
// update-desktop-database refreshes the desktop's caches, when installed. Nothing is written
// when the system's folders already register the type for this program (the package's
// launcher starts it) and the user's folder holds no registration of an earlier copy.
class TAssociationFreedesktop : public TAssociation {
public:
    // Not IdBureau: a hidden entry of the launcher's own name, found first in the user's
    // folder, would hide the installed launcher from the menus.
    static inline const QString IdOuverture = IdBureau + QStringLiteral(".Ouvrir");

    void Associer(const QString &executable) override;
};

#endif  // GRV_ASSOCIATION_H
