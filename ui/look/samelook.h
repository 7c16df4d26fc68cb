// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;

// The pupil sees the same windows on every desktop. Where Qt on Windows
// draws or lays out differently from the other desktops, these even it out;
// elsewhere they change nothing.
namespace SameLook {

// Windows' own styles draw the lists, scroll bars and sliders unlike the
// other desktops, and Windows' palette greys out the chosen phrase of a list
// that has not the focus, so that the right list's choice would hardly show
// while the pupil picks on the left. There the pupil gets Fusion and its own
// palette, as on a Debian desktop. Before the first window is built; called
// again, it changes nothing.
void useFusion();

// Windows lays text out in its font engine's hinted widths, whole pixels a
// letter, which make a phrase a pixel or two wider than in the font's own
// widths that the other desktops use: enough to give the left list a
// horizontal scroll bar. Unhinted, Windows lays text out in the font's own
// widths. For a window's font, which its controls' fonts start from.
void layOutInTheFontsOwnWidths(QFont &font);

} // namespace SameLook
