// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/picturebox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Its own background, not the window's, where it shows no picture.
    QPalette own = palette();
    // The Window colour comes from the application's palette, not the parent's. With auto-fill,
    // any area the picture does not cover shows that colour.
    own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(own);
    setAutoFillBackground(true);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release inside the box counts, so pressing and then dragging out of it cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    QLabel::mouseReleaseEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // These keys are taken here and are not passed on to QLabel.
        click();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

// True only while some receiver is connected to clicked.
bool PictureBox::isClickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::click()
{
    Q_EMIT clicked();
}
