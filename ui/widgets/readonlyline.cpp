// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readonlyline.h"

#include <QFocusEvent>
#include <QFontMetrics>

ReadOnlyLine::ReadOnlyLine(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

ReadableText::Selection ReadOnlyLine::selectedRange() const
{
    if (!hasSelectedText())
        return {};
    return {selectionStart(), selectionEnd()};
}

QRect ReadOnlyLine::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the cursor, which knows the alignment and the scrolling.
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
}

void ReadOnlyLine::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects all its text when Tab brings the focus; any other
    // reason leaves the selection as it is.
    QFocusEvent kept(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&kept);
}
