// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A picture box: shows its picture unscaled from the top left corner, cut at
// its edges, and tells a click, or Space or Enter while it has the focus.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    // Whether anything listens to its clicks.
    bool isClickable() const;
    // What a click does; also the press action of its accessible interface.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
