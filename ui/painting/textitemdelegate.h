// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/painting/drawnwith.h"

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the plain text items of the lists as the style does, but keeps
// each text laid out, with its glyphs, for the font in use: a list is laid
// out and repainted after every answer, and shaping its texts anew each
// time tripled the instructions of a recorded pair. A row's size comes from
// its kept text.
//
// The kept texts go when the list's font, style or device pixel ratio
// changes (`DrawnWith`), or a row's own font differs. None is used or kept
// during a `FreshPainting`.
class TextItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // How often a text was found laid out already, for the tests that see
    // the fast way is still taken.
    int keptTextsUsed() const { return m_keptTextsUsed; }

private:
    const QStaticText &laidOutText(const QStyleOptionViewItem &option, const QString &text) const;

    mutable DrawnWith m_drawnWith;
    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_texts;
    mutable int m_keptTextsUsed = 0;
    mutable QStaticText m_fresh;
};
