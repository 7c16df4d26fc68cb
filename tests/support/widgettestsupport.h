// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testsupport.h"

#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QString>
#include <QTest>

#include <memory>

class Program;
struct TestDefinition;

// What the widget tests share: the program started and its windows shown,
// their widgets and menu entries found by name, rows clicked. The helpers
// that can go wrong return what went wrong, or an empty text, so that a test
// can fail with it (VERIFY_NO_PROBLEM) wherever it runs.
namespace WidgetTestSupport {

// How far a window has come before a test goes on.
enum class Shown {
    Exposed, // on the screen
    Focused, // on the screen, active, with the focus on one of its widgets
};

// Waits until the window has come as far as `shown`.
QString waitUntilShown(QWidget *window, Shown shown = Shown::Exposed);

// Makes the program on the test, runs its start-up and waits until its test
// window has come as far as `shown`.
QString start(std::unique_ptr<Program> &program, const TestDefinition &test, Shown shown = Shown::Exposed);

// Runs the event loop until the condition holds, five seconds at the most;
// the check that follows says what is wrong if it never did. (QTRY_COMPARE
// would do both, but its expansion in Qt 6.8 narrows a long to an int.)
template<typename Condition> void waitUntil(Condition condition)
{
    (void)QTest::qWaitFor(condition);
}

// Runs the event loop until it has nothing left to do: the repaints, and
// the layouts that lists run on a zero timer after a change.
void settle();

// The colours of a dark desktop theme, as Qt's GTK theme gives them with
// Adwaita's dark style: light text on dark grey.
QPalette darkDesktopPalette();

// Chooses "Color" in the test window's menu and waits until the settings
// window is exposed.
QString openSettings(Program &program);

// The object of that type and name inside the window. Every name is fixed in
// the program, so a missing one ends the test at once, naming it.
template<typename T = QWidget> T *find(const QObject *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The entry of the window's menu bar with that name.
inline QAction *menuEntry(const QMainWindow *window, const QString &name)
{
    return find<QAction>(window->menuBar(), name);
}

// Presses the key on whatever has the focus, as the learner does; no widget
// with the focus ends the test at once. What Qt queues meanwhile waits for
// the event loop, as when keys come in quick succession.
void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// The same, then runs what Qt queued, as between keys pressed apart.
void keyAndProcessEvents(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// A picture as a test carries it: a PNG of that size in one colour.
QByteArray png(const QSize &size, Qt::GlobalColor fill);

// Clicks the row of the list, as the learner does, scrolled into view first.
QString clickRow(QListWidget *list, int row);
// Clicks the first row of the list that shows the text.
QString clickRow(QListWidget *list, const QString &text);

} // namespace WidgetTestSupport
