// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/readabletext.h"

#include <QLineEdit>

// A one-line box that shows a value the learner reads but does not edit
// (the verdict, the font sample). Reaching it by Tab leaves its text
// unselected: a selection there only makes a screen reader spell it out.
class ReadOnlyLine : public QLineEdit, public ReadableText
{
    Q_OBJECT

public:
    explicit ReadOnlyLine(QWidget *parent);

    QString readableText() const override { return text(); }
    int cursorOffset() const override { return cursorPosition(); }
    void setCursorOffset(int offset) override { setCursorPosition(offset); }
    Selection selectedRange() const override;
    void selectRange(int start, int end) override { setSelection(start, end - start); }
    QRect characterRect(int offset) const override;
    int offsetAt(const QPoint &point) override { return cursorPositionAt(point); }

protected:
    void focusInEvent(QFocusEvent *event) override;
};
