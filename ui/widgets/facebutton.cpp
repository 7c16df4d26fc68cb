// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/facebutton.h"

#include "base/contrast.h"
#include "ui/look/qtcolour.h"

#include <QPainter>

namespace {

constexpr Colour black = 0;
constexpr Colour white = 0xFFFFFF;

// The edge's shades come from the face, so that it shows on any face.
QColor shadeOf(const QColor &face, Colour towards, double share)
{
    return QtColour::from(Contrast::mix(QtColour::to(face), towards, share));
}

} // namespace

FaceButton::FaceButton(QWidget *parent) : QPushButton(parent)
{
    // Its face covers every pixel: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor FaceButton::captionColour() const
{
    const QColor caption = palette().color(QPalette::Active, QPalette::ButtonText);
    if (isEnabled())
        return caption;
    const Colour face = QtColour::to(palette().color(QPalette::Active, QPalette::Button));
    return QtColour::from(Contrast::greyedShade(QtColour::to(caption), face));
}

void FaceButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The same face enabled or not: only the caption tells a disabled button.
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Button));
    const bool sunken = isDown() || isChecked();
    drawEdge(painter, sunken);

    const QColor caption = captionColour();
    painter.setPen(caption);
    painter.setFont(font());
    const QRect captionRect = sunken ? rect().translated(1, 1) : rect();
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        painter.setPen(QPen(caption, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void FaceButton::drawEdge(QPainter &painter, bool sunken) const
{
    const QColor face = palette().color(QPalette::Active, QPalette::Button);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(shadeOf(face, black, 0.6));
    painter.drawRect(outer);

    // A light top and left and a dark bottom and right raise the face;
    // pressed, the dark edge moves to the top and left.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QColor light = shadeOf(face, white, 0.6);
    const QColor dark = shadeOf(face, black, 0.3);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    if (sunken)
        return;
    painter.setPen(dark);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}
