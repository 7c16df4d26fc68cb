// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/layout.h"

// The test window's controls as built, before its load handler runs.
const Layout &testWindowLayout();
