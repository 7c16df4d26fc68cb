// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/layout.h"

// The settings window's controls as built, before its opening sequence runs.
const Layout &settingsWindowLayout();
