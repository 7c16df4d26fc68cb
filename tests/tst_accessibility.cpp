// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the accessibility tree of each window, as a screen reader would see
// it, and fails on a visible control without a name or with a wrong role;
// records the events that a screen reader follows (which object has the
// focus, which row is chosen) and checks what it would read then.

#include "accessibilityevents.h"
#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/program.h"
#include "ui/windows/picturewindowview.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QAccessible>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;
using WidgetTestSupport::keyAndProcessEvents;

namespace {

// The roles each kind of control may have, by the start of its name.
QList<QAccessible::Role> rolesFor(const QString &name)
{
    // The roles allowed for each control kind, looked up by the start of its object name.
    static const QList<QPair<QString, QList<QAccessible::Role>>> table = {
        {u"Slowo_"_s, {QAccessible::List}},
        {u"List_font_"_s, {QAccessible::List}},
        {u"Uprawl_"_s, {QAccessible::Button}},
        {u"Prowerka_"_s, {QAccessible::EditableText}},
        {u"Text_Cv_"_s, {QAccessible::EditableText}},
        {u"Ndapis"_s, {QAccessible::StaticText}},
        {u"Label_"_s, {QAccessible::StaticText}},
        // The thumbnail can be pressed; the other pictures only show.
        {u"Grafika_"_s, {QAccessible::Button}},
        {u"Graphika_"_s, {QAccessible::Graphic}},
        {u"picColor"_s, {QAccessible::Graphic}},
        {u"Slider1_"_s, {QAccessible::Slider}},
        {u"Option1_"_s, {QAccessible::RadioButton}},
    };
    // Prefixes are tried in table order and the first match wins.
    for (const auto &[prefix, roles] : table)
        if (name.startsWith(prefix))
            return roles;
    // A name that matches no prefix gets an empty list, and callers then leave that object out of
    // both the checks and the expected set.
    return {};
}

// Results of one walk. named is later compared with visibleControls, so both are keyed by object
// name.
struct Walk
{
    QSet<QString> named;      // controls reached in the tree
    QStringList problems;
    // Menu item names in depth-first order, compared as an ordered list.
    QStringList menuItems;
};

void walk(QAccessibleInterface *node, Walk &result)
{
    // An invisible node is skipped together with its whole subtree, in line with visibleControls,
    // which counts only visible widgets.
    if (!node || node->state().invisible)
        return;
    // A node without a QObject gets an empty name, which matches no prefix, but its children are
    // still walked.
    const QString objectName = node->object() ? node->object()->objectName() : QString();
    const QList<QAccessible::Role> roles = rolesFor(objectName);
    if (!roles.isEmpty()) {
        result.named.insert(objectName);
        // A name made only of whitespace counts as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            result.problems << objectName + u": no name"_s;
        // The unexpected role is reported by its numeric value.
        if (!roles.contains(node->role()))
            result.problems << objectName + u": role "_s + QString::number(node->role());
    }
    if (node->role() == QAccessible::MenuItem)
        result.menuItems << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), result);
}

// The visible controls of the window, by their names.
QSet<QString> visibleControls(QWidget *window)
{
    QSet<QString> names;
    // findChildren reaches nested widgets too. isVisible also needs every ancestor to be shown, so
    // controls on a hidden part are left out of the expected set.
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->isVisible() && !rolesFor(child->objectName()).isEmpty())
            names.insert(child->objectName());
    return names;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyVisibleControlHasANameAndItsRole_data();
    void everyVisibleControlHasANameAndItsRole();
    void namesDescriptionsAndValues();
    void noRowEventsOutsideTheFocusedList_data();
    void noRowEventsOutsideTheFocusedList();
    void tabIntoAListNamesItsCurrentRow();
    void answersAreReadApartAndWithTheirVerdict();
    void focusMovesBeforeTheMarkAndTheExplanationChange();
    void thumbnailIsPressedLikeAButton();

private:
    // Starts the program on the test, its window shown and active.
    void start(const TestDefinition &test);
    // Looks only inside the test window's view; a missing name ends the run through find's qFatal.
    template<typename W = QWidget> W *widget(const QString &name) const { return find<W>(m_program->view(), name); }

    std::unique_ptr<Program> m_program;
};

namespace {

// The events by which a screen reader would be drawn to a row of a list.
const QList<QAccessible::Event> rowEvents = {QAccessible::Focus, QAccessible::Selection, QAccessible::SelectionAdd,
                                             QAccessible::SelectionRemove, QAccessible::SelectionWithin};

// Returns the index of the earliest matching event, or -1 if there is none. Because the index
// follows event order, comparing two results tells which event came first.
qsizetype firstEvent(const AccessibilityEvents &events, const QObject *object, const QList<QAccessible::Event> &types)
{
    for (qsizetype i = 0; i < events.all().size(); ++i)
        if (events.all()[i].object == object && types.contains(events.all()[i].type))
            return i;
    return -1;
}

} // namespace

void AccessibilityTest::start(const TestDefinition &test)
{
    // Focused waits until some widget of the window has the focus; the comparison then requires
    // that widget to be Slowo_0.
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, test, WidgetTestSupport::Shown::Focused));
    QCOMPARE(QApplication::focusWidget(), widget(u"Slowo_0"_s));
}

void AccessibilityTest::init()
{
    // Called in init, so the warning check holds for each test function.
    TestSupport::failOnStrayWarnings();
}

void AccessibilityTest::cleanup()
{
    // Destroys the program between test functions, so each one starts with fresh windows.
    m_program.reset();
}

void AccessibilityTest::everyVisibleControlHasANameAndItsRole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("menu");
    // Each row names the window to inspect and the menu item names its tree must show, in order;
    // the picture window shows none.
    QTest::newRow("test_window") << u"test"_s << QStringList{u"Exit"_s, u"Color"_s};
    QTest::newRow("test_window_marked") << u"marked"_s << QStringList{u"Exit"_s, u"Color"_s};
    QTest::newRow("settings_window") << u"settings"_s << QStringList{u"Запис"_s, u"Отказ"_s};
    QTest::newRow("picture_window") << u"picture"_s << QStringList{};
}

void AccessibilityTest::everyVisibleControlHasANameAndItsRole()
{
    QFETCH(QString, window);
    QFETCH(QStringList, menu);
    TestDefinition test = biologyTest();
    // With this flag set, selecting leftPhrase(0) and calling Grafika_Click(0) below opens the
    // picture window.
    test.pictureFlags[1] = u"1"_s;
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, test));

    QWidget *shown = m_program->view();
    // Each branch drives the model directly and then, where needed, points shown at the window to
    // inspect.
    if (window == u"marked") {
        TestWindow &state = m_program->testWindow();
        state.pressButton(TestWindow::Record);
        state.pressButton(TestWindow::Evaluate);
        state.Uprawl_Click(TestWindow::Evaluate);
    } else if (window == u"settings") {
        m_program->testWindow().Cwqt_Click();
        shown = m_program->settingsView();
    } else if (window == u"picture") {
        m_program->testWindow().Slowo[0].setCurrentIndex(
            TestSupport::rowOf(m_program->testWindow().Slowo[0], test.leftPhrase(0)));
        m_program->testWindow().Grafika_Click(0);
        shown = m_program->view()->pictureWindow();
    }
    VERIFY_NO_PROBLEM(WidgetTestSupport::waitUntilShown(shown));

    Walk result;
    walk(QAccessible::queryAccessibleInterface(shown), result);
    // All problems are joined into one message, so a single failure lists every control without a
    // name or with a wrong role.
    QVERIFY2(result.problems.isEmpty(), qPrintable(result.problems.join(u"; "_s)));
    const QSet<QString> expected = visibleControls(shown);
    // A non-empty expected set keeps the comparison below from passing when no checked control is
    // visible at all.
    QVERIFY(!expected.isEmpty());
    // The comparison fails both for a visible control missing from the tree and for a tree node
    // whose widget is hidden.
    QCOMPARE(result.named, expected);
    QCOMPARE(result.menuItems, menu);
}

void AccessibilityTest::namesDescriptionsAndValues()
{
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest()));
    auto *left = widget<QListWidget>(u"Slowo_0"_s);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(left);
    QCOMPARE(list->text(QAccessible::Name), u"Изрази отляво"_s);
    QCOMPARE(list->text(QAccessible::Description), u"Посочете елемента в релацията"_s);
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i)
        items << list->child(i)->text(QAccessible::Name);
    QVERIFY2(items.contains(u"абулия"_s), qPrintable(items.join(u", "_s)));

    QAccessibleInterface *counter = QAccessible::queryAccessibleInterface(widget(u"Ndapis"_s));
    QCOMPARE(counter->text(QAccessible::Name), u"Оставащи:"_s);

    TestWindow &state = m_program->testWindow();
    TestSupport::recordNumbers(state, {{1, 1}, {2, 3}});
    state.Uprawl_Click(TestWindow::Evaluate);
    // The same interface is read again after evaluation, so its name must follow the counter's
    // changed text.
    QCOMPARE(counter->text(QAccessible::Name), u"Верни: 3%"_s);
    QAccessibleInterface *verdict = QAccessible::queryAccessibleInterface(widget(u"Prowerka_1"_s));
    QCOMPARE(verdict->text(QAccessible::Name), u"Оценка на отговора"_s);
    QCOMPARE(verdict->text(QAccessible::Value), u"ДА"_s);
    // The verdict value follows the current answer row, so moving from row 0 to row 1 changes what
    // is read.
    state.Slowo[2].setCurrentIndex(1);
    QCOMPARE(verdict->text(QAccessible::Value), u"НЕ"_s);

    state.Cwqt_Click();
    SettingsWindowView *settings = m_program->settingsView();
    QAccessibleInterface *red = QAccessible::queryAccessibleInterface(find(settings, u"Slider1_0"_s));
    QCOMPARE(red->text(QAccessible::Name), u"Червена съставка"_s);
    QCOMPARE(red->valueInterface()->currentValue().toInt(), 128);
    QAccessibleInterface *option = QAccessible::queryAccessibleInterface(find(settings, u"Option1_2"_s));
    QCOMPARE(option->text(QAccessible::Name), u"Цвят текст"_s);
    state.Cweta.replace(4, u"128"_s);
    // The label Label_ST_1 must show the slider's new value, 7, after moveSlider.
    m_program->settings().current()->moveSlider(1, 7);
    QAccessibleInterface *value = QAccessible::queryAccessibleInterface(find(settings, u"Label_ST_1"_s));
    QCOMPARE(value->text(QAccessible::Name), u"7"_s);
}

void AccessibilityTest::noRowEventsOutsideTheFocusedList_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answersAfter");
    // The answer counts afterwards show that each press acted; the test then checks that no list
    // heard row events meanwhile.
    QTest::newRow("record") << int(TestWindow::Record) << 2;
    QTest::newRow("withdraw") << int(TestWindow::Withdraw) << 0;
    QTest::newRow("explain_before_marking") << int(TestWindow::Explain) << 2;
}

// Rows that change while the learner is on a button must not draw a screen
// reader into the lists: Qt would announce the neighbour of a removed row as
// if it had the focus.
void AccessibilityTest::noRowEventsOutsideTheFocusedList()
{
    QFETCH(int, button);
    QFETCH(int, answersAfter);
    start(biologyTest());
    TestWindow &state = m_program->testWindow();
    TestSupport::recordNumbers(state, {{1, 1}});
    // Current rows are set so each press has something to act on: a pair for Record and answer row
    // 0 for Withdraw.
    state.Slowo[0].setCurrentIndex(2);
    state.Slowo[1].setCurrentIndex(3);
    state.Slowo[2].setCurrentIndex(0);
    auto *pressed = widget<QPushButton>(u"Uprawl_"_s + QString::number(button));
    pressed->setFocus();

    // Recording starts here, so the row changes made above are not counted.
    AccessibilityEvents events;
    // Space on the focused button presses it through the keyboard.
    keyAndProcessEvents(Qt::Key_Space);
    QCOMPARE(state.Slowo[2].count(), answersAfter);
    // Lists 0 to 2 are each checked, and the failure message names the first event heard; value(0)
    // is read only when the list is not empty.
    for (int i = 0; i < 3; ++i) {
        const QList<AccessibilityEvents::Event> heard = events.aboutRows(widget(u"Slowo_"_s + QString::number(i)), rowEvents);
        QVERIFY2(heard.isEmpty(), qPrintable(u"list %1: event %2 for row %3"_s.arg(i).arg(heard.value(0).type).arg(
                                      heard.value(0).child)));
    }
}

void AccessibilityTest::tabIntoAListNamesItsCurrentRow()
{
    start(biologyTest());
    AccessibilityEvents events;
    QWidget *right = widget(u"Slowo_1"_s);
    // -1 stands for the list's own focus event and 0 for its current row.
    keyAndProcessEvents(Qt::Key_Tab);
    // The list first, then the row, which the screen reader names last.
    QCOMPARE(events.children(QAccessible::Focus, right), (QList<int>{-1, 0}));
    // A row the learner moves to is named at once.
    keyAndProcessEvents(Qt::Key_Down);
    QCOMPARE(events.children(QAccessible::Focus, right), (QList<int>{-1, 0, 1}));
    // A list without a chosen row is named alone.
    keyAndProcessEvents(Qt::Key_Tab);
    // The answer list has no rows yet, so only the list itself is named.
    QCOMPARE(events.children(QAccessible::Focus, widget(u"Slowo_2"_s)), QList<int>{-1});
}

void AccessibilityTest::answersAreReadApartAndWithTheirVerdict()
{
    start(biologyTest());
    const TestDefinition test = biologyTest();
    TestWindow &state = m_program->testWindow();
    // Phrase 6 ends with a blank: shown, the two phrases run together.
    TestSupport::recordNumbers(state, {{6, 6}, {1, 3}});
    auto *answers = widget<QListWidget>(u"Slowo_2"_s);
    QCOMPARE(answers->item(0)->text(), test.leftPhrase(5) + u" "_s + test.rightPhrase(5));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(answers);
    // The spoken form joins the two sides with a dash and trims the right phrase, while the shown
    // text joins them with a space.
    const QStringList spoken = {u"адипозитас — "_s + test.rightPhrase(5).trimmed(),
                                u"артрит — "_s + test.rightPhrase(2).trimmed()};
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(list->child(row)->text(QAccessible::Name), spoken[row]);
        // Before evaluation an answer carries no verdict, so its description is empty.
        QCOMPARE(list->child(row)->text(QAccessible::Description), QString());
    }

    AccessibilityEvents events;
    // Events are recorded from before Evaluate, so the later focus moves are all captured.
    state.Uprawl_Click(TestWindow::Evaluate);
    QCOMPARE(QApplication::focusWidget(), widget(u"Ndapis"_s));
    // Back from the mark to the answers, past the buttons marking disabled.
    keyAndProcessEvents(Qt::Key_Backtab);
    // Entering the answers names the list and then row 0, just as the other lists do.
    QCOMPARE(events.children(QAccessible::Focus, answers), (QList<int>{-1, 0}));
    keyAndProcessEvents(Qt::Key_Down);
    QCOMPARE(events.children(QAccessible::Focus, answers), (QList<int>{-1, 0, 1}));
    const QStringList verdicts = {u"ДА"_s, u"НЕ"_s};
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(list->child(row)->text(QAccessible::Name), spoken[row]);
        // After evaluation each row keeps its spoken name and gains its verdict as a description.
        QCOMPARE(list->child(row)->text(QAccessible::Description), verdicts[row]);
    }
}

// A screen reader reads the object that gains the focus as it is when it
// comes to it, but takes a caret or name change of a focused object for the
// focus having arrived, silently. So the focus arrives first.
void AccessibilityTest::focusMovesBeforeTheMarkAndTheExplanationChange()
{
    start(biologyTest());
    TestWindow &state = m_program->testWindow();
    TestSupport::recordNumbers(state, {{1, 1}});
    QWidget *counter = widget(u"Ndapis"_s);
    QWidget *explanation = widget(u"Prowerka_0"_s);

    AccessibilityEvents events;
    state.Uprawl_Click(TestWindow::Evaluate);
    // If NameChanged never comes, firstEvent returns -1 and the comparison below fails; the focus
    // must come strictly first.
    const qsizetype counterFocused = firstEvent(events, counter, {QAccessible::Focus});
    QVERIFY(counterFocused >= 0);
    QVERIFY(counterFocused < firstEvent(events, counter, {QAccessible::NameChanged}));

    events.clear();
    state.Uprawl_Click(TestWindow::Explain);
    const qsizetype explanationFocused = firstEvent(events, explanation, {QAccessible::Focus});
    QVERIFY(explanationFocused >= 0);
    // Any one of the three text events counts as the change.
    const qsizetype changed = firstEvent(
        events, explanation, {QAccessible::TextInserted, QAccessible::TextUpdated, QAccessible::TextCaretMoved});
    QVERIFY(changed >= 0);
    QVERIFY(explanationFocused < changed);
    // Its cursor is on the line that names the partner, which is read first.
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(explanation)->textInterface();
    // These outputs receive the line's bounds; the local start hides the member start(), which is
    // not called after this point.
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
             u"\"артрит\" е във връзка с \""_s + biologyTest().rightPhrase(0) + u"\""_s);
}

void AccessibilityTest::thumbnailIsPressedLikeAButton()
{
    TestDefinition test = biologyTest();
    test.pictureFlags[1] = u"1"_s;
    start(test);
    TestWindow &state = m_program->testWindow();
    // The thumbnail is pressed for the current left row, so leftPhrase(0) is selected first.
    state.Slowo[0].setCurrentIndex(TestSupport::rowOf(state.Slowo[0], test.leftPhrase(0)));
    QAccessibleInterface *thumbnail = QAccessible::queryAccessibleInterface(widget(u"Grafika_0"_s));
    QCOMPARE(thumbnail->role(), QAccessible::Button);
    QCOMPARE(thumbnail->text(QAccessible::Name), u"Картина на израза"_s);
    QAccessibleActionInterface *actions = thumbnail->actionInterface();
    QVERIFY(actions);
    // The thumbnail must offer the standard press action for a screen reader to call.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The picture window is checked as hidden before the press, so the visibility afterwards shows
    // the press opened it.
    QVERIFY(!state.Vomar_Graphika.window.isVisible());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(state.Vomar_Graphika.window.isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
