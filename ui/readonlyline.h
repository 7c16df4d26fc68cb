#pragma once

#include <QLineEdit>

// A one-line box that shows a value the learner reads but does not edit
// (the verdict, the font sample). Reaching it by Tab leaves its text
// unselected: a selection there only makes a screen reader spell it out.
// Its accessible interface is `ReadOnlyLineAccessible`.
class ReadOnlyLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit ReadOnlyLine(QWidget *parent);

    // Where the character at the offset is drawn, in the box's coordinates;
    // empty for an offset outside the text.
    QRect characterRect(int offset) const;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
