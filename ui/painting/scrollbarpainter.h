// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

class QAbstractScrollArea;
class QPaintEvent;
class QScrollBar;
class QStyleOptionSlider;

// Paints an area's scroll bars without waking Qt's painting threads.
//
// Qt's raster engine shares every fill of more than 96 spans out to worker
// threads and waits for them, however small the fill: a scroll bar's
// anti-aliased edges count a span for each pixel along them, and waiting
// for the threads was most of the time a recorded pair took. So:
// - a scroll bar that shows what it showed when last painted (a list sets
//   its steps again after each change, and Qt repaints the bar for it) is
//   given back its pixels, kept from that painting;
// - a vertical scroll bar is drawn by the style in bands of a few dozen
//   lines, each into a copy of the window's pixels there, which then goes
//   back: every fill stays on the painting thread, and the pixels are the
//   same;
// - a horizontal one that changed is painted by Qt, as before: cut across
//   its length, its lines' anti-aliased ends come out otherwise;
// - a scroll bar the style covers whole is opaque to Qt, which then no
//   longer paints the list's frame and the window beneath it first.
// While the pointer is over a scroll bar or a mouse button is down, the
// scroll bar paints itself: Qt alone knows the part hovered or pressed.
class ScrollBarPainter : public QObject
{
    Q_OBJECT

public:
    static void install(QAbstractScrollArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a scroll bar showed when last painted whole, where the style
    // covers every pixel of it, so that nothing behind it shows.
    struct Kept
    {
        bool paintedBefore = false;
        QByteArray look;
        QImage pixels;
    };

    explicit ScrollBarPainter(QObject *parent);
    bool paint(QScrollBar *bar, QPaintEvent *event);
    static void paintInBands(QScrollBar *bar, const QStyleOptionSlider &option, QPainter &painter,
                             const QImage &buffer, const QRect &exposed);

    Kept m_kept[2]; // by orientation
};
