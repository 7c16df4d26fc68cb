// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that Tab reaches, so that a screen reader reads its text, which
// changes as the learner works (the counter, the mark). It shows a frame
// while it has the focus.
class FocusableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FocusableLabel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
