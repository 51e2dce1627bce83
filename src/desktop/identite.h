// TIdentite: who the program is to the desktop. The program hands it to the platform once,
// at start; the settings file's folder and the file-type registration take it as data.
#ifndef GRV_DESKTOP_IDENTITE_H
#define GRV_DESKTOP_IDENTITE_H

#include <QString>

struct TIdentite {
    QString Id;                    // reverse-DNS name of the launcher, the icon, the MIME package and the metainfo
    QString Nom;                   // the program's name in menus
    QString TypeMime;              // the type of its documents
    QString Motif;                 // their file-name pattern, "*.ext"
    QString PaquetMime;            // the MIME package declaring the type, with its pattern (a resource)
    QString DossierIcones;         // its icons, as hicolor/<size>/apps/<Id>.<ext> below this folder (a resource)
    QString DossierConfiguration;  // its folder in the user's configuration folder
    QString NomLien;               // the link to the program when its path cannot go in a desktop entry
    QString Vignetteur;            // the program that draws a document's thumbnail, beside the program
    QString Classe;                // the type's class in Windows' registry, which its pattern's extension names
    QString Description;           // the type as Windows' file manager names it
    QString ClasseVignette;        // the COM class of the thumbnailer's DLL on Windows, "{...}"
};

// The game's own identity.
const TIdentite &IdentiteGorvane();

#endif
