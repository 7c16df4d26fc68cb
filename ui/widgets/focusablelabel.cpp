// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/focusablelabel.h"

#include <QCoreApplication>
#include <QPainter>

FocusableLabel::FocusableLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void FocusableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // A focusable label lays its text out only as it paints, and the layout
    // then asks for the label to be painted again: it just was.
    QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
    if (!hasFocus())
        return;
    // A dotted frame in the text's colour, which shows on any background the
    // settings window gives; the style's own is faint on a coloured label.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
