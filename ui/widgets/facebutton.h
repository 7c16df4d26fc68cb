// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A command button drawn flat in exactly its face colour (the palette's
// Button), which the styles would lighten or paint as a gradient. A raised
// edge around the face, sunk while pressed; the caption greyed while
// disabled, still readable; a dotted frame in the caption's colour while it
// has the focus.
class FaceButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FaceButton(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor captionColour() const;
    void drawEdge(QPainter &painter, bool sunken) const;
};
