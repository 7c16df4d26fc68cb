// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QStyle>

class QWidget;

// The look that something kept of a painting was made under: the widget's
// style, palette and font, and its screen's device pixel ratio.
//
// Whatever the program keeps for painting again (a list's laid-out texts,
// a scroll bar's pixels) keeps one of these beside it and asks it, before
// each use, whether the widget still looks the same; what it kept goes when
// not. That is the one way a change of look reaches what is kept. Asking
// takes a few comparisons, and nothing depends on which of Qt's change
// events arrive (the device pixel ratio has none of its own before Qt 6.6).
//
// The style is held by a guarded pointer, not its address: a style that
// replaces a deleted one can be given the same address, and would pass for
// the old one.
class DrawnWith
{
public:
    enum class Change {
        None,
        Colours, // the palette only: what is drawn changes, not where
        Shapes,  // the style, font or device pixel ratio, and perhaps the colours
    };
    // How the widget's look now differs from the one kept; the widget's look
    // is kept from then on.
    Change follow(const QWidget *widget);

private:
    QPointer<const QStyle> m_style;
    qint64 m_palette = 0;
    QFont m_font;
    qreal m_devicePixelRatio = 0;
};
