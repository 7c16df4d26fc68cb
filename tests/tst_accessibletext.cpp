// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader asks of the program's texts. A child process of this
// test walks every accessible text of every window, in every state that
// changes them, and asks each for every character, word, sentence, line and
// paragraph at, before and after every offset; a query that never returns
// fails the test when the child runs out of time, and names the query.

#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/accessibility/textboundaries.h"
#include "ui/program.h"
#include "ui/widgets/readonlyline.h"
#include "ui/windows/picturewindowview.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using TextBoundaries::Range;
using TextBoundaries::Side;

namespace {

// Each query is asked with all six kinds of boundary. NoBoundary asks for the whole text, as the
// "whole_text" row expects 0..3 for a three-character text at any offset.
constexpr QAccessible::TextBoundaryType boundaryTypes[] = {
    QAccessible::CharBoundary, QAccessible::WordBoundary,      QAccessible::SentenceBoundary,
    QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

// Texts harder than the program's own, for its one-line box.
const QStringList hardTexts = {u""_s,         u"Н"_s,      u"НЕ"_s,          u" НЕ"_s,   u"НЕ "_s,
                               u"  "_s,       u"a, b."_s,  u"Две. Изречения! "_s, u"ред\nред"_s, u"\n"_s,
                               u"e\u0301"_s,  u"…"_s};

// Asks every query of every text, printing each before asking it, so that
// the last line printed names a query that does not return.
class Prober
{
public:
    // Count of texts that ask has queried. probe prints it in its last line as "asked N texts",
    // which the parent test requires to end the child's output.
    int texts = 0;
    // Each answer that is neither the empty answer nor a slice of the text. probe prints them to
    // standard error and returns 1 if there are any.
    QStringList faults;

    // Starts the recursive walk at the window's accessible interface. A window with no interface
    // yields null, which ends the walk at once.
    void walk(const QString &where, QWidget *window) { walk(where, QAccessible::queryAccessibleInterface(window)); }

    // Queries one node. walk only calls it on nodes that have a text interface. For a
    // two-character text, offsets -2..2 give 5 offsets, times 3 sides and 6 types, making 90
    // queries.
    void ask(const QString &where, QAccessibleInterface *node)
    {
        QAccessibleTextInterface *text = node->textInterface();
        const int length = text->characterCount();
        // The whole text, fetched once, against which askOne checks every answer's range and
        // content.
        const QString all = text->text(0, length);
        ++texts;
        // -2 asks at the cursor and -1 at the end of the text.
        for (QAccessible::TextBoundaryType type : boundaryTypes)
            for (Side side : {Side::Before, Side::At, Side::After})
                for (int offset = -2; offset <= length; ++offset)
                    askOne(where, text, all, type, side, offset);
    }

private:
    // Depth-first over the accessible tree. The prefix stays the state's name at every depth, so a
    // text is named as "state/name", such as "start/Prowerka_0" in the parent's checks.
    void walk(const QString &where, QAccessibleInterface *node)
    {
        if (!node)
            return;
        if (node->textInterface())
            ask(where + u'/' + nameOf(node), node);
        for (int i = 0; i < node->childCount(); ++i)
            walk(where, node->child(i));
    }

    // The object name comes first, because the parent searches for names like Prowerka_0. The
    // accessible Name is used when the node has no object or its object name is empty.
    static QString nameOf(QAccessibleInterface *node)
    {
        const QString objectName = node->object() ? node->object()->objectName() : QString();
        return objectName.isEmpty() ? node->text(QAccessible::Name) : objectName;
    }

    void askOne(const QString &where, QAccessibleTextInterface *text, const QString &all,
                QAccessible::TextBoundaryType type, Side side, int offset)
    {
        // The type is printed as the integer of Qt's enum. For example, "type 2" in the parent's
        // check is SentenceBoundary.
        const QString query = u"%1 type %2 side %3 offset %4"_s.arg(where).arg(type).arg(int(side)).arg(offset);
        std::printf("%s\n", qUtf8Printable(query));
        // Flushed before asking. If the call then hangs and the parent kills the child, this line
        // has already left the process and is the last line the parent reads.
        std::fflush(stdout);
        int start = 0;
        int end = 0;
        const QString got = side == Side::Before ? text->textBeforeOffset(offset, type, &start, &end)
                            : side == Side::At   ? text->textAtOffset(offset, type, &start, &end)
                                                 : text->textAfterOffset(offset, type, &start, &end);
        // The accepted answer for "nothing here": both ends -1 and no text.
        const bool none = start == -1 && end == -1 && got.isEmpty();
        // Any other answer must lie within 0..size and return exactly that slice. For "НЕ", a word
        // answer of 0..2 must return "НЕ".
        const bool within = 0 <= start && start <= end && end <= all.size() && got == all.mid(start, end - start);
        // Only collected, so the walk goes on and every fault is reported, not just the first.
        if (!none && !within)
            faults << u"%1: \"%2\" at %3..%4"_s.arg(query, got).arg(start).arg(end);
    }
};

// Drives the program through the states that change its texts and walks
// its windows in each.
int probe()
{
    TestDefinition test = biologyTest();
    test.pictureFlags[1] = u"1"_s;
    std::unique_ptr<Program> program;
    // A failed start returns 2, unlike 1 for faults, so the parent's exit-code check fails and the
    // problem shows on standard error.
    if (const QString problem = WidgetTestSupport::start(program, test); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(problem));
        return 2;
    }
    TestWindow &state = program->testWindow();
    TestWindowView *view = program->view();
    Prober prober;

    // Each walk sees the state left by all the steps before it, so the order of these steps
    // decides what is probed.
    prober.walk(u"start"_s, view);
    state.Slowo[0].setCurrentIndex(TestSupport::rowOf(state.Slowo[0], test.leftPhrase(5)));
    state.pressButton(TestWindow::Explain);
    prober.walk(u"explained"_s, view);
    // Records two answers and evaluates. Selecting the second answer then gives the "marked" walk
    // its Prowerka_1 text, which the parent checks.
    TestSupport::recordNumbers(state, {{1, 1}, {2, 3}});
    state.pressButton(TestWindow::Evaluate);
    state.Slowo[2].setCurrentIndex(1);
    prober.walk(u"marked"_s, view);
    state.pressButton(TestWindow::Explain);
    prober.walk(u"marked_explained"_s, view);

    state.Cwqt_Click();
    // The settings window is walked through its own view, not the test window's. The parent checks
    // it for settings/Text_Cv_0.
    prober.walk(u"settings"_s, program->settingsView());
    state.Slowo[2].setCurrentIndex(TestSupport::rowOf(state.dum_N[2], u"1"_s));
    state.Grafika_Click(0);
    prober.walk(u"picture"_s, view->pictureWindow());

    // A parentless line reused for each hard text. Its interface is queried again after every
    // setText.
    ReadOnlyLine line(nullptr);
    for (const QString &text : hardTexts) {
        line.setText(text);
        prober.ask(u"line \"%1\""_s.arg(text), QAccessible::queryAccessibleInterface(&line));
    }

    // Printed after every query line, so the parent can tell a finished probe from a killed one by
    // this last line.
    std::printf("asked %d texts\n", prober.texts);
    for (const QString &fault : prober.faults)
        std::fprintf(stderr, "%s\n", qUtf8Printable(fault));
    return prober.faults.isEmpty() ? 0 : 1;
}

} // namespace

class AccessibleTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boundaries_data();
    void boundaries();
    void everyTextAnswersEveryQuery();
};

// Each row gives a text, a boundary type and an offset, and the range expected before, at and
// after that offset. Range{} is expected where there is nothing on that side.
void AccessibleTextTest::boundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Range>("before");
    QTest::addColumn<Range>("at");
    QTest::addColumn<Range>("after");

    // Kept as int because the column is int. boundaries casts it back to the enum.
    const int character = QAccessible::CharBoundary;
    const int word = QAccessible::WordBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    const int line = QAccessible::LineBoundary;
    // The word at the end of the text is what Qt's own line edit never answers.
    QTest::newRow("word_at_end") << u"НЕ"_s << word << 2 << Range{0, 2} << Range{0, 2} << Range{};
    QTest::newRow("word_at_start") << u"НЕ"_s << word << 0 << Range{} << Range{0, 2} << Range{};
    // In "ab cd", offset 2 is the blank: it is a word of its own at 2..3, with "ab" 0..2 before it
    // and "cd" 3..5 after.
    QTest::newRow("blanks_between_words") << u"ab cd"_s << word << 2 << Range{0, 2} << Range{2, 3} << Range{3, 5};
    QTest::newRow("inside_second_word") << u"ab cd"_s << word << 4 << Range{2, 3} << Range{3, 5} << Range{};
    QTest::newRow("trailing_blank_at_end") << u"ab "_s << word << 3 << Range{2, 3} << Range{2, 3} << Range{};
    QTest::newRow("leading_blank") << u" ab"_s << word << 0 << Range{} << Range{0, 1} << Range{1, 3};
    // Offset 2 is the end of a two-character text, so nothing is at it and the character before is
    // "Е" at 1..2.
    QTest::newRow("character_at_end") << u"НЕ"_s << character << 2 << Range{1, 2} << Range{} << Range{};
    // "e" plus a combining accent is one character at 0..1..2, so offset 1 falls inside it and "x"
    // 2..3 comes after.
    QTest::newRow("combined_character") << u"e\u0301x"_s << character << 1 << Range{} << Range{0, 2} << Range{2, 3};
    QTest::newRow("second_sentence") << u"Да. Не."_s << sentence << 5 << Range{0, 4} << Range{4, 7} << Range{};
    QTest::newRow("line_keeps_its_feed") << u"а\nб"_s << line << 0 << Range{} << Range{0, 2} << Range{2, 3};
    QTest::newRow("after_last_feed") << u"а\n"_s << line << 2 << Range{0, 2} << Range{0, 2} << Range{};
    QTest::newRow("empty_text") << QString() << word << 0 << Range{} << Range{} << Range{};
    // Offset 3 lies past a two-character text, so every side is empty.
    QTest::newRow("past_the_end") << u"НЕ"_s << word << 3 << Range{} << Range{} << Range{};
    QTest::newRow("whole_text") << u"а б"_s << int(QAccessible::NoBoundary) << 1 << Range{} << Range{0, 3}
                                << Range{};
}

void AccessibleTextTest::boundaries()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(int, offset);
    QFETCH(Range, before);
    QFETCH(Range, at);
    QFETCH(Range, after);
    const auto boundary = QAccessible::TextBoundaryType(type);
    QCOMPARE(TextBoundaries::find(text, offset, boundary, Side::Before), before);
    QCOMPARE(TextBoundaries::find(text, offset, boundary, Side::At), at);
    QCOMPARE(TextBoundaries::find(text, offset, boundary, Side::After), after);
}

void AccessibleTextTest::everyTextAnswersEveryQuery()
{
    // The probe runs in a child so that a query that never returns can be ended by a timeout
    // instead of hanging this test.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--probe"_s});
    // After a kill, the second wait lets the child end, so its output can be read in full.
    const bool finished = child.waitForFinished(60000);
    if (!finished)
        child.kill();
    child.waitForFinished();
    // value returns an empty string when the child printed nothing, instead of indexing out of
    // range.
    const QStringList asked = TestSupport::childOutput(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(finished, qPrintable(u"no answer to: "_s + asked.value(asked.size() - 1)));
    // Platform messages are dropped so that only the probe's faults and startup problems count.
    const QString faults = TestSupport::withoutPlatformMessages(TestSupport::childOutput(child.readAllStandardError()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // Every window's texts were reached: the one-line boxes, the explanation
    // in each state, and the hard texts.
    QVERIFY(!asked.isEmpty());
    const QString summary = asked.last();
    QVERIFY2(summary.startsWith(u"asked "_s), qPrintable(summary));
    // The word query at offset 0 proves the walk reached each of these texts.
    for (const QString &where : {u"start/Prowerka_0"_s, u"explained/Prowerka_0"_s, u"marked/Prowerka_1"_s,
                                 u"marked_explained/Prowerka_0"_s, u"settings/Text_Cv_0"_s})
        QVERIFY2(asked.contains(where + u" type 1 side 1 offset 0"_s), qPrintable(where));
    // "Две. Изречения! " has 16 characters, so this line proves the hard texts were reached and
    // the offsets ran up to the length.
    QVERIFY(asked.contains(u"line \"Две. Изречения! \" type 2 side 2 offset 16"_s));
}

int main(int argc, char *argv[])
{
    // Set before any application object exists. The child inherits it from this process's
    // environment and also sets it itself.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the probe needs widgets, so only the child builds a QApplication.
    if (argc == 2 && qstrcmp(argv[1], "--probe") == 0) {
        QApplication app(argc, argv);
        return probe();
    }
    QCoreApplication app(argc, argv);
    AccessibleTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibletext.moc"
