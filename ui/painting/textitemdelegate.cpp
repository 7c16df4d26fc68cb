// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/textitemdelegate.h"

#include "ui/painting/freshpainting.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// A view item option without a widget falls back to the application's style.
const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// One pixel beyond the focus frame's horizontal margin. `sizeHint` and `paint` both use it on each
// side, so the width a row asks for is the width the text is drawn in.
int textMargin(const QStyleOptionViewItem &option)
{
    return styleOf(option)->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, option.widget) + 1;
}

// Prepared with an identity transform, so the glyphs are shaped here, once, rather than at the
// first drawing.
QStaticText laidOut(const QString &text, const QFont &font)
{
    QStaticText staticText(text);
    staticText.setTextFormat(Qt::PlainText);
    staticText.setPerformanceHint(QStaticText::AggressiveCaching);
    staticText.prepare(QTransform(), font);
    return staticText;
}

} // namespace

// A text's glyphs depend on the font and, through hinting, the device pixel
// ratio; the colours do not matter here.
const QStaticText &TextItemDelegate::laidOutText(const QStyleOptionViewItem &option, const QString &text) const
{
    // Nothing is looked up or stored. `m_fresh` is overwritten on every call, so the reference is
    // good only until the next one.
    if (FreshPainting::isOn())
        return m_fresh = laidOut(text, option.font);
    // With no widget in the option, only a change of font clears the kept texts.
    const bool newShapes = option.widget && m_drawnWith.follow(option.widget) == DrawnWith::Change::Shapes;
    if (newShapes || option.font != m_font) {
        m_texts.clear();
        m_font = option.font;
    }
    // Keyed by text alone: the whole table is dropped when the font changes. Rows whose fonts
    // alternate therefore lay their texts out again each time.
    auto found = m_texts.find(text);
    if (found != m_texts.end()) {
        ++m_keptTextsUsed;
        return *found;
    }
    return *m_texts.insert(text, laidOut(text, option.font));
}

QSize TextItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // For example, a text 50.3 wide with a margin of 2 gives a width of 51 + 4 = 55. The height is
    // never less than one line, even for an empty text.
    const QSizeF textSize = laidOutText(option, index.data(Qt::DisplayRole).toString()).size();
    const int lineHeight = QFontMetrics(option.font).height();
    return {qCeil(textSize.width()) + 2 * textMargin(option), qMax(lineHeight, qCeil(textSize.height()))};
}

void TextItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text cleared, the style draws only the panel; the text is then drawn from the kept
    // layout.
    opt.text.clear(); // the panel only: background, selection, focus
    styleOf(opt)->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QStaticText &staticText = laidOutText(opt, text);
    // Disabled takes precedence over active; an enabled window without the focus uses the inactive
    // colours.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role = (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, role));
    // Keeps a text wider than its row from drawing over its neighbours.
    painter->setClipRect(opt.rect);
    const QRect area = opt.rect.adjusted(textMargin(opt), 0, -textMargin(opt), 0);
    // Centred vertically: in a row 20 high with text 16 high, the text starts 2 below the top.
    const qreal top = area.top() + (area.height() - staticText.size().height()) / 2;
    painter->drawStaticText(QPointF(area.left(), top), staticText);
    painter->restore();
}
