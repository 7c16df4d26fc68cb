// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/painting/look.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QImage>
#include <QSet>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <optional>

// Paints the plain text items of the lists as the style does, but keeps the
// size and the laid-out glyphs of each text, for the font in use, so that a
// list that is laid out or repainted after every answer does not shape or
// measure its texts again each time.
//
// A row painted a second time is kept as an image of its pixels, and drawn
// from it from then on: a recorded pair repaints three whole lists, and
// blending their letters anew took a sixth of its instructions. Images are
// used only where they draw exactly what painting draws, which the delegate
// checks once against the first row it paints whole on the window's buffer.
//
// Everything kept, that verdict among it, is dropped when the list's look
// (style, palette, font, device pixel ratio) changes; and nothing is kept
// while the style animates the list.
class TextItemDelegate : public QStyledItemDelegate
{
public:
    explicit TextItemDelegate(QObject *parent);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // How many rows were drawn from their kept images, for the tests that
    // see the fast way is still taken.
    int rowsFromImages() const { return m_rowsFromImages; }

private:
    // Everything a row's pixels are drawn from.
    struct RowKey
    {
        QString text;
        QSize size;
        int state;
        int features;
        qint64 palette;
        QFont font;
        QImage::Format format;
        QRgb background;

        bool operator==(const RowKey &) const = default;
        friend size_t qHash(const RowKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.state, key.features,
                              key.palette, key.font, int(key.format), key.background);
        }
    };

    void followLook(const QStyleOptionViewItem &option) const;
    void forgetPixels() const;
    const QStaticText &laidOut(const QString &text, const QFont &font) const;
    void paintRow(QPainter *painter, const QStyleOptionViewItem &option, const QString &text) const;
    void paintKept(QPainter *painter, const QStyleOptionViewItem &option, const QString &text,
                   QImage::Format format) const;
    QImage rowImage(const QPainter &painter, const QStyleOptionViewItem &option, const QString &text,
                    QImage::Format format) const;
    std::optional<bool> imagesMatch(const QPainter &painter, const QStyleOptionViewItem &option, const QString &text) const;

    mutable Look m_look;
    // Set as the list hears of a change of its look: asking the look for
    // every row measured and painted took a few per cent of an action.
    mutable bool m_lookToCheck = true;
    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_texts;
    mutable QHash<QString, QSize> m_sizes;
    mutable QCache<RowKey, QImage> m_rows;
    mutable QSet<RowKey> m_paintedOnce;
    mutable std::optional<bool> m_imagesMatch;
    mutable int m_rowsFromImages = 0;
};
