#include "complements/accessiblegrille.h"

#include "complements/voixlecteur.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include <utility>

namespace {

class TAccessibleGrille;

const char *const ProprieteBarreFenetre = "grvBarreDeFenetre";

bool barreDeFenetre(const QObject *objet) { return objet && objet->property(ProprieteBarreFenetre).toBool(); }

// An empty text whose caret moves where the reader stands at each change of the board, where
// the reader policy asks for it (voixlecteur.h). Empty, it adds nothing to the review of the
// screen: the object and its children are reviewed as before.
bool curseurPourLaRevue() { return PolitiqueLecteur().CurseurPourLaRevue; }

class TCurseurSeul : public QAccessibleTextInterface {
public:
    // The caret moves between the two ends of the empty text, so that each move is one.
    void Bouger(QAccessibleInterface *iface)
    {
        curseur_ = 1 - curseur_;
        QAccessibleTextCursorEvent evenement(iface, curseur_);
        QAccessible::updateAccessibility(&evenement);
    }
    void selection(int, int *debut, int *fin) const override { *debut = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return curseur_; }
    void setCursorPosition(int) override {}
    QString text(int, int) const override { return {}; }
    int characterCount() const override { return 0; }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *debut, int *fin) const override
    {
        *debut = *fin = 0;
        return {};
    }

private:
    int curseur_ = 0;
};

// A part of the grid with no widget of its own, and no children: a header or a cell.
class TAccessibleElement : public QAccessibleInterface {
public:
    explicit TAccessibleElement(TAccessibleGrille &grille) : grille_(grille) {}
    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.readOnly = true;
        return etat;
    }

protected:
    TAccessibleGrille &grille_;
};

// A column's header: the strip above it, as the review of the screen reads it.
class TAccessibleEnTete : public TAccessibleElement {
public:
    TAccessibleEnTete(TAccessibleGrille &grille, int colonne) : TAccessibleElement(grille), colonne_(colonne) {}
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

private:
    const int colonne_;
};

class TAccessibleCase : public TAccessibleElement, public QAccessibleTableCellInterface, public TCurseurSeul {
public:
    TAccessibleCase(TAccessibleGrille &grille, int ligne, int colonne)
        : TAccessibleElement(grille), ligne_(ligne), colonne_(colonne)
    {
    }
    QString text(QAccessible::Text t) const override;
    using TCurseurSeul::text;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && curseurPourLaRevue())
            return static_cast<QAccessibleTextInterface *>(this);
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    // A reader says a cell's header before the cell whenever the column changes: the cell
    // alone is heard, its name saying its column.
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return colonne_; }
    int rowIndex() const override { return ligne_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // None, as the reader policy's board says (voixlecteur.h).
    QAccessibleInterface *table() const override { return nullptr; }

private:
    const int ligne_;
    const int colonne_;
};

// The widget as a grid of cells: the column headers, then the cells row by row, then the
// widget's own child widgets. A canvas, not a table, for a reader (the reader policy's board,
// voixlecteur.h); the cells still answer by row and column through the table interface.
class TAccessibleGrille : public QAccessibleWidget, public QAccessibleTableInterface, public TCurseurSeul {
public:
    TAccessibleGrille(QWidget *zone, TAvecGrilleAccessible &source)
        : QAccessibleWidget(zone, QAccessible::Canvas), source_(source), grille_(source.GrilleAccessible())
    {
    }
    ~TAccessibleGrille() override
    {
        for (QAccessible::Id id : std::as_const(enfants_))
            QAccessible::deleteAccessibleInterface(id);
    }

    const TGrilleAccessible &Grille() const { return grille_; }
    // The cell where the reader stands, while the widget has the keyboard.
    bool Courante(int ligne, int colonne) const
    {
        return source_.LigneLue() == ligne && source_.ColonneLue() == colonne && widget()->hasFocus();
    }
    QRect VersEcran(const QRect &r) const { return QRect(widget()->mapToGlobal(r.topLeft()), r.size()); }
    QAccessibleInterface *EnTete(int colonne) const
    {
        return enfant(colonne, [&] { return new TAccessibleEnTete(*self(), colonne); });
    }

    // Tells what changed, and has the review of the screen start anew.
    void SignalerTout();
    void SignalerFocus()
    {
        if (widget()->hasFocus() && source_.SurUneCase())
            signaler(lue(), QAccessible::Focus);
    }
    // The place where the reader stands: its cell, or the grid.
    QAccessibleInterface *lue() const
    {
        QAccessibleInterface *cellule = cellAt(source_.LigneLue(), source_.ColonneLue());
        return cellule ? cellule : self();
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return grille_.Nom;
        case QAccessible::Description:
            return grille_.Description ? grille_.Description() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    using TCurseurSeul::text;
    int childCount() const override { return nbCellules() + static_cast<int>(enfantsWidgets().size()); }
    QAccessibleInterface *focusChild() const override
    {
        if (widget()->hasFocus() && source_.SurUneCase())
            return lue();
        return QAccessibleWidget::focusChild();
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        const int cellules = nbCellules();
        if (index >= cellules)
            return enfantsWidgets().value(index - cellules);
        if (index < grille_.Colonnes)
            return EnTete(index);
        const int i = index - grille_.Colonnes;
        return cellAt(i / grille_.Colonnes, i % grille_.Colonnes);
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        if (!enfant)
            return -1;
        if (enfant->object()) {
            const int i = static_cast<int>(enfantsWidgets().indexOf(const_cast<QAccessibleInterface *>(enfant)));
            return i < 0 ? -1 : nbCellules() + i;
        }
        for (int i = 0; i < nbCellules(); ++i)
            if (child(i) == enfant)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int l = 0; l < grille_.Lignes; ++l)
            for (int c = 0; c < grille_.Colonnes; ++c)
                if (grille_.RectCase(l, c).contains(local))
                    return cellAt(l, c);
        QAccessibleInterface *enfant = QAccessibleWidget::childAt(x, y);
        return enfant && barreDeFenetre(enfant->object()) ? nullptr : enfant;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        if (type == QAccessible::TextInterface && curseurPourLaRevue())
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int ligne, int colonne) const override
    {
        if (ligne < 0 || ligne >= grille_.Lignes || colonne < 0 || colonne >= grille_.Colonnes)
            return nullptr;
        const int cle = grille_.Colonnes + ligne * grille_.Colonnes + colonne;
        return enfant(cle, [&] { return new TAccessibleCase(*self(), ligne, colonne); });
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int colonne) const override { return grille_.EnTeteColonne(colonne); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grille_.Colonnes; }
    int rowCount() const override { return grille_.Lignes; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    TAccessibleGrille *self() const { return const_cast<TAccessibleGrille *>(this); }
    // The child widgets, but a status bar that belongs to the window.
    QList<QAccessibleInterface *> enfantsWidgets() const
    {
        QList<QAccessibleInterface *> enfants;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
            if (QAccessibleInterface *enfant = QAccessibleWidget::child(i); enfant && !barreDeFenetre(enfant->object()))
                enfants.append(enfant);
        return enfants;
    }
    int nbCellules() const { return grille_.Colonnes * (grille_.Lignes + 1); }
    // The headers and the cells are made when first asked for, and live as long as the grid.
    template <class Creer> QAccessibleInterface *enfant(int cle, Creer creer) const
    {
        if (const QAccessible::Id id = enfants_.value(cle))
            return QAccessible::accessibleInterface(id);
        QAccessibleInterface *iface = creer();
        enfants_.insert(cle, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }
    void retenir()
    {
        retenu_ = true;
        textes_.clear();
        for (int l = 0; l < grille_.Lignes; ++l)
            for (int c = 0; c < grille_.Colonnes; ++c)
                textes_.append(grille_.TexteCase(l, c));
        entetes_.clear();
        for (int c = 0; c < grille_.Colonnes; ++c)
            entetes_.append(grille_.EnTeteColonne(c));
    }
    // The reader's review of the screen starts anew from the grid shown, from where the
    // reader stands: only there is a moved caret heard of.
    void rafraichirRevue()
    {
        QAccessibleInterface *lieu = lue();
        if (auto *curseur = dynamic_cast<TCurseurSeul *>(lieu); curseur && curseurPourLaRevue())
            curseur->Bouger(lieu);
    }
    static void signaler(QAccessibleInterface *iface, QAccessible::Event type)
    {
        QAccessibleEvent evenement(iface, type);
        QAccessible::updateAccessibility(&evenement);
    }

    TAvecGrilleAccessible &source_;
    const TGrilleAccessible grille_;  // a copy: the registry may move its own
    mutable QHash<int, QAccessible::Id> enfants_;
    // Qt makes this interface whenever the widget is shown, reader or not: what the reader
    // was told is gathered only at the first change told to one.
    bool retenu_ = false;
    QStringList textes_;
    QStringList entetes_;
};

bool TAccessibleElement::isValid() const { return grille_.isValid(); }

QAccessibleInterface *TAccessibleElement::parent() const { return &grille_; }

QString TAccessibleEnTete::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? grille_.Grille().EnTeteColonne(colonne_) : QString();
}

QRect TAccessibleEnTete::rect() const
{
    // The strip above the column's top cell, where its number is drawn.
    QRect haut = grille_.Grille().RectCase(0, colonne_);
    for (int l = 1; l < grille_.Grille().Lignes; ++l)
        if (const QRect r = grille_.Grille().RectCase(l, colonne_); r.top() < haut.top())
            haut = r;
    return grille_.VersEcran(QRect(haut.left(), haut.top() - haut.height() / 2, haut.width(), haut.height() / 2));
}

QString TAccessibleCase::text(QAccessible::Text t) const
{
    return isValid() && t == QAccessible::Name ? grille_.Grille().TexteCase(ligne_, colonne_) : QString();
}

QAccessible::State TAccessibleCase::state() const
{
    QAccessible::State etat = TAccessibleElement::state();
    etat.focusable = true;
    etat.focused = grille_.Courante(ligne_, colonne_);
    return etat;
}

QRect TAccessibleCase::rect() const
{
    return isValid() ? grille_.VersEcran(grille_.Grille().RectCase(ligne_, colonne_)) : QRect();
}

void TAccessibleGrille::SignalerTout()
{
    // Told for the first time, every cell counts as changed: the reader fetches it again.
    const bool premiere = !retenu_;
    const QStringList avant = textes_;
    const QStringList entetesAvant = entetes_;
    retenir();
    QAccessibleInterface *lieu = lue();
    for (int i = 0; i < textes_.size(); ++i) {
        if (!premiere && textes_[i] == avant.value(i))
            continue;
        QAccessibleInterface *cellule = cellAt(i / grille_.Colonnes, i % grille_.Colonnes);
        if (cellule == lieu && PolitiqueLecteur().LieuRenommeParLeFocus)
            signaler(lieu, QAccessible::Focus);
        else
            DireAuLecteur(cellule, QAccessible::NameChanged, textes_[i]);
    }
    for (int c = 0; c < entetes_.size(); ++c)
        if (premiere || entetes_[c] != entetesAvant.value(c))
            DireAuLecteur(EnTete(c), QAccessible::NameChanged, entetes_[c]);
    rafraichirRevue();
}

const char *const ProprieteNomLu = "grvNomLu";

// The status bars that belong to the window though another widget holds them.
QList<QWidget *> barresDe(QWidget *fenetre)
{
    QList<QWidget *> barres;
    for (QStatusBar *barre : fenetre->findChildren<QStatusBar *>())
        if (barreDeFenetre(barre) && barre->window() == fenetre)
            barres.append(barre);
    return barres;
}

// A main window whose children, for a reader, end with its status bar.
class TAccessibleFenetre : public QAccessibleWidget {
public:
    explicit TAccessibleFenetre(QWidget *fenetre) : QAccessibleWidget(fenetre, QAccessible::Window) {}
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(barresDe(widget()).size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int propres = QAccessibleWidget::childCount();
        if (index < propres)
            return QAccessibleWidget::child(index);
        QWidget *barre = barresDe(widget()).value(index - propres);
        return barre ? QAccessible::queryAccessibleInterface(barre) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        const int i = enfant ? static_cast<int>(barresDe(widget()).indexOf(enfant->object())) : -1;
        return i >= 0 ? QAccessibleWidget::childCount() + i : QAccessibleWidget::indexOfChild(enfant);
    }
};

// The words a reader reads for an exposed status bar, kept by the bar as its child (found by
// its C++ type: it declares no meta-object of its own), and the bar's latest news.
class TTexteLu : public QObject {
public:
    TTexteLu(QStatusBar *barre, std::function<QString()> texte) : QObject(barre), Texte(std::move(texte)) {}
    ~TTexteLu() override
    {
        for (QAccessible::Id id : std::as_const(Nouvelles))
            QAccessible::deleteAccessibleInterface(id);
    }
    const std::function<QString()> Texte;
    // The bar's name as last told with the news.
    QString NomDit;
    // A new notification for each piece of news (the reader policy, voixlecteur.h); the last
    // few still answer a reader that asks late.
    QList<QAccessible::Id> Nouvelles;
};

TTexteLu *texteLuDe(const QStatusBar *barre)
{
    for (QObject *enfant : barre->children())
        if (auto *texteLu = dynamic_cast<TTexteLu *>(enfant))
            return texteLu;
    return nullptr;
}

// A piece of news in the status bar: a notification, shown or announced as the reader policy
// says. It takes no room on the screen, so that a review of the screen never reads old news.
class TAccessibleNouvelle : public QAccessibleInterface {
public:
    TAccessibleNouvelle(QStatusBar *barre, const QString &texte) : barre_(barre), texte_(texte) {}
    bool isValid() const override { return barre_; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(barre_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? texte_ : QString(); }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.readOnly = true;
        // Announced, it never shows: a reader reading the status bar leaves it out.
        etat.invisible = PolitiqueLecteur().NouvelleAnnoncee();
        return etat;
    }

private:
    QPointer<QStatusBar> barre_;
    const QString texte_;
};

// That status bar: its window is its parent, its name the words it was given.
class TAccessibleBarreEtat : public QAccessibleWidget {
public:
    explicit TAccessibleBarreEtat(QStatusBar *barre) : QAccessibleWidget(barre, QAccessible::StatusBar) {}
    // Its widgets, then the latest news.
    int childCount() const override { return QAccessibleWidget::childCount() + (nouvelle() ? 1 : 0); }
    QAccessibleInterface *child(int index) const override
    {
        const int propres = QAccessibleWidget::childCount();
        return index < propres ? QAccessibleWidget::child(index) : index == propres ? nouvelle() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *enfant) const override
    {
        return enfant && enfant == nouvelle() ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(enfant);
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(widget()->window()); }
    QString text(QAccessible::Text t) const override
    {
        const auto *barre = static_cast<const QStatusBar *>(widget());
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (const TTexteLu *texteLu = texteLuDe(barre))
            return texteLu->Texte();
        return barre->currentMessage();
    }

private:
    QAccessibleInterface *nouvelle() const
    {
        const TTexteLu *texteLu = texteLuDe(static_cast<const QStatusBar *>(widget()));
        return texteLu && !texteLu->Nouvelles.isEmpty() ? QAccessible::accessibleInterface(texteLu->Nouvelles.last())
                                                        : nullptr;
    }
};

// An item of a menu bar without a menu, read by the name it was given: what Qt's own item
// reads (the text without its '&'), with that name.
class TAccessibleItemBarre : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TAccessibleItemBarre(QMenuBar *barre, QAction *item) : barre_(barre), item_(item) {}
    bool isValid() const override { return barre_ && item_; }
    QObject *object() const override { return item_; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(barre_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    void setText(QAccessible::Text, const QString &) override {}
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return item_->property(ProprieteNomLu).toString();
        if (t == QAccessible::Accelerator)
            return item_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = barre_->actionGeometry(item_);
        return QRect(barre_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        if (!isValid())
            return etat;
        etat.focusable = true;
        etat.disabled = !item_->isEnabled();
        etat.invisible = !item_->isVisible();
        etat.focused = barre_->activeAction() == item_;
        etat.hotTracked = etat.focused;
        return etat;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &nom) override
    {
        if (isValid() && nom == pressAction() && item_->isEnabled())
            item_->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {text(QAccessible::Accelerator)}; }

private:
    QPointer<QMenuBar> barre_;
    QPointer<QAction> item_;
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    // Asked for each class of the object's meta-object chain, from the most derived.
    Q_UNUSED(classe);
    if (auto *item = qobject_cast<QAction *>(objet); item && item->property(ProprieteNomLu).isValid())
        for (QObject *lieu : item->associatedObjects())
            if (auto *barre = qobject_cast<QMenuBar *>(lieu))
                return new TAccessibleItemBarre(barre, item);
    auto *widget = qobject_cast<QWidget *>(objet);
    if (!widget)
        return nullptr;
    if (auto *barre = qobject_cast<QStatusBar *>(widget); barre && barreDeFenetre(barre))
        return new TAccessibleBarreEtat(barre);
    if (qobject_cast<QMainWindow *>(widget) && !barresDe(widget).isEmpty())
        return new TAccessibleFenetre(widget);
    if (auto *source = dynamic_cast<TAvecGrilleAccessible *>(widget))
        return new TAccessibleGrille(widget, *source);
    return nullptr;
}

TAccessibleGrille *grilleDe(TAvecGrilleAccessible *source)
{
    auto *zone = dynamic_cast<QWidget *>(source);
    if (!QAccessible::isActive() || !zone)
        return nullptr;
    return dynamic_cast<TAccessibleGrille *>(QAccessible::queryAccessibleInterface(zone));
}

}  // namespace

void InstallerAccessibilite() { QAccessible::installFactory(fabrique); }

void ExposerBarreEtat(QStatusBar *barre, std::function<QString()> texteLu)
{
    barre->setProperty(ProprieteBarreFenetre, true);
    new TTexteLu(barre, std::move(texteLu));
}

void NommerPourLecteur(QAction *itemDeBarre, const QString &nom) { itemDeBarre->setProperty(ProprieteNomLu, nom); }

void AnnoncerSurBarre(QStatusBar *barre, const QString &texte)
{
    TTexteLu *texteLu = texteLuDe(barre);
    if (!texteLu || !QAccessible::isActive())
        return;
    // The bar's name, the game's state in words, changes with the game while its line may
    // not: a reader's copy of it is brought up to date first, which no reader speaks. A name
    // that is the line's text Qt told with the line.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(barre);
    if (const QString nom = iface->text(QAccessible::Name);
        nom != std::exchange(texteLu->NomDit, nom) && nom != barre->currentMessage())
        DireAuLecteur(iface, QAccessible::NameChanged, nom);
    auto *nouvelle = new TAccessibleNouvelle(barre, texte);
    texteLu->Nouvelles.append(QAccessible::registerAccessibleInterface(nouvelle));
    while (texteLu->Nouvelles.size() > 3)
        QAccessible::deleteAccessibleInterface(texteLu->Nouvelles.takeFirst());
    AnnoncerAuLecteur(nouvelle, texte);
}

void TAvecGrilleAccessible::Lire(int ligne, int colonne)
{
    ligneLue_ = ligne;
    colonneLue_ = colonne;
    if (TAccessibleGrille *grille = grilleDe(this))
        grille->SignalerFocus();
}

void TAvecGrilleAccessible::SignalerGrille()
{
    if (TAccessibleGrille *grille = grilleDe(this))
        grille->SignalerTout();
}

void TAvecGrilleAccessible::SignalerFocus()
{
    if (TAccessibleGrille *grille = grilleDe(this))
        grille->SignalerFocus();
}
