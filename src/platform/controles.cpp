#include "platform/controles.h"

#include "platform/application.h"
#include "platform/dialogform.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace {

// The default outline of a shape.
constexpr TColor CouleurTrait = clBlack;

}  // namespace

TLabel::TLabel(QWidget *owner, const QString &nom, const QString &caption, const QRect &place) : QLabel(caption, owner)
{
    setObjectName(nom);
    setGeometry(place);
}

void TLabel::showEvent(QShowEvent *e)
{
    ajuster();
    QLabel::showEvent(e);
}

void TLabel::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && isVisible())
        ajuster();
}

void TLabel::ajuster()
{
    const QFontMetrics mesures = fontMetrics();
    resize(mesures.horizontalAdvance(text()), mesures.height());
}

TShape::TShape(QWidget *owner, const QString &nom, TShapeType forme, const QRect &place) : QWidget(owner), forme_(forme)
{
    setObjectName(nom);
    setGeometry(place);
}

void TShape::SetBrush(TColor couleur)
{
    brush_ = couleur;
    update();
    // The name may tell the colour.
    QAccessibleEvent evenement(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&evenement);
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor trait = VersQColor(CouleurTrait);
    const QColor fond = VersQColor(brush_);
    if (forme_ == TShapeType::stRectangle) {
        // Two fills rather than a stroke: whole pixels at any pixel ratio.
        p.fillRect(rect(), trait);
        p.fillRect(rect().adjusted(1, 1, -1, -1), fond);
        return;
    }
    const int cote = std::min(width(), height());
    const QRect boite((width() - cote) / 2, (height() - cote) / 2, cote, cote);
    p.setPen(QPen(trait, 1));
    p.setBrush(fond);
    // One device pixel per pixel: the stroke on whole coordinates is the symmetric one.
    // Finer screens: a stroke centred half a pixel in lies exactly on the box's edge pixels.
    if (devicePixelRatioF() == 1.0)
        p.drawEllipse(boite.adjusted(0, 0, -1, -1));
    else
        p.drawEllipse(QRectF(boite).adjusted(0.5, 0.5, -0.5, -0.5));
}

TButton::TButton(QWidget *owner, const QString &nom, const QString &caption, const QRect &place)
    : QPushButton(caption, owner)
{
    setObjectName(nom);
    setGeometry(place);
    // Enter presses the button that has the focus; the default button takes it only when
    // the focus is on no button, as on every desktop.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { cliquer(); });
}

void TButton::cliquer()
{
    auto *form = qobject_cast<TDialogForm *>(window());
    if (form)
        form->RetenirModalResult(ModalResult);
    if (OnClick)
        Proteger([this] { OnClick(this); });
    if (form)
        form->SetModalResult(form->ModalResult());
}
