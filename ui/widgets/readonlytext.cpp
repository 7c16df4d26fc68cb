// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/readonlytext.h"

#include "ui/painting/scrollbar.h"

#include <QTextBlock>

ReadOnlyText::ReadOnlyText(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    ScrollBar::install(this);
    // Every text change moves the cursor, including text set by the program, not only by the
    // learner.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { moveToFirstText(); });
}

void ReadOnlyText::moveToFirstText()
{
    QTextCursor cursor(document());
    // Steps forward block by block past blocks that hold only whitespace. On the last block
    // movePosition fails, so an all-blank text leaves the cursor at the start of the last block.
    while (cursor.block().text().trimmed().isEmpty() && cursor.movePosition(QTextCursor::NextBlock))
        ;
    setTextCursor(cursor);
}

void ReadOnlyText::setCursorOffset(int offset)
{
    QTextCursor cursor = textCursor();
    // The offset is clamped to the text's length: 500 in a 120-character text puts the cursor at
    // 120.
    cursor.setPosition(qBound(0, offset, int(toPlainText().size())));
    setTextCursor(cursor);
}

ReadableText::Selection ReadOnlyText::selectedRange() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return {};
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void ReadOnlyText::selectRange(int start, int end)
{
    const int length = int(toPlainText().size());
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, start, length));
    // The anchor goes to start and the position to end, so an end before start makes a backward
    // selection. Both are clamped as in setCursorOffset.
    cursor.setPosition(qBound(0, end, length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QRect ReadOnlyText::characterRect(int offset) const
{
    const QString shown = toPlainText();
    // An offset at or past the text's length has no character and gives an empty rect.
    if (offset < 0 || offset >= shown.size())
        return {};
    QTextCursor at(document());
    at.setPosition(offset);
    const QRect cursor = cursorRect(at);
    const int width = fontMetrics().horizontalAdvance(shown.mid(offset, 1));
    // cursorRect is in viewport coordinates; the rect is mapped into the widget's own, the reverse
    // of offsetAt's mapping.
    return QRect(viewport()->mapTo(this, cursor.topLeft()), QSize(width, cursor.height()));
}

int ReadOnlyText::offsetAt(const QPoint &point)
{
    return cursorForPosition(viewport()->mapFrom(this, point)).position();
}
