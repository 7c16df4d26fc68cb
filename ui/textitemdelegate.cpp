// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/textitemdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// The gap kept on each side of the text is the style's horizontal focus-frame margin plus one
// pixel, so the text clears the focus frame. sizeHint adds it twice, and paint insets the text by
// it on both sides.
int textMargin(const QStyleOptionViewItem &option)
{
    // When the option names no widget, the application's style supplies the metric.
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}

} // namespace

TextItemDelegate::TextItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

// Callers use the returned reference at once, before calling again: a later insertion or clear may
// move or drop the entry.
const QStaticText &TextItemDelegate::laidOut(const QString &text, const QFont &font) const
{
    // All cached layouts belong to one font, because glyphs and sizes depend on it. A different
    // font empties the whole cache before the lookup.
    if (font != m_font) {
        m_font = font;
        m_texts.clear();
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        // Laying out with the identity transform here means size() is known right away and the
        // first paint does no shaping.
        staticText.prepare(QTransform(), font);
        found = m_texts.insert(text, staticText);
    }
    return *found;
}

QSize TextItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Width is the text's width rounded up plus the margin on both sides; height is never less
    // than one line, so an empty text still gets a full row. For example, 40.3 pixels of text with
    // a margin of 2 gives 41 + 4 = 45.
    const QSizeF text = laidOut(index.data(Qt::DisplayRole).toString(), option.font).size();
    const int lineHeight = QFontMetrics(option.font).height();
    return {qCeil(text.width()) + 2 * textMargin(option), qMax(lineHeight, qCeil(text.height()))};
}

void TextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is copied before it is cleared from the option, then drawn here from the cache.
    const QString text = opt.text;
    opt.text.clear(); // the panel only: background, selection, focus
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QStaticText &staticText = laidOut(text, opt.font);
    // Disabled wins over active; an enabled item in an inactive window takes the Inactive group.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    // Clipping to the item's rect cuts a text wider than the row at the row's edge.
    painter->setClipRect(opt.rect);
    const QRect area = opt.rect.adjusted(textMargin(opt), 0, -textMargin(opt), 0);
    // The text is centred vertically. A row 20 pixels high holding a text 14 high starts 3 pixels
    // below the area's top.
    const qreal top = area.top() + (area.height() - staticText.size().height()) / 2;
    painter->drawStaticText(QPointF(area.left(), top), staticText);
    painter->restore();
}
