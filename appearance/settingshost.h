// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "appearance/settingswindow.h"

#include <memory>

// Owns the test window's settings window: at most one at a time. A closed
// window stays until the next opening replaces it, so that closing never
// destroys the window whose handler is running.
class SettingsHost
{
public:
    SettingsHost(TestWindow &owner, FontToolkit fonts, const Collation &collation);

    SettingsHost(const SettingsHost &) = delete;
    SettingsHost &operator=(const SettingsHost &) = delete;

    // The open settings window, if any.
    SettingsWindow *current() const;
    // Brings the open window to the front; false when none is open.
    bool raise();
    // Replaces the window with a new one that has run its opening sequence
    // and is not shown yet. Whatever shows the old one must be gone first.
    SettingsWindow &replace();

    // "Color" where no widgets show the window: raises the open one, or
    // replaces it and shows the new one. True when it opened a new one.
    bool open();

private:
    TestWindow &m_owner;
    FontToolkit m_fonts;
    Collation m_collation;
    std::unique_ptr<SettingsWindow> m_window;
};
