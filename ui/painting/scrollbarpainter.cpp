// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/scrollbarpainter.h"

#include "ui/painting/windowbuffer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDataStream>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {

// Below the raster engine's threshold of 96 spans for one fill: a band's
// vertical lines count a span a line, and a few more at their ends.
constexpr int bandLines = 80;

// Whether the scroll bar shows no part hovered or pressed: the state that
// the options below describe.
bool atRest(const QScrollBar *bar)
{
    return !bar->underMouse() && !bar->isSliderDown() && QApplication::mouseButtons() == Qt::NoButton;
}

// The options QScrollBar paints itself with when at rest.
QStyleOptionSlider restingOptions(const QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (bar->style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, bar))
        option.state |= QStyle::State_On;
    return option;
}

// Everything the style draws a resting scroll bar from.
QByteArray lookOf(const QScrollBar *bar, const QStyleOptionSlider &option, QImage::Format format)
{
    QByteArray look;
    QDataStream out(&look, QIODevice::WriteOnly);
    out << quintptr(bar->style()) << option.rect << int(option.state) << int(option.direction)
        << option.palette.cacheKey() << int(option.orientation) << option.minimum << option.maximum
        << option.sliderPosition << option.sliderValue << option.singleStep << option.pageStep << option.upsideDown
        << int(format);
    return look;
}

// Whether the style covers every pixel of a scroll bar, so that its pixels
// do not depend on what is behind it. Asked once for each style and
// orientation.
bool isOpaque(const QScrollBar *bar, const QStyleOptionSlider &option)
{
    static QHash<std::pair<const QStyle *, int>, bool> known;
    const auto key = std::pair(static_cast<const QStyle *>(bar->style()), int(bar->orientation()));
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QImage image(bar->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return known[key] = false;
    }
    return known[key] = true;
}

} // namespace

ScrollBarPainter::ScrollBarPainter(QObject *parent) : QObject(parent) {}

void ScrollBarPainter::install(QAbstractScrollArea *area)
{
    auto *painter = new ScrollBarPainter(area);
    area->horizontalScrollBar()->installEventFilter(painter);
    area->verticalScrollBar()->installEventFilter(painter);
}

bool ScrollBarPainter::eventFilter(QObject *watched, QEvent *event)
{
    auto *bar = qobject_cast<QScrollBar *>(watched);
    if (event->type() != QEvent::Paint || !bar || !atRest(bar))
        return QObject::eventFilter(watched, event);
    return paint(bar, static_cast<QPaintEvent *>(event));
}

bool ScrollBarPainter::paint(QScrollBar *bar, QPaintEvent *event)
{
    QPainter painter(bar);
    const QImage *buffer = windowBuffer(painter);
    if (!buffer)
        return false; // Qt paints it
    const QRect onBuffer(painter.deviceTransform().map(QPoint(0, 0)), bar->size());
    const QStyleOptionSlider option = restingOptions(bar);
    const QByteArray look = lookOf(bar, option, buffer->format());
    Kept &kept = m_kept[bar->orientation() == Qt::Horizontal ? 0 : 1];
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (kept.look == look) {
        painter.drawImage(0, 0, kept.pixels);
        return true;
    }
    if (bar->orientation() == Qt::Vertical) {
        paintInBands(bar, option, painter, *buffer, event->rect());
    } else {
        painter.end();
        static_cast<QObject *>(bar)->event(event); // QScrollBar::paintEvent
    }
    // Kept from the second painting on, so that the first frame costs
    // nothing more.
    const bool opaque = kept.paintedBefore && isOpaque(bar, option);
    const bool keep = opaque && event->region() == QRegion(bar->rect());
    kept = keep ? Kept{true, look, buffer->copy(onBuffer)} : Kept{true, {}, {}};
    // Nothing behind an opaque scroll bar shows: Qt need not paint the list's
    // frame and the window beneath it first, as it does for a widget that
    // may let them through.
    if (opaque)
        bar->setAttribute(Qt::WA_OpaquePaintEvent);
    return true;
}

void ScrollBarPainter::paintInBands(QScrollBar *bar, const QStyleOptionSlider &option, QPainter &painter,
                                    const QImage &buffer, const QRect &exposed)
{
    const QPoint origin = painter.deviceTransform().map(QPoint(0, 0));
    for (int top = exposed.top() - exposed.top() % bandLines; top <= exposed.bottom(); top += bandLines) {
        const QRect band = QRect(0, top, bar->width(), bandLines) & bar->rect();
        QImage pixels = buffer.copy(band.translated(origin));
        {
            QPainter bandPainter(&pixels);
            bandPainter.translate(-band.topLeft());
            bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &bandPainter, bar);
        }
        painter.drawImage(band.topLeft(), pixels);
    }
}
