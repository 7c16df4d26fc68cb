// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QStyle>

class QWidget;

// What a widget is drawn with that can change under it while the program
// runs: its style, palette and font, and its screen's device pixel ratio.
// A cache of drawn pixels or laid-out text keeps one and is emptied
// whenever it changes.
//
// The style is held by a guarded pointer, not its address: a style that
// replaces a deleted one can be given the same address, and would pass for
// the old one.
class Look
{
public:
    enum class Change {
        None,
        Palette, // the colours only: what is drawn changes, not where
        Layout,  // the style, font or device pixel ratio, and perhaps the colours
    };
    // How the widget's look now differs from the one kept; the widget's look
    // is kept from then on.
    Change changeFor(const QWidget *widget);

private:
    QPointer<const QStyle> m_style;
    qint64 m_palette = 0;
    QFont m_font;
    qreal m_devicePixelRatio = 0;
};

// Whether the style is animating the widget (a hover fading in or out, a
// transient scroll bar appearing): the frames then drawn are passing ones,
// and nothing drawn from them may be kept.
bool styleAnimates(const QWidget *widget);
