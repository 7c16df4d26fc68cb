// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

// A box whose text the learner reads but does not edit. Its accessible
// interface (`AccessibleInterfaces`) answers a screen reader's text queries
// from what it tells here; offsets count the characters of `readableText`.
class ReadableText
{
public:
    virtual ~ReadableText() = default;

    virtual QString readableText() const = 0;
    virtual int cursorOffset() const = 0;
    virtual void setCursorOffset(int offset) = 0;
    // The selected offsets, start before end; an empty range when nothing is
    // selected.
    struct Selection
    {
        int start = 0;
        int end = 0;
    };
    virtual Selection selectedRange() const = 0;
    virtual void selectRange(int start, int end) = 0;
    // Where the character at the offset is drawn, in the box's own
    // coordinates; empty for an offset outside the text.
    virtual QRect characterRect(int offset) const = 0;
    // The offset nearest to a point in the box's own coordinates.
    virtual int offsetAt(const QPoint &point) = 0;
};
