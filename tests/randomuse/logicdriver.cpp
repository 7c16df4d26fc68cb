// SPDX-License-Identifier: GPL-3.0-or-later
#include "logicdriver.h"

#include "content/biologytest.h"
#include "testsupport.h"

// The window starts on the biology test, with fake fonts and Bulgarian collation for the settings
// host. m_window is declared first, so it exists before the host is given it.
LogicDriver::LogicDriver()
    : m_window(TestSupport::started(biologyTest())),
      m_settings(std::make_unique<SettingsHost>(*m_window, TestSupport::fakeFonts(), TestSupport::bulgarian()))
{
    // The Color menu action opens the settings window through the host. The lambda captures this,
    // so the handler is tied to the driver's lifetime.
    m_window->setColorHandler([this] { m_settings->open(); });
}

LogicDriver::~LogicDriver() = default;

// The actions, a line each.
// clang-format off
void LogicDriver::selectRow(int list, int row) { m_window->Slowo[list].setCurrentIndex(row); }
void LogicDriver::pressButton(qint16 index) { m_window->pressButton(index); }
void LogicDriver::clickThumbnail() { m_window->Grafika_Click(0); }
void LogicDriver::chooseColor() { m_window->Cwqt_Click(); }
// settings() is null when no settings window is open; the SettingsCommand preconditions keep these
// calls to an open window.
void LogicDriver::chooseOption(qint16 index) { settings()->chooseOption(index); }
void LogicDriver::moveSlider(qint16 index, int position) { settings()->moveSlider(index, position); }
void LogicDriver::chooseSize(int row) { settings()->List_font[1].setCurrentIndex(row); }
void LogicDriver::save() { settings()->mnu_zapis_Click(); }
void LogicDriver::cancel() { settings()->mnu_Otkaz_Click(); }
// clang-format on
void LogicDriver::closeSettings() { settings()->window.hide(); }
