#include "complements/accessiblegrille.h"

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

// A part of the table with no widget of its own, and no children: a header or a cell.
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

// A column's header: its number, as the digits above the board show it.
class TAccessibleEnTete : public TAccessibleElement {
public:
    TAccessibleEnTete(TAccessibleGrille &grille, int colonne) : TAccessibleElement(grille), colonne_(colonne) {}
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

private:
    const int colonne_;
};

class TAccessibleCase : public TAccessibleElement, public QAccessibleTableCellInterface {
public:
    TAccessibleCase(TAccessibleGrille &grille, int ligne, int colonne)
        : TAccessibleElement(grille), ligne_(ligne), colonne_(colonne)
    {
    }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return colonne_; }
    int rowIndex() const override { return ligne_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    const int ligne_;
    const int colonne_;
};

// The widget as a table: the column headers, then the cells row by row, then the widget's
// own child widgets (the status line lies on the board). Without a grid, the widget
// reads as a text with its child widgets.
class TAccessibleGrille : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TAccessibleGrille(QWidget *zone, const TGrilleAccessible &grille)
        : QAccessibleWidget(zone, QAccessible::Table), grille_(grille)
    {
    }
    ~TAccessibleGrille() override
    {
        for (QAccessible::Id id : std::as_const(enfants_))
            QAccessible::deleteAccessibleInterface(id);
    }

    const TGrilleAccessible &Grille() const { return grille_; }
    bool Presente() const { return grille_.Presente(); }
    // The cell last told: while the widget has the focus, the reader's current cell.
    bool Courante(int ligne, int colonne) const
    {
        return courante_ == ligne * grille_.Colonnes + colonne && widget()->hasFocus() && Presente();
    }
    QRect VersEcran(const QRect &r) const { return QRect(widget()->mapToGlobal(r.topLeft()), r.size()); }
    QAccessibleInterface *EnTete(int colonne) const
    {
        return enfant(colonne, [&] { return new TAccessibleEnTete(*self(), colonne); });
    }

    // What the reader was last told, so that only what changed is told again.
    void SignalerCase(int ligne, int colonne);
    void SignalerTout();

    QAccessible::Role role() const override { return Presente() ? QAccessible::Table : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return grille_.Nom();
        case QAccessible::Description:
            return Presente() ? grille_.Description() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return nbCellules() + static_cast<int>(enfantsWidgets().size()); }
    QAccessibleInterface *focusChild() const override
    {
        if (courante_ >= 0 && widget()->hasFocus() && Presente())
            return cellAt(courante_ / grille_.Colonnes, courante_ % grille_.Colonnes);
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
        for (int l = 0; Presente() && l < grille_.Lignes; ++l)
            for (int c = 0; c < grille_.Colonnes; ++c)
                if (grille_.RectCase(l, c).contains(local))
                    return cellAt(l, c);
        QAccessibleInterface *enfant = QAccessibleWidget::childAt(x, y);
        return enfant && barreDeFenetre(enfant->object()) ? nullptr : enfant;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return Presente() ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int ligne, int colonne) const override
    {
        if (!Presente() || ligne < 0 || ligne >= grille_.Lignes || colonne < 0 || colonne >= grille_.Colonnes)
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
    int columnCount() const override { return Presente() ? grille_.Colonnes : 0; }
    int rowCount() const override { return Presente() ? grille_.Lignes : 0; }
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
    int nbCellules() const { return Presente() ? grille_.Colonnes * (grille_.Lignes + 1) : 0; }
    // The headers and the cells are made when first asked for, and live as long as the table.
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
        presente_ = Presente();
        nom_ = grille_.Nom();
        description_ = text(QAccessible::Description);
        textes_.clear();
        for (int l = 0; presente_ && l < grille_.Lignes; ++l)
            for (int c = 0; c < grille_.Colonnes; ++c)
                textes_.append(grille_.TexteCase(l, c));
    }
    void signaler(QAccessibleInterface *iface, QAccessible::Event type)
    {
        QAccessibleEvent evenement(iface, type);
        QAccessible::updateAccessibility(&evenement);
    }
    // The cell becomes the current one: a reader speaks a newly focused cell.
    void suivre(int i)
    {
        courante_ = i;
        if (widget()->hasFocus())
            signaler(cellAt(i / grille_.Colonnes, i % grille_.Colonnes), QAccessible::Focus);
    }
    void signalerTexte(QAccessible::Event type, const QString &avant, const QString &apres)
    {
        if (avant != apres)
            signaler(this, type);
    }

    const TGrilleAccessible grille_;  // a copy: the registry may move its own
    mutable QHash<int, QAccessible::Id> enfants_;
    // Qt makes this interface whenever the widget is shown, reader or not: what the reader
    // was told is gathered only at the first change told to one.
    bool retenu_ = false;
    int courante_ = -1;
    bool presente_ = false;
    QString nom_;
    QString description_;
    QStringList textes_;
};

bool TAccessibleElement::isValid() const { return grille_.isValid() && grille_.Presente(); }

QAccessibleInterface *TAccessibleElement::parent() const { return &grille_; }

QString TAccessibleEnTete::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? grille_.Grille().EnTeteColonne(colonne_) : QString();
}

QRect TAccessibleEnTete::rect() const
{
    // The strip above the column's top cell, where its number is drawn.
    const QRect haut = grille_.Grille().RectCase(0, colonne_);
    return grille_.VersEcran(QRect(haut.left(), haut.top() - haut.height() / 2, haut.width(), haut.height() / 2));
}

QString TAccessibleCase::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? grille_.Grille().TexteCase(ligne_, colonne_) : QString();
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

QList<QAccessibleInterface *> TAccessibleCase::columnHeaderCells() const { return {grille_.EnTete(colonne_)}; }

void TAccessibleGrille::SignalerCase(int ligne, int colonne)
{
    if (!retenu_ || !presente_ || !Presente()) {
        SignalerTout();
        return;
    }
    const int i = ligne * grille_.Colonnes + colonne;
    const QString texte = grille_.TexteCase(ligne, colonne);
    if (texte != textes_.value(i)) {
        textes_[i] = texte;
        signaler(cellAt(ligne, colonne), QAccessible::NameChanged);
        suivre(i);
        QAccessibleTableModelChangeEvent modele(this, QAccessibleTableModelChangeEvent::DataChanged);
        modele.setFirstRow(ligne);
        modele.setLastRow(ligne);
        modele.setFirstColumn(colonne);
        modele.setLastColumn(colonne);
        QAccessible::updateAccessibility(&modele);
    }
    const QString description = text(QAccessible::Description);
    signalerTexte(QAccessible::DescriptionChanged, std::exchange(description_, description), description);
}

void TAccessibleGrille::SignalerTout()
{
    // Told for the first time, everything counts as changed: the reader fetches it again.
    const bool presenteAvant = retenu_ ? presente_ : !Presente();
    const QString nomAvant = nom_;
    const QString descriptionAvant = description_;
    const QStringList textesAvant = textes_;
    retenir();
    courante_ = -1;
    signalerTexte(QAccessible::NameChanged, nomAvant, nom_);
    if (presente_ != presenteAvant) {
        // Cells and headers came or went: readers must forget the old children.
        signaler(this, QAccessible::ObjectReorder);
    } else if (presente_) {
        QAccessibleTableModelChangeEvent modele(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&modele);
        QList<int> changees;
        for (int i = 0; i < textes_.size(); ++i)
            if (textes_[i] != textesAvant.value(i)) {
                changees.append(i);
                signaler(cellAt(i / grille_.Colonnes, i % grille_.Colonnes), QAccessible::NameChanged);
            }
        // One move undone or redone: the reader stands on its cell, as after a move.
        if (changees.size() == 1)
            suivre(changees[0]);
    }
    signalerTexte(QAccessible::DescriptionChanged, descriptionAvant, description_);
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

// That status bar: its window is its parent, its message its name.
class TAccessibleBarreEtat : public QAccessibleWidget {
public:
    explicit TAccessibleBarreEtat(QStatusBar *barre) : QAccessibleWidget(barre, QAccessible::StatusBar) {}
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(widget()->window()); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<QStatusBar *>(widget())->currentMessage()
                                      : QAccessibleWidget::text(t);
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
        return new TAccessibleGrille(widget, source->GrilleAccessible());
    return nullptr;
}

TAccessibleGrille *grilleDe(QWidget *zone)
{
    if (!QAccessible::isActive() || !dynamic_cast<TAvecGrilleAccessible *>(zone))
        return nullptr;
    return dynamic_cast<TAccessibleGrille *>(QAccessible::queryAccessibleInterface(zone));
}

}  // namespace

void InstallerAccessibilite() { QAccessible::installFactory(fabrique); }

void ExposerBarreEtat(QStatusBar *barre) { barre->setProperty(ProprieteBarreFenetre, true); }

void NommerPourLecteur(QAction *itemDeBarre, const QString &nom) { itemDeBarre->setProperty(ProprieteNomLu, nom); }

void SignalerCase(QWidget *zone, int ligne, int colonne)
{
    if (TAccessibleGrille *grille = grilleDe(zone))
        grille->SignalerCase(ligne, colonne);
}

void SignalerGrille(QWidget *zone)
{
    if (TAccessibleGrille *grille = grilleDe(zone))
        grille->SignalerTout();
}
