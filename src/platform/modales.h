// The one seam for everything modal: message boxes, file dialogs, the colour dialog
// and dialog forms. The program uses Qt's dialogs; tests install scripted answers.
#ifndef GRV_PLATFORM_MODALES_H
#define GRV_PLATFORM_MODALES_H

#include "platform/types.h"

#include <QString>

class QWidget;
class TFileDialog;
class TColorDialog;
class TDialogForm;

class TModales {
public:
    virtual ~TModales() = default;
    // Lines of texte may be separated by a lone carriage return.
    virtual TReponse MessageBox(QWidget *parent, const QString &texte, const QString &titre, TIcone icone,
                                TBoutons boutons) = 0;
    // True when a name was confirmed; it is then in dialogue.FileName.
    virtual bool ExecuterFichier(QWidget *parent, TFileDialog &dialogue) = 0;
    // True when a colour was confirmed; it is then in dialogue.Color.
    virtual bool ExecuterCouleur(QWidget *parent, TColorDialog &dialogue) = 0;
    // Runs the loop of a form already prepared to be shown, until it sets a modal result, and
    // gives that result.
    virtual int ShowModal(TDialogForm &form) = 0;
};

// Qt's own dialogs, never the desktop's native ones.
class TModalesQt : public TModales {
public:
    TReponse MessageBox(QWidget *parent, const QString &texte, const QString &titre, TIcone icone,
                        TBoutons boutons) override;
    bool ExecuterFichier(QWidget *parent, TFileDialog &dialogue) override;
    bool ExecuterCouleur(QWidget *parent, TColorDialog &dialogue) override;
    int ShowModal(TDialogForm &form) override;
};

#endif
