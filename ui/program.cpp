// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program.h"

#include "ui/accessibility/accessibleinterfaces.h"
#include "ui/host/fatalerror.h"
#include "ui/host/host.h"
#include "ui/look/builtinfonts.h"
#include "ui/look/qtfonttoolkit.h"
#include "ui/look/samelook.h"
#include "ui/qttranslation.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"

#include <QApplication>
#include <QLocale>

Program::Program(const TestDefinition &test)
    : m_state(test, Collation(QLocale())), m_settings(m_state, qtFontToolkit(), Collation(QLocale()))
{
    QtTranslation::installBulgarian();
    BuiltInFonts::install();
    SameLook::useFusion();
    SameLook::useTheDesktopsFont();
    // Before any window: every window's widgets are asked about through them.
    AccessibleInterfaces::install();
    m_state.setExitHandler([] { Host::end(0); });
    m_state.setColorHandler([this] { openSettings(); });
}

Program::~Program() = default;

bool Program::start()
{
    FatalError::guard([&] {
        m_state.Form_Load();
        m_view = std::make_unique<TestWindowView>(m_state);
        m_state.window.show();
        Host::testWindowShown(*m_view);
    });
    return !FatalError::reported();
}

void Program::openSettings()
{
    if (m_settings.raise())
        return;
    // A view dies before the state it shows. A closed window keeps both
    // until now, so that closing never destroys the window whose handler
    // is running.
    m_settingsView.reset();
    SettingsWindow &window = m_settings.replace();
    m_settingsView = std::make_unique<SettingsWindowView>(window);
    window.window.show();
}

int runProgram(const TestDefinition &test)
{
    // On the heap: on the web exec() hands the browser back its turn by
    // unwinding the stack it was called from, whose memory later calls
    // then reuse.
    const auto program = std::make_unique<Program>(test);
    if (!program->start())
        return 1;
    // The close box of the last window ends the program as "Exit" does, on
    // the web too, where Qt's own quitting never returns to main.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { Host::end(0); });
    return QApplication::exec();
}
