// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focusablelabel.h"

#include <QPainter>

FocusableLabel::FocusableLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void FocusableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A dotted frame in the text's colour, which shows on any background the
    // settings window gives; the style's own is faint on a coloured label.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
