// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgettestsupport.h"

#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeySequence>
#include <QTest>

using namespace Qt::StringLiterals;

namespace WidgetTestSupport {

QString waitUntilShown(QWidget *window, Shown shown)
{
    // A null window is reported at once instead of being waited on.
    if (!window)
        return u"no window to show"_s;
    if (!QTest::qWaitForWindowExposed(window))
        return window->objectName() + u" is not exposed"_s;
    // Focused also needs the focus widget to belong to this very window. activateWindow asks for
    // this, and qWaitFor polls for it until its default timeout runs out.
    if (shown == Shown::Focused) {
        window->activateWindow();
        const bool focused = QTest::qWaitFor([window] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == window;
        });
        if (!focused)
            return window->objectName() + u" has no widget with the focus"_s;
    }
    return {};
}

QString start(std::unique_ptr<Program> &program, const TestDefinition &test, Shown shown)
{
    program = std::make_unique<Program>(test);
    // A failed start-up is reported before any wait, so the test is not held up waiting for a view
    // that may never appear.
    if (!program->start())
        return u"the start-up reported a fault"_s;
    return waitUntilShown(program->view(), shown);
}

void settle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // processEvents returns true while it handled something. The loop ends on the first pass that
    // finds nothing, so events that handlers posted in turn are drained too.
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

QPalette darkDesktopPalette()
{
    const QColor text(238, 238, 236);
    const QColor window(53, 53, 53);
    // The arguments follow Qt's nine-brush constructor order: window text, button, light, dark,
    // mid, text, bright text, base, window. So the window grey also serves as the button colour.
    QPalette palette(text, window, window.lighter(130), window.darker(130), window.darker(115), text,
                     QColor(255, 255, 255), QColor(45, 45, 45), window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    // qFatal ends the whole run and names the key as a readable key sequence.
    if (!focused)
        qFatal("no widget has the focus to take the key %s",
               qPrintable(QKeySequence(key | modifiers).toString()));
    QTest::keyClick(focused, key, modifiers);
}

void keyAndProcessEvents(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    WidgetTestSupport::key(key, modifiers);
    // processEvents runs only what is pending at that moment; it does not wait for events that
    // come later.
    QCoreApplication::processEvents();
}

QString openSettings(Program &program)
{
    // The menu action is found by its object name and triggered, so the settings window opens
    // through the same path as a menu choice.
    menuEntry(program.view(), u"Cwqt"_s)->trigger();
    return waitUntilShown(program.settingsView());
}

QString clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item)
        return u"%1 has no row %2"_s.arg(list->objectName()).arg(row);
    // Scrolling first keeps the row's visual rectangle inside the viewport, so the click lands on
    // the row. The click goes to the viewport because that widget takes the list's mouse input.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    return {};
}

QString clickRow(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    if (items.isEmpty())
        return u"%1 shows no \"%2\""_s.arg(list->objectName(), text);
    // Only the first exact match is clicked, so with duplicate texts the topmost row is always the
    // one hit.
    return clickRow(list, list->row(items.first()));
}

QByteArray png(const QSize &size, Qt::GlobalColor fill)
{
    // RGB32 has no alpha channel, so the PNG comes out opaque in the single fill colour.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace WidgetTestSupport
