// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/colour.h"

// How readable one colour is on another, as the Web Content Accessibility
// Guidelines measure it, and the shades the program draws so that the texts
// of its own colour scheme stay readable.
namespace Contrast {

// What ordinary text needs against its background.
constexpr double readable = 4.5;

// Relative luminance, 0 (black) to 1 (white).
double luminance(Colour colour);

// From 1 (the same luminance) to 21 (black on white); symmetric.
double ratio(Colour a, Colour b);

// `from` mixed with `to` by `share` (0 gives `from`, 1 gives `to`), in the
// screen's colour values.
Colour mix(Colour from, Colour to, double share);

// The text colour itself when it is readable on the background; otherwise
// the shade of it, darkened or lightened, nearest to it that is.
Colour readableShade(Colour text, Colour background);

// A greyed text: the text colour taken half way towards the background, but
// never so far that it stops being readable there.
Colour greyedShade(Colour text, Colour background);

} // namespace Contrast
