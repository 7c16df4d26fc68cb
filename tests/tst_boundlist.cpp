// SPDX-License-Identifier: GPL-3.0-or-later
// A list widget over a list of its own, on the offscreen platform: which of
// Qt's moves of the current row are the learner's, which are undone and
// when, what a screen reader is told meanwhile, and that a state is shown by
// one widget at a time.

#include "accessibilityevents.h"
#include "base/fault.h"
#include "testsupport.h"
#include "ui/binding/binding.h"
#include "ui/binding/boundlist.h"
#include "widgettestsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int dpi = 96;

// Rows "row 0", "row 1", ... shown by a BoundList in a window, after a
// button from which Tab reaches the list. Counts the runs of the list's
// selection handler.
struct ShownList
{
    ShownList(int rows, int current)
    {
        for (int row = 0; row < rows; ++row)
            state.append(u"row %1"_s.arg(row));
        state.setCurrentIndex(current);
        state.setSelectionHandler([this] { ++selections; });
        window.resize(300, 200);
        button->move(200, 0);
        list = new BoundList(state, dpi, &window);
        QWidget::setTabOrder(button, list);
    }

    // Shows the window with the focus on the button: what went wrong, or an
    // empty text.
    QString show()
    {
        button->setFocus();
        window.show();
        return WidgetTestSupport::waitUntilShown(&window, WidgetTestSupport::Shown::Focused);
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QListWidgetItem *item : list->selectedItems())
            rows << list->row(item);
        return rows;
    }

    ListBox state{Rect{0, 0, 2400, 2400}};
    int selections = 0;
    QWidget window;
    QPushButton *button = new QPushButton(u"Избрах"_s, &window);
    BoundList *list = nullptr;
};

// Reads each row that the list tells the screen reader of when it is told,
// as a screen reader reads what it comes to, and notes a row read other than
// the list shows it. Passes every event on to the handler it replaces.
class RowReader
{
public:
    explicit RowReader(const QListWidget *list) : m_list(list)
    {
        s_reader = this;
        m_next = QAccessible::installUpdateHandler(&RowReader::read);
    }
    ~RowReader()
    {
        QAccessible::installUpdateHandler(m_next);
        s_reader = nullptr;
    }
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    QStringList misread;

private:
    static void read(QAccessibleEvent *event)
    {
        RowReader *self = s_reader;
        if (event->object() == self->m_list && event->child() >= 0) {
            const int row = event->child();
            const QString heard = event->accessibleInterface()->text(QAccessible::Name);
            const QListWidgetItem *shown = self->m_list->item(row);
            if (!shown || heard != shown->text())
                self->misread << u"row %1 heard as \"%2\""_s.arg(row).arg(heard);
        }
        if (self->m_next)
            self->m_next(event);
    }

    static inline RowReader *s_reader = nullptr;
    const QListWidget *m_list;
    QAccessible::UpdateHandler m_next = nullptr;
};

// Counts what a list tells its observer.
struct CountingObserver : StringListObserver
{
    void itemInserted(int) override { ++changes; }
    void itemRemoved(int) override { ++changes; }
    void itemReplaced(int) override { ++changes; }
    void cleared() override { ++changes; }
    void currentIndexChanged(int) override { ++changes; }

    int changes = 0;
};

} // namespace

class BoundListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void learnersMovesSetTheState_data();
    void learnersMovesSetTheState();
    void qtsRowOnFocusIsUndoneBeforeTheNextKey_data();
    void qtsRowOnFocusIsUndoneBeforeTheNextKey();
    void removedRowsAreReadAsShown_data();
    void removedRowsAreReadAsShown();
    void aStateIsShownByOneWidgetAtATime_data();
    void aStateIsShownByOneWidgetAtATime();
    void aFailedListWidgetLeavesNothingBound();
    void aTapChoosesADragScrolls();
};

void BoundListTest::init()
{
    TestSupport::failOnStrayWarnings();
}

void BoundListTest::learnersMovesSetTheState_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("chosen");
    QTest::newRow("down_from_none") << -1 << int(Qt::Key_Down) << -1 << 0;
    QTest::newRow("down") << 1 << int(Qt::Key_Down) << -1 << 2;
    QTest::newRow("end") << 1 << int(Qt::Key_End) << -1 << 4;
    QTest::newRow("click_from_none") << -1 << 0 << 3 << 3;
    QTest::newRow("click") << 1 << 0 << 3 << 3;
}

// Qt moves the current row itself on a key or a click; that move is the
// learner's choice, which the state takes and the screen reader hears.
void BoundListTest::learnersMovesSetTheState()
{
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, clicked);
    QFETCH(int, chosen);
    ShownList shown(5, current);
    VERIFY_NO_PROBLEM(shown.show());
    shown.list->setFocus();
    QCoreApplication::processEvents();

    AccessibilityEvents events;
    if (key)
        QTest::keyClick(shown.list, Qt::Key(key));
    else
        VERIFY_NO_PROBLEM(WidgetTestSupport::clickRow(shown.list, clicked));
    QCoreApplication::processEvents();
    QCOMPARE(shown.state.currentIndex(), chosen);
    QCOMPARE(shown.selections, 1);
    QCOMPARE(shown.list->currentRow(), chosen);
    QCOMPARE(shown.selectedRows(), QList<int>{chosen});
    QVERIFY(events.children(QAccessible::Focus, shown.list).contains(chosen));
}

void BoundListTest::qtsRowOnFocusIsUndoneBeforeTheNextKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::newRow("tab_alone") << 0 << -1;
    QTest::newRow("down") << int(Qt::Key_Down) << 0;
    QTest::newRow("space") << int(Qt::Key_Space) << -1;
}

// Tab to a list without a chosen row: Qt makes the first row current, which
// the state does not have. A key that the window system delivers with the
// Tab, before any queued work runs, acts on the list as the state has it.
void BoundListTest::qtsRowOnFocusIsUndoneBeforeTheNextKey()
{
    QFETCH(int, key);
    QFETCH(int, chosen);
    ShownList shown(5, -1);
    VERIFY_NO_PROBLEM(shown.show());

    QTest::keyClick(shown.button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), shown.list);
    if (key)
        QTest::keyClick(shown.list, Qt::Key(key));
    QCoreApplication::processEvents();
    QCOMPARE(shown.state.currentIndex(), chosen);
    QCOMPARE(shown.selections, chosen < 0 ? 0 : 1);
    QCOMPARE(shown.list->currentRow(), chosen);
    QCOMPARE(shown.selectedRows().size(), chosen < 0 ? 0 : 1);
}

void BoundListTest::removedRowsAreReadAsShown_data()
{
    QTest::addColumn<int>("removed");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 2;
    QTest::newRow("last") << 4;
}

// The current row of a focused list goes. Its rows are spoken as the state
// has them, as the answers are: a row the screen reader is told of must be
// the row the list shows under that number.
void BoundListTest::removedRowsAreReadAsShown()
{
    QFETCH(int, removed);
    ShownList shown(5, removed);
    shown.list->speech().setSpokenRows([&state = shown.state](int row) { return state.item(row); }, {});
    VERIFY_NO_PROBLEM(shown.show());
    shown.list->setFocus();
    QCoreApplication::processEvents();

    const AccessibilityEvents screenReader;
    const RowReader reader(shown.list);
    shown.state.removeAt(removed);
    QCoreApplication::processEvents();
    QVERIFY2(reader.misread.isEmpty(), qPrintable(reader.misread.join(u"; "_s)));
    QCOMPARE(shown.list->count(), 4);
    QCOMPARE(shown.list->currentRow(), -1);
    QVERIFY(shown.selectedRows().isEmpty());
}

void BoundListTest::aStateIsShownByOneWidgetAtATime_data()
{
    QTest::addColumn<bool>("asList");
    QTest::newRow("control") << false;
    QTest::newRow("list") << true;
}

// A second widget bound to a state fails, and the first goes on showing it;
// once the first is gone, as when a window is closed and opened again, a new
// one is bound.
void BoundListTest::aStateIsShownByOneWidgetAtATime()
{
    QFETCH(bool, asList);
    ListBox state{Rect{0, 0, 1500, 1500}};
    QWidget window;
    const auto bind = [&]() -> QWidget * {
        if (asList)
            return new BoundList(state, dpi, &window);
        auto *label = new QLabel(&window);
        Binding::bindControl(label, state, dpi);
        return label;
    };

    std::unique_ptr<QWidget> first(bind());
    QVERIFY_THROWS_EXCEPTION(ProgramFault, bind());
    state.setWidth(3000);
    state.append(u"a"_s);
    QCOMPARE(first->width(), 200);
    if (asList)
        QCOMPARE(static_cast<BoundList *>(first.get())->count(), 1);

    first.reset();
    const std::unique_ptr<QWidget> again(bind());
    state.setWidth(1500);
    QCOMPARE(again->width(), 100);
}

// A list widget fails over a list held elsewhere, by an observer or by a
// widget that shows its control, and leaves the other half free.
void BoundListTest::aFailedListWidgetLeavesNothingBound()
{
    {
        ListBox state{Rect{0, 0, 1500, 1500}};
        CountingObserver observer;
        state.setObserver(&observer);
        QWidget window;
        QVERIFY_THROWS_EXCEPTION(ProgramFault, BoundList(state, dpi, &window));
        state.append(u"a"_s);
        QCOMPARE(observer.changes, 1);
        QLabel label(&window);
        Binding::bindControl(&label, state, dpi);
        state.setWidth(3000);
        QCOMPARE(label.width(), 200);
    }
    {
        ListBox state{Rect{0, 0, 1500, 1500}};
        QWidget window;
        QLabel label(&window);
        Binding::bindControl(&label, state, dpi);
        QVERIFY_THROWS_EXCEPTION(ProgramFault, BoundList(state, dpi, &window));
        state.setWidth(3000);
        QCOMPARE(label.width(), 200);
        CountingObserver observer;
        state.setObserver(&observer);
        state.append(u"a"_s);
        QCOMPARE(observer.changes, 1);
    }
}

// On a touch screen a tap chooses the row under the finger, as a click
// does; a drag scrolls the rows and chooses nothing, as on a phone.
void BoundListTest::aTapChoosesADragScrolls()
{
    ShownList shown(30, 1);
    VERIFY_NO_PROBLEM(shown.show());
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QWidget *rows = shown.list->viewport();
    const QPoint third = shown.list->visualItemRect(shown.list->item(3)).center();
    QTest::touchEvent(rows, finger.get()).press(0, third, rows);
    QTest::touchEvent(rows, finger.get()).release(0, third, rows);
    QCoreApplication::processEvents();
    QCOMPARE(shown.state.currentIndex(), 3);
    QCOMPARE(shown.selections, 1);

    const QPoint from = shown.list->visualItemRect(shown.list->item(6)).center();
    QTest::touchEvent(rows, finger.get()).press(0, from, rows);
    for (int step = 1; step <= 10; ++step) {
        QTest::qWait(10);
        QTest::touchEvent(rows, finger.get()).move(0, from - QPoint(0, 10 * step), rows);
    }
    QTest::touchEvent(rows, finger.get()).release(0, from - QPoint(0, 100), rows);
    WidgetTestSupport::waitUntil([&] { return shown.list->verticalScrollBar()->value() > 0; });
    QVERIFY(shown.list->verticalScrollBar()->value() > 0);
    QCOMPARE(shown.state.currentIndex(), 3);
    QCOMPARE(shown.selections, 1);
    QCOMPARE(shown.list->currentRow(), 3);
}

QTEST_MAIN(BoundListTest)
#include "tst_boundlist.moc"
