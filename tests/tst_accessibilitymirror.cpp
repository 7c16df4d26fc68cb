// SPDX-License-Identifier: GPL-3.0-or-later
// The mirror that a page builds what a screen reader reads from: every
// control of the shown windows with the role, name, states and value a
// screen reader needs, the focus where Qt tells a screen reader it is, and
// a screen reader's press or choice acting as the learner's.

#include "accessibilityevents.h"
#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/accessibility/accessibilitymirror.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;
using WidgetTestSupport::keyAndProcessEvents;

namespace {

// The mirrored tree, as the page receives it.
struct Mirrored
{
    explicit Mirrored(const QJsonObject &tree) : focus(tree[u"focus"_s]), nodes(tree[u"nodes"_s].toArray()) {}

    // The node of that role and name; an empty object where there is none.
    QJsonObject node(const QString &role, const QString &name) const
    {
        for (const QJsonValue &node : nodes)
            if (node[u"role"_s] == role && node[u"name"_s] == name)
                return node.toObject();
        return {};
    }

    QList<QJsonObject> children(const QJsonObject &parent) const
    {
        QList<QJsonObject> found;
        for (const QJsonValue &node : nodes)
            if (node[u"parent"_s] == parent[u"id"_s])
                found << node.toObject();
        return found;
    }

    QStringList names(const QString &role) const
    {
        QStringList found;
        for (const QJsonValue &node : nodes)
            if (node[u"role"_s] == role)
                found << node[u"name"_s].toString();
        return found;
    }

    QJsonObject focused() const
    {
        for (const QJsonValue &node : nodes)
            if (node[u"id"_s] == focus)
                return node.toObject();
        return {};
    }

    QJsonValue focus;
    QJsonArray nodes;
};

QAccessible::Id idOf(const QJsonObject &node)
{
    return QAccessible::Id(node[u"id"_s].toDouble());
}

} // namespace

class AccessibilityMirrorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void everyControlWithItsRoleNameAndState();
    void parentsComeBeforeTheirChildren();
    void settingsWindowSlidersAndOptions();
    void focusFollowsWhatAScreenReaderIsTold();
    void publishesOnlyWhatChanged();
    void pressAndChooseActAsTheLearner();
    void pressOrChooseWhatCannotBeFails();
    void answersCarryTheirSpeechAndVerdict();

private:
    Mirrored mirrored() const { return Mirrored(m_mirror->tree()); }
    template<typename W = QWidget> W *widget(const QString &name) const { return find<W>(m_program->view(), name); }

    std::unique_ptr<Program> m_program;
    std::unique_ptr<AccessibilityEvents> m_events;
    std::unique_ptr<AccessibilityMirror> m_mirror;
    QList<QByteArray> m_published;
};

void AccessibilityMirrorTest::init()
{
    TestSupport::failOnStrayWarnings();
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest(), WidgetTestSupport::Shown::Focused));
    m_events = std::make_unique<AccessibilityEvents>();
    m_published.clear();
    m_mirror = std::make_unique<AccessibilityMirror>([this](const QByteArray &json) { m_published << json; });
}

void AccessibilityMirrorTest::cleanup()
{
    m_mirror.reset();
    m_events.reset();
    m_program.reset();
}

void AccessibilityMirrorTest::everyControlWithItsRoleNameAndState()
{
    const Mirrored tree = mirrored();
    QCOMPARE(tree.names(u"button"_s),
             (QStringList{u"Избрах"_s, u"Върни"_s, u"Оцени"_s, u"Обясни"_s, u"Картина на израза"_s}));
    QCOMPARE(tree.names(u"listbox"_s), (QStringList{u"Изрази отляво"_s, u"Изрази отдясно"_s}));
    // No answer yet: a list without rows, which a screen reader reads in a
    // page where it would read nothing of an empty listbox.
    QCOMPARE(tree.names(u"list"_s), QStringList{u"Въведени отговори"_s});
    QCOMPARE(tree.names(u"menuitem"_s), (QStringList{u"Exit"_s, u"Color"_s}));
    // A label is read by its text alone, as Orca reads it on the desktop.
    const QJsonObject counter = tree.node(u"note"_s, u"Оставащи:"_s);
    QVERIFY(!counter.isEmpty());
    QVERIFY(!counter.contains(u"description"_s));
    QVERIFY(!tree.node(u"textbox"_s, u"Обяснение"_s).isEmpty());
    // Nothing of the scroll bars, which the page scrolls itself.
    for (const QJsonValue &node : tree.nodes)
        QVERIFY2(!node[u"name"_s].toString().contains(u"Scroll"_s, Qt::CaseInsensitive),
                 qPrintable(node[u"name"_s].toString()));

    const QJsonObject evaluate = tree.node(u"button"_s, u"Оцени"_s);
    QCOMPARE(evaluate[u"disabled"_s], QJsonValue(true));
    QCOMPARE(evaluate[u"description"_s], QJsonValue(u"Преустановява теста и формира оценка"_s));
    QVERIFY(!tree.node(u"button"_s, u"Избрах"_s).contains(u"disabled"_s));

    const QList<QJsonObject> left = tree.children(tree.node(u"listbox"_s, u"Изрази отляво"_s));
    QCOMPARE(left.size(), 32);
    const int current = m_program->testWindow().Slowo[0].currentIndex();
    for (int row = 0; row < left.size(); ++row) {
        QCOMPARE(left[row][u"role"_s], QJsonValue(u"option"_s));
        QCOMPARE(left[row][u"name"_s], QJsonValue(m_program->testWindow().Slowo[0].item(row)));
        QCOMPARE(left[row][u"selected"_s], QJsonValue(row == current));
    }
    // Where the control is, in the screen's pixels: the page lays its
    // element over it.
    const QWidget *choose = widget(u"Uprawl_0"_s);
    const QRect onScreen(choose->mapToGlobal(QPoint()), choose->size());
    const QJsonArray rect = tree.node(u"button"_s, u"Избрах"_s)[u"rect"_s].toArray();
    QCOMPARE(QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()), onScreen);
}

void AccessibilityMirrorTest::parentsComeBeforeTheirChildren()
{
    const Mirrored tree = mirrored();
    QSet<double> seen;
    for (const QJsonValue &node : tree.nodes) {
        if (node.toObject().contains(u"parent"_s))
            QVERIFY2(seen.contains(node[u"parent"_s].toDouble()), qPrintable(node[u"name"_s].toString()));
        seen.insert(node[u"id"_s].toDouble());
    }
    QCOMPARE(seen.size(), tree.nodes.size());
    QCOMPARE(tree.nodes.first()[u"role"_s], QJsonValue(u"dialog"_s));
}

void AccessibilityMirrorTest::settingsWindowSlidersAndOptions()
{
    // Qt on the web tells of the focus on the menu bar's entry as its
    // shortcut triggers it, before the window it opens takes the focus.
    QAccessibleInterface *menuBar = QAccessible::queryAccessibleInterface(m_program->view()->menuBar());
    QAccessibleInterface *color = nullptr;
    for (int i = 0; i < menuBar->childCount(); ++i)
        if (menuBar->child(i)->text(QAccessible::Name) == u"Color"_s)
            color = menuBar->child(i);
    QVERIFY(color);
    QAccessibleEvent entryFocused(color, QAccessible::Focus);
    QAccessible::updateAccessibility(&entryFocused);
    // A screen reader hears nothing of it, as on the desktop.
    QCOMPARE(mirrored().focused()[u"role"_s], QJsonValue(u"option"_s));
    VERIFY_NO_PROBLEM(WidgetTestSupport::openSettings(*m_program));
    // The page last heard of the window shown, with the focus on its first
    // control, which a screen reader reads as the window opens.
    WidgetTestSupport::waitUntil([&] {
        return !m_published.isEmpty()
               && Mirrored(QJsonDocument::fromJson(m_published.last()).object()).focused()[u"name"_s]
                      == u"Получен цвят"_s;
    });
    QVERIFY(!m_published.isEmpty());
    QCOMPARE(Mirrored(QJsonDocument::fromJson(m_published.last()).object()).focused()[u"name"_s],
             QJsonValue(u"Получен цвят"_s));
    const Mirrored tree = mirrored();
    const QJsonObject red = tree.node(u"slider"_s, u"Червена съставка"_s);
    QCOMPARE(red[u"value"_s].toInt(), 128);
    QCOMPARE(red[u"minimum"_s].toInt(), 0);
    QCOMPARE(red[u"maximum"_s].toInt(), 255);
    const QStringList options = tree.names(u"radio"_s);
    QVERIFY2(options.contains(u"Цвят текст"_s), qPrintable(options.join(u", "_s)));
    int checked = 0;
    for (const QJsonValue &node : tree.nodes)
        if (node[u"role"_s] == u"radio"_s)
            checked += node[u"checked"_s].toBool();
    QCOMPARE(checked, 1);
    // Both windows' menus, the windows in no particular order.
    QStringList menus = tree.names(u"menuitem"_s);
    menus.sort();
    QStringList expected{u"Exit"_s, u"Color"_s, u"Запис"_s, u"Отказ"_s};
    expected.sort();
    QCOMPARE(menus, expected);
}

void AccessibilityMirrorTest::focusFollowsWhatAScreenReaderIsTold()
{
    auto *right = widget<QListWidget>(u"Slowo_1"_s);
    keyAndProcessEvents(Qt::Key_Tab);
    // Tab into a list names its current row.
    QCOMPARE(mirrored().focused()[u"name"_s], QJsonValue(right->currentItem()->text()));
    QCOMPARE(mirrored().focused()[u"role"_s], QJsonValue(u"option"_s));
    keyAndProcessEvents(Qt::Key_Down);
    QCOMPARE(mirrored().focused()[u"name"_s], QJsonValue(right->item(1)->text()));
    // The answers, empty, then the button after them.
    keyAndProcessEvents(Qt::Key_Tab);
    QCOMPARE(mirrored().focused()[u"name"_s], QJsonValue(u"Въведени отговори"_s));
    keyAndProcessEvents(Qt::Key_Tab);
    QCOMPARE(mirrored().focused()[u"name"_s], QJsonValue(u"Избрах"_s));
    // A pair recorded from the button leaves the focus there, although
    // Qt moves the lists' current rows.
    keyAndProcessEvents(Qt::Key_Space);
    QCOMPARE(m_program->testWindow().Slowo[2].count(), 1);
    QCOMPARE(mirrored().focused()[u"name"_s], QJsonValue(u"Избрах"_s));
    // The mark is read where the focus goes.
    m_program->testWindow().Uprawl_Click(TestWindow::Evaluate);
    QCOMPARE(mirrored().focused()[u"role"_s], QJsonValue(u"note"_s));
    QVERIFY2(mirrored().focused()[u"name"_s].toString().startsWith(u"Верни: "_s),
             qPrintable(mirrored().focused()[u"name"_s].toString()));
}

void AccessibilityMirrorTest::publishesOnlyWhatChanged()
{
    m_mirror->publishIfChanged();
    QCOMPARE(m_published.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(m_published.last()).object(), m_mirror->tree());
    m_mirror->publishIfChanged();
    QCOMPARE(m_published.size(), 1);
    // A key is heard after the event loop's turn, once.
    keyAndProcessEvents(Qt::Key_Down);
    QCOMPARE(m_published.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(m_published.last()).object(), m_mirror->tree());
    // A window moved, of which a screen reader hears nothing, moves what
    // lies over its controls.
    QWidget *window = m_program->view();
    window->move(window->pos() + QPoint(40, 30));
    WidgetTestSupport::waitUntil([&] { return m_published.size() == 3; });
    QCOMPARE(m_published.size(), 3);
    const QJsonArray rect = Mirrored(QJsonDocument::fromJson(m_published.last()).object())
                                .node(u"button"_s, u"Избрах"_s)[u"rect"_s]
                                .toArray();
    QCOMPARE(QPoint(rect[0].toInt(), rect[1].toInt()), widget(u"Uprawl_0"_s)->mapToGlobal(QPoint()));
}

void AccessibilityMirrorTest::pressAndChooseActAsTheLearner()
{
    TestWindow &state = m_program->testWindow();
    const Mirrored tree = mirrored();
    const QList<QJsonObject> right = tree.children(tree.node(u"listbox"_s, u"Изрази отдясно"_s));
    QVERIFY(m_mirror->choose(idOf(right[4])));
    QCOMPARE(state.Slowo[1].currentIndex(), 4);
    QCOMPARE(QApplication::focusWidget(), widget(u"Slowo_1"_s));
    // The chosen row is where the screen reader is.
    QCOMPARE(mirrored().focused()[u"name"_s], right[4][u"name"_s]);

    const QString answer = state.Slowo[0].item(state.Slowo[0].currentIndex());
    QVERIFY(m_mirror->press(idOf(tree.node(u"button"_s, u"Избрах"_s))));
    WidgetTestSupport::waitUntil([&] { return state.Slowo[2].count() == 1; });
    QCOMPARE(state.Slowo[2].count(), 1);
    QVERIFY(state.Slowo[2].item(0).startsWith(answer));
    QCOMPARE(mirrored().children(mirrored().node(u"listbox"_s, u"Изрази отдясно"_s)).size(), 31);
    // What has but one action, as the counter, which can take the focus,
    // does it when pressed.
    QVERIFY(m_mirror->press(idOf(mirrored().node(u"note"_s, u"Остават: 31"_s))));
    QCOMPARE(QApplication::focusWidget(), widget(u"Ndapis"_s));
}

void AccessibilityMirrorTest::pressOrChooseWhatCannotBeFails()
{
    const Mirrored tree = mirrored();
    const QJsonObject list = tree.node(u"listbox"_s, u"Изрази отляво"_s);
    QVERIFY(!m_mirror->choose(idOf(tree.node(u"button"_s, u"Избрах"_s))));
    QVERIFY(!m_mirror->choose(idOf(list)));
    QVERIFY(!m_mirror->press(0));
    QVERIFY(!m_mirror->choose(4'000'000'000u));
    QCOMPARE(m_program->testWindow().Slowo[2].count(), 0);
}

void AccessibilityMirrorTest::answersCarryTheirSpeechAndVerdict()
{
    TestWindow &state = m_program->testWindow();
    TestSupport::recordNumbers(state, {{6, 6}, {1, 3}});
    state.Uprawl_Click(TestWindow::Evaluate);
    const Mirrored tree = mirrored();
    const QList<QJsonObject> answers = tree.children(tree.node(u"listbox"_s, u"Въведени отговори"_s));
    QCOMPARE(answers.size(), 2);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(answers[row][u"name"_s].toString(), state.spokenAnswer(row));
        QCOMPARE(answers[row][u"description"_s].toString(), row == 0 ? u"ДА"_s : u"НЕ"_s);
    }
}

QTEST_MAIN(AccessibilityMirrorTest)
#include "tst_accessibilitymirror.moc"
