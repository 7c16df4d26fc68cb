// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/settingshost.h"

SettingsHost::SettingsHost(TestWindow &owner, FontToolkit fonts, const Collation &collation)
    : m_owner(owner), m_fonts(std::move(fonts)), m_collation(collation)
{
}

SettingsWindow *SettingsHost::current() const
{
    // A window that exists but is hidden counts as none, so a closed window is never raised again.
    return m_window && m_window->window.isVisible() ? m_window.get() : nullptr;
}

bool SettingsHost::raise()
{
    SettingsWindow *shown = current();
    if (shown)
        shown->window.show();
    return shown != nullptr;
}

SettingsWindow &SettingsHost::replace()
{
    // The old window is destroyed before the new one is built, so at most one exists at any time.
    m_window.reset();
    auto window = std::make_unique<SettingsWindow>(m_owner, m_fonts, m_collation);
    // The opening sequence runs before the window is stored and before anything shows it.
    window->Form_Load();
    m_window = std::move(window);
    return *m_window;
}

bool SettingsHost::open()
{
    if (raise())
        return false;
    replace().window.show();
    return true;
}
