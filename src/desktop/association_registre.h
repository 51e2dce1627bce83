// TAssociationRegistre: the saved-game type registered in Windows' registry.
#ifndef GRV_ASSOCIATION_REGISTRE_H
#define GRV_ASSOCIATION_REGISTRE_H

#include "desktop/association.h"

// Under HKEY_CURRENT_USER\Software\Classes, which Windows merges into HKEY_CLASSES_ROOT (the
// machine's classes take administrator rights), for the pattern "*.<ext>" and class <Classe>:
//   .<ext>                          (default) <Classe>, only when HKEY_CLASSES_ROOT\.<ext> is not
//                                   there yet: a type another program registered first is left to it
//   <Classe>                        (default) the identity's Description
//   <Classe>\DefaultIcon            (default) "<program>,0"
//   <Classe>\shell\open\command     (default) "\"<program>\" \"%1\""
// and, when the thumbnailer's DLL <Vignetteur>.dll is beside the program, its COM class and the
// type's thumbnail handler:
//   CLSID\<ClasseVignette>\InprocServer32   (default) "<folder>\<Vignetteur>.dll",
//                                           ThreadingModel "Apartment"
//   .<ext>\ShellEx\{e357fccd-...}           (default) <ClasseVignette>, only while the user's
//                                           .<ext> names <Classe>
// A value is written only when it differs; ActualiserCaches then tells the shell that the
// file types changed, so that its windows show the new icon and command.
class TAssociationRegistre : public TAssociation {
public:
    explicit TAssociationRegistre(TIdentite identite);
    void Associer(const QString &executable) override;
    void ActualiserCaches() override;

private:
    TIdentite identite_;
    bool change_ = false;
};

#endif  // GRV_ASSOCIATION_REGISTRE_H
