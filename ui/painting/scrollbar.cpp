// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/scrollbar.h"

#include "ui/painting/windowbuffer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDataStream>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <utility>

namespace {

// Below the raster engine's threshold of 96 spans for one fill: a band's
// vertical lines count a span a line, and a few more at their ends.
constexpr int bandLines = 80;

// Whether every colour of the palette is opaque: a style drawing in a
// translucent one lets what is behind the bar through.
bool hasOpaqueColours(const QPalette &palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole
                && palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).alpha() != 255)
                return false;
    return true;
}

// What decides whether a style covers every pixel of a bar.
struct OpacityKey
{
    quint64 styleNumber;
    int orientation;
    bool opaqueColours;

    bool operator==(const OpacityKey &) const = default;
    friend size_t qHash(const OpacityKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.styleNumber, key.orientation, key.opaqueColours);
    }
};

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
    if (m_look.changeFor(this) != Look::Change::None)
        forget();
    if (!atRest() || !paintAtRest(event))
        QScrollBar::paintEvent(event);
}

// Dropped as the change comes, before Qt decides what to repaint for it: a
// bar that the new style does not cover whole must no longer be opaque to
// Qt then. A change of the device pixel ratio, which comes without an
// event of its own here, is found as the bar paints.
void ScrollBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::FontChange)
        forget();
    QScrollBar::changeEvent(event);
}

void ScrollBar::forget()
{
    m_paintedBefore = false;
    m_keptLook.clear();
    m_keptPixels = {};
    m_opaque.reset();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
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
    if (orientation() == Qt::Vertical) {
        paintInBands(option, painter, *buffer, event->rect());
    } else {
        painter.end();
        QScrollBar::paintEvent(event);
    }
    // Kept from the second painting on, so that the first frame costs
    // nothing more.
    const bool opaque = std::exchange(m_paintedBefore, true) && isOpaque(option);
    const bool keep = opaque && event->region() == QRegion(rect());
    m_keptLook = keep ? look : QByteArray();
    m_keptPixels = keep ? buffer->copy(onBuffer) : QImage();
    // Nothing behind an opaque scroll bar shows: Qt need not paint the list's
    // frame and the window beneath it first, as it does for a widget that
    // may let them through.
    if (opaque)
        setAttribute(Qt::WA_OpaquePaintEvent);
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
bool ScrollBar::isOpaque(const QStyleOptionSlider &option)
{
    if (!m_opaque)
        m_opaque = styleCovers(option);
    return *m_opaque;
}

// Asked once for each style, orientation and kind of palette: a style is known by
// the number it is given here, not by its address, which a style made after
// it is deleted can take.
bool ScrollBar::styleCovers(const QStyleOptionSlider &option) const
{
    static quint64 lastStyleNumber = 0;
    static QHash<OpacityKey, bool> known;
    QStyle *barStyle = style();
    QVariant number = barStyle->property("vomarStyleNumber");
    if (!number.isValid()) {
        number = ++lastStyleNumber;
        barStyle->setProperty("vomarStyleNumber", number);
    }
    const OpacityKey key{number.toULongLong(), int(orientation()), hasOpaqueColours(option.palette)};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        barStyle->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        opaque = std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    return known[key] = opaque;
}
