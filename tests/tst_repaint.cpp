// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints only what an action changes: after each step of a
// whole test, by mouse and by keyboard, what the screen shows (the offscreen
// platform's window buffer) is exactly what painting the window afresh draws.
// So it does when the look changes while rows and scroll bars are kept: the
// learner's colours and font size, another style, a dark desktop palette,
// the window losing and regaining activation, a scroll bar hovered and
// dragged. And the lists' kept texts and the scroll bars' kept pixels are
// used, from the start and again after each change of look, which only the
// benchmarks would otherwise show.

#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/painting/freshpainting.h"
#include "ui/painting/scrollbar.h"
#include "ui/painting/textitemdelegate.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QApplication>
#include <QBackingStore>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTest>
#include <qpa/qplatformbackingstore.h>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;
using WidgetTestSupport::key;

namespace {

// The window's buffer, which the platform puts on the screen, in the
// screen's pixels (a grab of the screen gives it scaled down where the
// screen is scaled).
QImage onScreen(QWidget *window)
{
    return window->backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}

// The window painted anew, its lists' texts laid out again and its scroll
// bars painted by Qt, not from what they kept.
QImage paintedAfresh(QWidget *window)
{
    const FreshPainting fresh;
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A list's row whose size is not what the texts, laid out anew, give (a row
// is as wide as the widest text, or the list): a kept text gone stale shows
// in the rows' sizes before any pixel.
QString misplacedRow(QWidget *window)
{
    const FreshPainting fresh;
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        const int width = qMax(list->sizeHintForColumn(0), list->viewport()->width());
        for (int row = 0; row < list->count(); ++row) {
            const QSize laidOut(width, list->sizeHintForRow(row));
            const QSize shown = list->visualItemRect(list->item(row)).size();
            if (shown != laidOut)
                return u"%1's row %2 is %3x%4, laid out anew %5x%6"_s.arg(list->objectName())
                    .arg(row)
                    .arg(shown.width())
                    .arg(shown.height())
                    .arg(laidOut.width())
                    .arg(laidOut.height());
        }
    }
    return {};
}

// Where the two differ, and the widget there; nothing where they agree.
QString difference(QWidget *window, const QImage &shown, const QImage &fresh)
{
    if (shown.size() != fresh.size())
        return u"the screen shows %1x%2, a fresh paint %3x%4"_s.arg(shown.width())
            .arg(shown.height())
            .arg(fresh.width())
            .arg(fresh.height());
    if (shown == fresh)
        return {};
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
    void lookChangesWhilePicturesAreKept_data();
    void lookChangesWhilePicturesAreKept();
    void keptPicturesAreUsed();

private:
    void click(const QString &button);
    void clickRow(const QString &list, int row);
    QString staleOnScreen(const QString &step);
    QString recordPairs(int count, const QString &when);
    QString recordPairsTheFastWay(int count, const QString &when);
    QString colourAndSave();
    QString deactivateAndActivate();
    QString hoverAndDragScrollBar();

    std::unique_ptr<Program> m_program;
    QString m_style;
    QPalette m_palette;
};

void RepaintTest::init()
{
    TestSupport::failOnStrayWarnings();
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest(), WidgetTestSupport::Shown::Focused));
    // The look the program gives itself, which on Windows is not the
    // desktop's style and palette.
    m_style = QApplication::style()->name();
    m_palette = QApplication::palette();
}

void RepaintTest::cleanup()
{
    m_program.reset();
    if (QApplication::style()->name() != m_style)
        QApplication::setStyle(m_style);
    QApplication::setPalette(m_palette);
}

void RepaintTest::click(const QString &button)
{
    QTest::mouseClick(find<QPushButton>(m_program->view(), button), Qt::LeftButton);
}

void RepaintTest::clickRow(const QString &list, int row)
{
    VERIFY_NO_PROBLEM(WidgetTestSupport::clickRow(find<QListWidget>(m_program->view(), list), row));
}

// What of the screen is stale after the step, named by the step; nothing
// where the screen shows what a fresh painting draws.
QString RepaintTest::staleOnScreen(const QString &step)
{
    WidgetTestSupport::settle();
    QWidget *window = m_program->view();
    QString stale = misplacedRow(window);
    if (stale.isEmpty())
        stale = difference(window, onScreen(window), paintedAfresh(window));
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

// Records pairs from the middle of the lists by mouse, each step checked.
QString RepaintTest::recordPairs(int count, const QString &when)
{
    const TestWindow &state = m_program->testWindow();
    for (int pair = 0; pair < count; ++pair) {
        const QString name = when + u", pair %1"_s.arg(pair);
        clickRow(u"Slowo_0"_s, state.Slowo[0].count() / 2);
        if (QString stale = staleOnScreen(name + u", left phrase"_s); !stale.isEmpty())
            return stale;
        clickRow(u"Slowo_1"_s, state.Slowo[1].count() / 2);
        if (QString stale = staleOnScreen(name + u", right phrase"_s); !stale.isEmpty())
            return stale;
        click(u"Uprawl_0"_s);
        if (QString stale = staleOnScreen(name + u" recorded"_s); !stale.isEmpty())
            return stale;
    }
    return {};
}

// The learner's field colour and a font size, then "Запис": the lists'
// palette and font change while their rows are kept.
QString RepaintTest::colourAndSave()
{
    if (QString problem = WidgetTestSupport::openSettings(*m_program); !problem.isEmpty())
        return problem;
    QWidget *settings = m_program->settingsView();
    QTest::mouseClick(find<QRadioButton>(settings, u"Option1_1"_s), Qt::LeftButton);
    auto *green = find<QSlider>(settings, u"Slider1_1"_s);
    green->setFocus();
    QTest::keyClick(green, Qt::Key_End);
    if (QString problem = WidgetTestSupport::clickRow(find<QListWidget>(settings, u"List_font_1"_s), 2);
        !problem.isEmpty())
        return problem;
    WidgetTestSupport::menuEntry(m_program->settingsView(), u"mnu_zapis"_s)->trigger();
    return WidgetTestSupport::waitUntilShown(m_program->view(), WidgetTestSupport::Shown::Focused);
}

// Another window takes the activation, and the test window gets it back:
// the chosen rows are drawn in the inactive colours in between.
QString RepaintTest::deactivateAndActivate()
{
    QWidget other;
    other.setWindowTitle(u"other"_s);
    other.resize(100, 100);
    other.show();
    if (QString problem = WidgetTestSupport::waitUntilShown(&other); !problem.isEmpty())
        return problem;
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        return u"the other window is not active"_s;
    if (m_program->view()->isActiveWindow())
        return u"the test window is still active"_s;
    if (QString stale = staleOnScreen(u"the test window inactive"_s); !stale.isEmpty())
        return stale;
    other.hide();
    return WidgetTestSupport::waitUntilShown(m_program->view(), WidgetTestSupport::Shown::Focused);
}

// The pointer over the left list's scroll bar, the slider dragged down, the
// pointer gone again: Qt paints the bar hovered and pressed, the program's
// scroll bar again once it rests.
QString RepaintTest::hoverAndDragScrollBar()
{
    auto *list = find<QListWidget>(m_program->view(), u"Slowo_0"_s);
    QScrollBar *bar = list->verticalScrollBar();
    if (!bar->isVisible())
        return u"the left list shows no vertical scroll bar"_s;
    const QPoint slider(bar->width() / 2, 20);
    QTest::mouseMove(bar, slider);
    if (QString stale = staleOnScreen(u"the scroll bar hovered"_s); !stale.isEmpty())
        return stale;
    QTest::mousePress(bar, Qt::LeftButton, {}, slider);
    QTest::mouseMove(bar, slider + QPoint(0, 25));
    if (QString stale = staleOnScreen(u"the scroll bar dragged"_s); !stale.isEmpty())
        return stale;
    QTest::mouseRelease(bar, Qt::LeftButton, {}, slider + QPoint(0, 25));
    QTest::mouseMove(m_program->view(), QPoint(5, m_program->view()->height() - 5));
    // A real display tells the window of the pointer's leaving in an event
    // of its own.
    WidgetTestSupport::waitUntil([bar] { return !bar->underMouse(); });
    if (bar->underMouse())
        return u"the pointer did not leave the scroll bar"_s;
    return staleOnScreen(u"the pointer gone from the scroll bar"_s);
}

void RepaintTest::lookChangesWhilePicturesAreKept_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"colour and font", "another style", "dark desktop", "activation", "scroll bar"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// Texts and scroll bars are kept by the second of a few pairs; then the look
// changes, and the screen must show the new look, also as more pairs keep
// them anew, which they must: the fast way is taken again. A style or
// palette changed back is a change too.
void RepaintTest::lookChangesWhilePicturesAreKept()
{
    QFETCH(QString, change);
    VERIFY_NO_PROBLEM(recordPairs(3, u"before"_s));
    if (change == u"colour and font"_s) {
        VERIFY_NO_PROBLEM(colourAndSave());
    } else if (change == u"another style"_s) {
        QApplication::setStyle(u"Windows"_s);
    } else if (change == u"dark desktop"_s) {
        QApplication::setPalette(WidgetTestSupport::darkDesktopPalette());
    } else if (change == u"activation"_s) {
        VERIFY_NO_PROBLEM(deactivateAndActivate());
    } else {
        VERIFY_NO_PROBLEM(hoverAndDragScrollBar());
    }
    VERIFY_NO_PROBLEM(staleOnScreen(change));
    VERIFY_NO_PROBLEM(recordPairsTheFastWay(3, change));
    QApplication::setStyle(m_style);
    QApplication::setPalette(m_palette);
    VERIFY_NO_PROBLEM(staleOnScreen(u"the desktop's look again"_s));
    VERIFY_NO_PROBLEM(recordPairsTheFastWay(3, u"the desktop's look again"_s));
}

// Pairs recorded, as recordPairs, and what they lay out and repaint comes
// from what the lists and scroll bars kept: a list lays out and paints each
// text again, and a scroll bar that shows what it showed is repainted. The
// vertical bars change with every pair, so the kept pixels are a horizontal
// bar's, where a list shows one. On a scaled screen Qt paints the scroll
// bars itself. Should Qt stop handing the
// program its window's buffer, this fails where otherwise only the
// benchmarks would slow down.
QString RepaintTest::recordPairsTheFastWay(int count, const QString &when)
{
    struct KeptUses
    {
        int texts = 0;
        int barPixels = 0;
        bool horizontalBar = false;
    };
    const auto keptUses = [this] {
        KeptUses uses;
        for (const auto *list : m_program->view()->findChildren<QListWidget *>())
            uses.texts += static_cast<const TextItemDelegate *>(list->itemDelegate())->keptTextsUsed();
        for (const auto *bar : m_program->view()->findChildren<ScrollBar *>()) {
            uses.barPixels += bar->keptPaintings();
            uses.horizontalBar |= bar->orientation() == Qt::Horizontal && bar->isVisible();
        }
        return uses;
    };
    const KeptUses before = keptUses();
    if (const QString problem = recordPairs(count, when); !problem.isEmpty())
        return problem;
    const KeptUses after = keptUses();
    if (after.texts == before.texts)
        return when + u": no list found a text laid out already"_s;
    if (m_program->view()->devicePixelRatio() == 1.0 && after.horizontalBar && after.barPixels == before.barPixels)
        return when + u": no scroll bar got back its kept pixels"_s;
    return {};
}

void RepaintTest::keptPicturesAreUsed()
{
    VERIFY_NO_PROBLEM(recordPairsTheFastWay(4, u"pairs"_s));
}

QTEST_MAIN(RepaintTest)
#include "tst_repaint.moc"
