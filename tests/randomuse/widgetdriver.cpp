// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgetdriver.h"

#include "content/biologytest.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <rapidcheck.h>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;

namespace {

// Fails the sequence with what went wrong, if anything did.
void require(const QString &problem)
{
    if (!problem.isEmpty())
        RC_FAIL(problem.toStdString());
}

} // namespace

// A failed start fails the sequence at once, before any action runs.
WidgetDriver::WidgetDriver()
{
    require(WidgetTestSupport::start(m_program, biologyTest()));
}

WidgetDriver::~WidgetDriver() = default;

TestWindow &WidgetDriver::testWindow()
{
    return m_program->testWindow();
}

SettingsWindow *WidgetDriver::settings()
{
    return m_program->settings().current();
}

// Widgets are found by object name in the test window's view, for example "Slowo_1" for the right
// list.
template<typename W> W *WidgetDriver::testWidget(const QString &name) const
{
    return find<W>(m_program->view(), name);
}

template<typename W> W *WidgetDriver::settingsWidget(const QString &name) const
{
    // Fails the sequence when no settings view exists, instead of searching in a null window.
    RC_ASSERT(m_program->settingsView() != nullptr);
    return find<W>(m_program->settingsView(), name);
}

// Clicks the centre of the entry's rectangle on the menu bar, so the action is triggered through
// the bar, as a mouse would do it.
void WidgetDriver::clickMenu(QMainWindow *window, const QString &name)
{
    QMenuBar *menuBar = window->menuBar();
    QTest::mouseClick(menuBar, Qt::LeftButton, {},
                      menuBar->actionGeometry(WidgetTestSupport::menuEntry(window, name)).center());
}

void WidgetDriver::selectRow(int list, int row)
{
    // clickRow returns a problem text when the click fails, and that fails the sequence.
    require(WidgetTestSupport::clickRow(testWidget<QListWidget>(u"Slowo_"_s + QString::number(list)), row));
}

void WidgetDriver::pressButton(qint16 index)
{
    QTest::mouseClick(testWidget(u"Uprawl_"_s + QString::number(index)), Qt::LeftButton);
}

void WidgetDriver::clickThumbnail()
{
    QTest::mouseClick(testWidget(u"Grafika_0"_s), Qt::LeftButton);
}

void WidgetDriver::chooseColor()
{
    clickMenu(m_program->view(), u"Cwqt"_s);
    // If the settings view is not shown after the click, require fails the sequence.
    require(WidgetTestSupport::waitUntilShown(m_program->settingsView()));
}

void WidgetDriver::chooseOption(qint16 index)
{
    QTest::mouseClick(settingsWidget(u"Option1_"_s + QString::number(index)), Qt::LeftButton);
}

// Starts from Home, then presses PageUp position / 10 times and Right position % 10 times. For
// example, 137 becomes 13 PageUp and 7 Right. This relies on a page step of 10 and a single step
// of 1, and MoveSlider::run checks the result.
void WidgetDriver::moveSlider(qint16 index, int position)
{
    QWidget *slider = settingsWidget(u"Slider1_"_s + QString::number(index));
    // The key clicks go to this slider, which has the focus.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < position / 10; ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
    for (int i = 0; i < position % 10; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
}

void WidgetDriver::chooseSize(int row)
{
    require(WidgetTestSupport::clickRow(settingsWidget<QListWidget>(u"List_font_1"_s), row));
}

void WidgetDriver::save()
{
    clickMenu(m_program->settingsView(), u"mnu_zapis"_s);
}

void WidgetDriver::cancel()
{
    clickMenu(m_program->settingsView(), u"mnu_Otkaz"_s);
}

void WidgetDriver::closeSettings()
{
    // Closes the view as its close box would.
    m_program->settingsView()->close();
}
