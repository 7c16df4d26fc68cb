// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/painting/drawnwith.h"

#include <QByteArray>
#include <QImage>
#include <QScrollBar>

#include <optional>

class QAbstractScrollArea;

// A scroll bar that paints without waking Qt's painting threads.
//
// Qt's raster engine shares every fill of more than 96 spans out to worker
// threads and waits for them, however small the fill: a scroll bar's
// anti-aliased edges count a span for each pixel along them, and waiting
// for the threads was most of the time a recorded pair took. So:
// - a scroll bar that shows what it showed when last painted (a list sets
//   its steps again after each change, and Qt repaints the bar for it) is
//   given back its pixels, kept from that painting;
// - a vertical scroll bar is drawn by the Fusion style in bands of a few
//   dozen lines, each into a copy of the window's pixels there, which then
//   goes back: every fill stays on the painting thread, and the pixels are
//   the same;
// - a horizontal one that changed, or a vertical one under another style,
//   is painted by Qt, as before: cut across, their lines come out otherwise;
// Pixels are kept only where the style covers every pixel of the bar, so
// that nothing behind it shows through them. While the pointer is over the
// scroll bar, a mouse button is down or the style animates it, QScrollBar
// paints itself and nothing is kept: Qt alone knows the part hovered or
// pressed and the frame an animation is at. What was kept, and whether the
// style covers the bar, goes when the bar's look changes (`DrawnWith`).
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    ScrollBar(Qt::Orientation orientation, QWidget *parent);

    // Gives the area scroll bars of this kind.
    static void install(QAbstractScrollArea *area);

    // How often the bar was given back its kept pixels, for the tests that
    // see the fast way is still taken.
    int keptPaintings() const { return m_keptPaintings; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool atRest() const;
    bool paintAtRest(QPaintEvent *event);
    void paintInBands(const QStyleOptionSlider &option, QPainter &painter, const QImage &buffer,
                      const QRect &exposed) const;
    QByteArray lookOf(const QStyleOptionSlider &option, QImage::Format format) const;
    bool isCovered(const QStyleOptionSlider &option);
    bool styleCovers(const QStyleOptionSlider &option) const;
    void forget();

    DrawnWith m_drawnWith;
    bool m_paintedBefore = false;
    // What the bar showed when last painted whole, where the style covers
    // every pixel of it, so that nothing behind it shows.
    QByteArray m_keptLook;
    QImage m_keptPixels;
    std::optional<bool> m_covered;
    int m_keptPaintings = 0;
};
