// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accessibility/clickablepicture.h"

#include <QLabel>

// A picture box: shows its picture unscaled from the top left corner, cut at
// its edges, and tells a click, or Space or Enter while it has the focus.
class PictureBox : public QLabel, public ClickablePicture
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    bool isClickable() const override;
    void click() override;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
