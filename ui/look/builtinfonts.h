// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fonts a build carries itself: on the web the page sees no system font, so
// the build brings "Times New Roman" (Liberation Serif, which has its
// metrics, under that name). Elsewhere there are none and the system's
// fonts serve.
namespace BuiltInFonts {

void install();

} // namespace BuiltInFonts
