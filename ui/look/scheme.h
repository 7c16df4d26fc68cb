// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// The program's own colours. The layouts give backgrounds in a light scheme
// and leave the text on them to the toolkit; a dark desktop theme would put
// its light text there. So every control whose colours the program sets,
// and every label, takes its other colours from this light scheme instead
// of the desktop's; controls the layouts leave alone follow the desktop.
namespace Scheme {

// A light palette, whatever the desktop's theme is.
const QPalette &palette();

} // namespace Scheme
