// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/readabletext.h"

#include <QPlainTextEdit>

// A box of several lines that the learner reads, selects and copies from,
// but does not edit (the explanation box). Whenever its text changes, its
// cursor goes to the first line that has text, where a screen reader starts
// reading: an explanation begins with an empty line.
class ReadOnlyText : public QPlainTextEdit, public ReadableText
{
    Q_OBJECT

public:
    explicit ReadOnlyText(QWidget *parent);

    QString readableText() const override { return toPlainText(); }
    int cursorOffset() const override { return textCursor().position(); }
    void setCursorOffset(int offset) override;
    Selection selectedRange() const override;
    void selectRange(int start, int end) override;
    QRect characterRect(int offset) const override;
    int offsetAt(const QPoint &point) override;

private:
    void moveToFirstText();
};
