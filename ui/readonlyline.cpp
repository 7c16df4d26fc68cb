#include "ui/readonlyline.h"

#include <QFocusEvent>
#include <QFontMetrics>

ReadOnlyLine::ReadOnlyLine(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
}

QRect ReadOnlyLine::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the cursor, which knows the alignment and the scrolling.
    const QFontMetrics metrics(font());
    const int cursorX = cursorRect().center().x();
    const int x = cursorX + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    return QRect(x, cursorRect().top(), width, cursorRect().height());
}

void ReadOnlyLine::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects all its text when Tab brings the focus; any other
    // reason leaves the selection as it is.
    QFocusEvent kept(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&kept);
}
