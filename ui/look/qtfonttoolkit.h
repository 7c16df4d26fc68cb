// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/fonttoolkit.h"

// The fonts of the display as Qt knows them, for the settings window.
FontToolkit qtFontToolkit();
