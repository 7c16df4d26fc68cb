// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

// The pupil sees the same windows on every desktop and in the browser. Where
// Qt on Windows or on the web draws or lays out differently from a Debian
// desktop, these even it out; elsewhere they change nothing.
namespace SameLook {

// Windows' own styles draw the lists, scroll bars and sliders unlike the
// other desktops, and Windows' palette greys out the chosen phrase of a list
// that has not the focus, so that the right list's choice would hardly show
// while the pupil picks on the left. There the pupil gets Fusion and its own
// palette, as on a Debian desktop. Before the first window is built; called
// again, it changes nothing.
void useFusion();

// On the web Qt's default font for menus and its own texts is a family the
// page does not carry, at 12 points; a Debian desktop gives DejaVu Sans at
// 9 points, which the web build carries. Before the first window is built.
void useTheDesktopsFont();

// Windows lays text out in its font engine's hinted widths, whole pixels a
// letter, which make a phrase a pixel or two wider than in the font's own
// widths that the other desktops use: enough to give the left list a
// horizontal scroll bar. Unhinted, Windows lays text out in the font's own
// widths. On the web Qt hints nothing, where a Debian desktop hints the
// letters' heights only ("slight" hinting), which keeps the font's own
// widths too: the web hints as Debian does. For a window's font, which its
// controls' fonts start from, and for the application's font.
void layOutInTheFontsOwnWidths(QFont &font);

} // namespace SameLook
