#pragma once

#include "app/layout.h"

// The test window's controls as built, before its load handler runs.
const Layout &testWindowLayout();
