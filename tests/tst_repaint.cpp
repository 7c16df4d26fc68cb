// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints only what an action changes: after each step of a
// whole test, by mouse and by keyboard, what the screen shows (the offscreen
// platform's window buffer) is exactly what painting the window afresh draws.

#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;

namespace {

QImage onScreen(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage paintedAfresh(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where the two differ, and the widget there; nothing where they agree.
QString difference(QWidget *window, const QImage &shown, const QImage &fresh)
{
    if (shown.size() != fresh.size())
        return u"the screen shows %1x%2, a fresh paint %3x%4"_s.arg(shown.width())
            .arg(shown.height())
            .arg(fresh.width())
            .arg(fresh.height());
    QRect stale;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y))
                stale |= QRect(x, y, 1, 1);
    if (stale.isNull())
        return {};
    const QWidget *there = window->childAt(stale.topLeft());
    return u"stale pixels in %1,%2 %3x%4 (%5)"_s.arg(stale.x())
        .arg(stale.y())
        .arg(stale.width())
        .arg(stale.height())
        .arg(there ? there->objectName() + u" "_s + QString::fromLatin1(there->metaObject()->className()) : QString());
}

} // namespace

class RepaintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void screenShowsWhatAFreshPaintDraws_data();
    void screenShowsWhatAFreshPaintDraws();

private:
    void click(const QString &button);
    void clickRow(const QString &list, int row);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    QString staleOnScreen(const QString &step);

    std::unique_ptr<Program> m_program;
};

void RepaintTest::init()
{
    TestSupport::failOnStrayWarnings();
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest(), WidgetTestSupport::Shown::Focused));
}

void RepaintTest::cleanup()
{
    m_program.reset();
}

void RepaintTest::click(const QString &button)
{
    QTest::mouseClick(find<QPushButton>(m_program->view(), button), Qt::LeftButton);
}

void RepaintTest::clickRow(const QString &list, int row)
{
    VERIFY_NO_PROBLEM(WidgetTestSupport::clickRow(find<QListWidget>(m_program->view(), list), row));
}

void RepaintTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// What of the screen is stale after the step, named by the step; nothing
// where the screen shows what a fresh painting draws.
QString RepaintTest::staleOnScreen(const QString &step)
{
    WidgetTestSupport::settle();
    QWidget *window = m_program->view();
    const QString stale = difference(window, onScreen(window), paintedAfresh(window));
    return stale.isEmpty() ? QString() : step + u": "_s + stale;
}

void RepaintTest::screenShowsWhatAFreshPaintDraws_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void RepaintTest::screenShowsWhatAFreshPaintDraws()
{
    QFETCH(bool, keyboard);
    const TestWindow &state = m_program->testWindow();
    VERIFY_NO_PROBLEM(staleOnScreen(u"start"_s));
    // Pairs from the top, the bottom and the middle of the lists, so that
    // rows leave from above, below and inside what the lists show.
    for (int pair = 0; pair < 32; ++pair) {
        const QString name = u"pair %1"_s.arg(pair);
        const int left = pair % 3 == 0 ? 0 : pair % 3 == 1 ? state.Slowo[0].count() - 1 : state.Slowo[0].count() / 2;
        const int right = pair % 2 ? 0 : state.Slowo[1].count() - 1;
        if (keyboard) {
            // From "Избрах" back to the left list, then down the lists.
            if (pair > 0)
                for (int back = 0; back < 3; ++back)
                    key(Qt::Key_Backtab);
            key(Qt::Key_Home);
            for (int down = 0; down < left; ++down)
                key(Qt::Key_Down);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", left phrase"_s));
            key(Qt::Key_Tab);
            key(right == 0 ? Qt::Key_Home : Qt::Key_End);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", right phrase"_s));
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", on \"Избрах\""_s));
            key(Qt::Key_Space);
        } else {
            clickRow(u"Slowo_0"_s, left);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", left phrase"_s));
            clickRow(u"Slowo_1"_s, right);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", right phrase"_s));
            click(u"Uprawl_0"_s);
        }
        VERIFY_NO_PROBLEM(staleOnScreen(name + u" recorded"_s));
        if (pair % 8 == 7) {
            clickRow(u"Slowo_2"_s, pair / 2);
            click(u"Uprawl_1"_s);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", an answer withdrawn"_s));
            if (keyboard)
                key(Qt::Key_Backtab);
            clickRow(u"Slowo_0"_s, 0);
            clickRow(u"Slowo_1"_s, 0);
            click(u"Uprawl_0"_s);
            VERIFY_NO_PROBLEM(staleOnScreen(name + u", recorded again"_s));
        }
    }
    click(u"Uprawl_2"_s);
    VERIFY_NO_PROBLEM(staleOnScreen(u"marked"_s));
    clickRow(u"Slowo_2"_s, 5);
    VERIFY_NO_PROBLEM(staleOnScreen(u"an answer chosen"_s));
    click(u"Uprawl_3"_s);
    VERIFY_NO_PROBLEM(staleOnScreen(u"explained"_s));
    if (keyboard) {
        key(Qt::Key_Backtab);
        key(Qt::Key_Backtab);
        key(Qt::Key_Down);
        VERIFY_NO_PROBLEM(staleOnScreen(u"the next answer by its arrow"_s));
    }
}

QTEST_MAIN(RepaintTest)
#include "tst_repaint.moc"
