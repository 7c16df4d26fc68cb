// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/textitemdelegate.h"

#include "ui/painting/windowbuffer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Enough for every row the three lists show at once, several times over.
constexpr qsizetype keptBytes = 2 * 1024 * 1024;

int textMargin(const QStyleOptionViewItem &option)
{
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}

// What the list fills a row's place with before the row paints: its
// viewport's background, where that is one opaque colour.
std::optional<QColor> rowBackground(const QStyleOptionViewItem &option)
{
    const auto *list = qobject_cast<const QAbstractScrollArea *>(option.widget);
    if (!list || !list->viewport()->autoFillBackground())
        return std::nullopt;
    const QBrush brush = list->viewport()->palette().brush(list->viewport()->backgroundRole());
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
        return std::nullopt;
    return brush.color();
}

} // namespace

TextItemDelegate::TextItemDelegate(QObject *parent) : QStyledItemDelegate(parent), m_rows(keptBytes)
{
    if (parent)
        parent->installEventFilter(this);
}

// The list's own events; the base class takes the events of editors.
bool TextItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != parent())
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        m_lookToCheck = true;
        break;
    default:
        break;
    }
    return false;
}

// A text's size and glyphs depend on the style's margins, the font and,
// through hinting, the device pixel ratio; a row's pixels on all of the
// look, its colours among it. A row's own font is checked too, for a model
// that gives one.
void TextItemDelegate::followLook(const QStyleOptionViewItem &option) const
{
    if (!m_lookToCheck && option.font == m_font)
        return;
    m_lookToCheck = false;
    const Look::Change change = option.widget ? m_look.changeFor(option.widget) : Look::Change::None;
    if (change == Look::Change::Layout || option.font != m_font) {
        m_texts.clear();
        m_sizes.clear();
        m_font = option.font;
    }
    if (change != Look::Change::None)
        forgetPixels();
}

void TextItemDelegate::forgetPixels() const
{
    m_rows.clear();
    m_paintedOnce.clear();
    m_imagesMatch.reset();
}

const QStaticText &TextItemDelegate::laidOut(const QString &text, const QFont &font) const
{
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        staticText.prepare(QTransform(), font);
        found = m_texts.insert(text, staticText);
    }
    return *found;
}

QSize TextItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    followLook(option);
    const QString text = index.data(Qt::DisplayRole).toString();
    auto found = m_sizes.constFind(text);
    if (found == m_sizes.cend()) {
        const QSizeF laidOutSize = laidOut(text, option.font).size();
        const int lineHeight = QFontMetrics(option.font).height();
        found = m_sizes.insert(text, {qCeil(laidOutSize.width()) + 2 * textMargin(option),
                                      qMax(lineHeight, qCeil(laidOutSize.height()))});
    }
    return *found;
}

void TextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear(); // the panel only: background, selection, focus
    followLook(opt);

    const QImage *buffer = windowBuffer(*painter);
    const bool imagesPossible = buffer && rowBackground(opt) && !opt.rect.isEmpty()
                                && !(opt.widget && styleAnimates(opt.widget));
    if (imagesPossible && !m_imagesMatch) {
        paintRow(painter, opt, text);
        m_imagesMatch = imagesMatch(*painter, opt, text);
    } else if (imagesPossible && *m_imagesMatch) {
        paintKept(painter, opt, text, buffer->format());
    } else {
        paintRow(painter, opt, text);
    }
}

void TextItemDelegate::paintKept(QPainter *painter, const QStyleOptionViewItem &option, const QString &text,
                                 QImage::Format format) const
{
    const QRgb background = option.backgroundBrush.style() == Qt::NoBrush ? 0 : option.backgroundBrush.color().rgba();
    const RowKey key{text,          option.rect.size(), int(option.state), int(option.features),
                     option.palette.cacheKey(), option.font, format, background};
    if (const QImage *kept = m_rows.object(key)) {
        painter->drawImage(option.rect.topLeft(), *kept);
        ++m_rowsFromImages;
        return;
    }
    // A row painted once may never be painted again: only the second
    // painting keeps it, so that the first frame costs no memory.
    if (!m_paintedOnce.contains(key)) {
        if (m_paintedOnce.size() > 1000)
            m_paintedOnce.clear();
        m_paintedOnce.insert(key);
        paintRow(painter, option, text);
        return;
    }
    m_paintedOnce.remove(key);
    auto *image = new QImage(rowImage(*painter, option, text, format));
    painter->drawImage(option.rect.topLeft(), *image);
    m_rows.insert(key, image, image->sizeInBytes());
}

QImage TextItemDelegate::rowImage(const QPainter &painter, const QStyleOptionViewItem &option, const QString &text,
                                  QImage::Format format) const
{
    QImage image(option.rect.size(), format);
    image.fill(*rowBackground(option));
    QPainter rowPainter(&image);
    rowPainter.setRenderHints(painter.renderHints());
    rowPainter.setFont(painter.font());
    rowPainter.setPen(painter.pen());
    rowPainter.setBrush(painter.brush());
    rowPainter.setBackground(painter.background());
    rowPainter.setLayoutDirection(painter.layoutDirection());
    rowPainter.translate(-option.rect.topLeft());
    paintRow(&rowPainter, option, text);
    return image;
}

// Whether the row just painted on the window's buffer has there the pixels
// of its image, where it is painted: not so, for one, where the screen's
// letters are drawn with coloured edges, which Qt draws on windows only.
// Unknown while the row is painted only in part or not at all.
std::optional<bool> TextItemDelegate::imagesMatch(const QPainter &painter, const QStyleOptionViewItem &option,
                                                  const QString &text) const
{
    const QImage *buffer = windowBuffer(painter);
    QRect painted = option.rect;
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() != 1)
            return std::nullopt;
        painted &= clip.boundingRect();
    }
    // A row that shows only in part is not enough to tell.
    if (painted.height() != option.rect.height() || painted.width() < option.rect.width() / 2)
        return std::nullopt;
    const QRect onBuffer = painter.deviceTransform().mapRect(painted);
    if (!buffer->rect().contains(onBuffer))
        return std::nullopt;
    const QImage image = rowImage(painter, option, text, buffer->format());
    return buffer->copy(onBuffer) == image.copy(painted.translated(-option.rect.topLeft()));
}

void TextItemDelegate::paintRow(QPainter *painter, const QStyleOptionViewItem &opt, const QString &text) const
{
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QStaticText &staticText = laidOut(text, opt.font);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    painter->setClipRect(opt.rect);
    const QRect area = opt.rect.adjusted(textMargin(opt), 0, -textMargin(opt), 0);
    const qreal top = area.top() + (area.height() - staticText.size().height()) / 2;
    painter->drawStaticText(QPointF(area.left(), top), staticText);
    painter->restore();
}
