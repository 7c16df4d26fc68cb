// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/scrollbar.h"

#include "ui/painting/windowbuffer.h"

#include <QAbstractAnimation>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDataStream>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <utility>

namespace {

// Below the raster engine's threshold of 96 spans for one fill: a band's
// vertical lines count a span a line, and a few more at their ends.
constexpr int bandLines = 80;

// Whether bands of the style's drawing give Qt's own pixels: Fusion's do,
// at every length and slider place the tests try. Another style's lines,
// cut off at a band's edge, can lose their corners (the Windows style's
// bevels did), so Qt paints its bars whole. Fusion is the program's style
// on Windows and the web, and a Debian desktop's unless it brings another.
bool bandsDrawAsQtDoes(const QStyle *style)
{
    return style->name() == QLatin1String("fusion");
}

// Whether the style is animating the widget (a hover fading in or out, a
// transient scroll bar appearing): the frames then drawn are passing ones,
// and nothing drawn from them may be kept. Qt's style animations are
// children of the object they animate.
bool styleAnimates(const QWidget *widget)
{
    const QObjectList &children = widget->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        const auto *animation = qobject_cast<const QAbstractAnimation *>(child);
        return animation && animation->state() == QAbstractAnimation::Running;
    });
}

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent) {}

void ScrollBar::install(QAbstractScrollArea *area)
{
    area->setHorizontalScrollBar(new ScrollBar(Qt::Horizontal, area));
    area->setVerticalScrollBar(new ScrollBar(Qt::Vertical, area));
}

// No part hovered or pressed, and no frame of an animation: the state that
// the kept pixels and the bands show.
bool ScrollBar::atRest() const
{
    return !underMouse() && !isSliderDown() && QApplication::mouseButtons() == Qt::NoButton && !styleAnimates(this);
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    if (m_drawnWith.follow(this) != DrawnWith::Change::None)
        forget();
    if (!atRest() || !paintAtRest(event))
        QScrollBar::paintEvent(event);
}

void ScrollBar::forget()
{
    m_paintedBefore = false;
    m_keptLook.clear();
    m_keptPixels = {};
    m_covered.reset();
}

// Whether the bar was painted here; where the painter cannot reach the
// window's buffer, Qt paints it.
bool ScrollBar::paintAtRest(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage *buffer = windowBuffer(painter);
    if (!buffer)
        return false;
    const QRect onBuffer(painter.deviceTransform().map(QPoint(0, 0)), size());
    // As QScrollBar::paintEvent, with no part hovered or pressed.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    const QByteArray look = lookOf(option, buffer->format());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_keptLook == look) {
        painter.drawImage(0, 0, m_keptPixels);
        ++m_keptPaintings;
        return true;
    }
    if (orientation() == Qt::Vertical && bandsDrawAsQtDoes(style())) {
        paintInBands(option, painter, *buffer, event->rect());
    } else {
        painter.end();
        QScrollBar::paintEvent(event);
    }
    // Kept from the second painting on, so that the first frame costs
    // nothing more.
    const bool keep = std::exchange(m_paintedBefore, true) && event->region() == QRegion(rect()) && isCovered(option);
    m_keptLook = keep ? look : QByteArray();
    m_keptPixels = keep ? buffer->copy(onBuffer) : QImage();
    return true;
}

void ScrollBar::paintInBands(const QStyleOptionSlider &option, QPainter &painter, const QImage &buffer,
                             const QRect &exposed) const
{
    const QPoint origin = painter.deviceTransform().map(QPoint(0, 0));
    for (int top = exposed.top() - exposed.top() % bandLines; top <= exposed.bottom(); top += bandLines) {
        const QRect band = QRect(0, top, width(), bandLines) & rect();
        QImage pixels = buffer.copy(band.translated(origin));
        {
            QPainter bandPainter(&pixels);
            bandPainter.translate(-band.topLeft());
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &bandPainter, this);
        }
        painter.drawImage(band.topLeft(), pixels);
    }
}

// Everything the style draws a resting scroll bar from, beside its look,
// whose change empties what is kept.
QByteArray ScrollBar::lookOf(const QStyleOptionSlider &option, QImage::Format format) const
{
    QByteArray look;
    QDataStream out(&look, QIODevice::WriteOnly);
    out << option.rect << int(option.state) << int(option.direction) << option.palette.cacheKey()
        << int(option.orientation) << option.minimum << option.maximum << option.sliderPosition << option.sliderValue
        << option.singleStep << option.pageStep << option.upsideDown << int(option.subControls)
        << int(option.activeSubControls) << int(format);
    return look;
}

// Whether the style covers every pixel of the bar, so that its pixels do
// not depend on what is behind it; known until the bar's look changes.
bool ScrollBar::isCovered(const QStyleOptionSlider &option)
{
    if (!m_covered)
        m_covered = styleCovers(option);
    return *m_covered;
}

bool ScrollBar::styleCovers(const QStyleOptionSlider &option) const
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}
