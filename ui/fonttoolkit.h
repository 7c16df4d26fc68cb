#pragma once

#include "appearance/fonttoolkit.h"

// The fonts of the display as Qt knows them, for the settings window.
FontToolkit qtFontToolkit();
