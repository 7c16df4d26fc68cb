// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/biologytest.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::Pairs;
using TestSupport::recordNumbers;
using TestSupport::started;
using enum TestWindow::Button;

namespace {

// `right` correct pairs (k, k), then `wrong` pairs whose partners are shifted
// by one among them; a single wrong pair takes the next phrase's partner.
Pairs answers(int right, int wrong)
{
    // For example, answers(1, 3) gives (1, 1), (2, 3), (3, 4), (4, 2). Every left and right number
    // appears once, so each of the wrong pairs really is wrong.
    Pairs pairs;
    for (int k = 1; k <= right; ++k)
        pairs << qMakePair(k, k);
    for (int i = 0; i < wrong; ++i)
        pairs << qMakePair(right + 1 + i, right + 1 + (i + 1) % qMax(wrong, 2));
    return pairs;
}

void mark(TestWindow &window)
{
    window.Uprawl_Click(Evaluate);
}

} // namespace

class MarkingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void markOfTheBuiltInTest_data();
    void markOfTheBuiltInTest();
    void stateAfterMarking();
    void markedTestStaysMarked();
    void verdictWhileAnswering();
    void rightPhraseKeepsThePicture();
    void unequalListsCreditExactlyTheEqualPairs_data();
    void unequalListsCreditExactlyTheEqualPairs();
    void answersAsTheyAreRead_data();
    void answersAsTheyAreRead();
};

// The mark is right out of all 32 pairs, not out of the answers given, so 24 right with none wrong
// is 75%. Halves round to the even number: 4/32 = 12.5 gives 12, 12/32 = 37.5 gives 38 and 20/32 =
// 62.5 gives 62.
void MarkingTest::markOfTheBuiltInTest_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("caption");
    const Pairs table = {{0, 1},   {1, 3},  {4, 12}, {5, 27}, {12, 20},
                         {20, 12}, {24, 0}, {28, 4}, {31, 0}, {32, 0}};
    const QStringList marks = {u"0"_s, u"3"_s, u"12"_s, u"16"_s, u"38"_s,
                               u"62"_s, u"75"_s, u"88"_s, u"97"_s, u"100"_s};
    for (qsizetype i = 0; i < table.size(); ++i) {
        const auto [right, wrong] = table[i];
        QTest::addRow("%d_right_of_%d", right, right + wrong) << right << wrong << u"Верни: "_s + marks[i] + u"%"_s;
    }
}

void MarkingTest::markOfTheBuiltInTest()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, caption);
    const auto window = started(biologyTest());
    recordNumbers(*window, answers(right, wrong));
    // Every generated pair must have been recorded, or the mark would be tested on fewer answers.
    QCOMPARE(window->Slowo[2].count(), right + wrong);
    mark(*window);
    QCOMPARE(window->Correct_Count, right);
    QCOMPARE(window->Ndapis.text(), caption);
}

// Answer (2, 3) is wrong and (1, 1) is right. Marking selects the first answer, shows its verdict,
// clears the explanation box and shows the picture of that answer's left phrase.
void MarkingTest::stateAfterMarking()
{
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    recordNumbers(w, {{2, 3}, {1, 1}});
    w.Prowerka[0].setText(u"указания"_s);
    mark(w);
    QCOMPARE(w.Slowo[2].currentIndex(), 0);
    QVERIFY(w.Prowerka[1].isVisible());
    QCOMPARE(w.Prowerka[1].text(), u"НЕ"_s);
    QCOMPARE(w.Prowerka[1].background(), std::optional<Colour>(255));
    QCOMPARE(w.Prowerka[0].text(), QString());
    QCOMPARE(w.Picture_Number, 2);
    QVERIFY(w.Grafika[0].picture().isEmpty());
    // After marking, only Explain stays enabled.
    QVERIFY(!w.Uprawl[Record].isEnabled());
    QVERIFY(!w.Uprawl[Withdraw].isEnabled());
    QVERIFY(!w.Uprawl[Evaluate].isEnabled());
    QVERIFY(w.Uprawl[Explain].isEnabled());

    // Moving to the right answer changes the verdict, its colour and the picture number together.
    w.Slowo[2].setCurrentIndex(1);
    QCOMPARE(w.Prowerka[1].text(), u"ДА"_s);
    QCOMPARE(w.Prowerka[1].background(), std::optional<Colour>(65280));
    QCOMPARE(w.Picture_Number, 1);
}

// Two answers of three are right, and 2/32 = 6.25 shows as 6%. No button pressed afterwards,
// including Evaluate and repeated presses, changes the answers, the mark or the count.
void MarkingTest::markedTestStaysMarked()
{
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    recordNumbers(w, {{1, 1}, {2, 2}, {3, 4}});
    mark(w);
    const QStringList answersShown = w.Slowo[2].items();
    for (qint16 button : {Record, Withdraw, Evaluate, Explain, Record, Withdraw, Explain}) {
        w.Slowo[0].setCurrentIndex(3);
        w.Slowo[1].setCurrentIndex(3);
        w.Slowo[2].setCurrentIndex(2);
        w.pressButton(button);
        QCOMPARE(w.Slowo[2].items(), answersShown);
        QCOMPARE(w.Ndapis.text(), u"Верни: 6%"_s);
        QCOMPARE(w.Correct_Count, 2);
        QVERIFY(!w.Uprawl[Evaluate].isEnabled());
        QVERIFY(!w.Uprawl[Record].isEnabled());
    }
}

// The verdict is already worked out while answering, but its box stays hidden until marking.
void MarkingTest::verdictWhileAnswering()
{
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    recordNumbers(w, {{7, 7}});
    w.Slowo[2].setCurrentIndex(0);
    QCOMPARE(w.Prowerka[0].text(), QString());
    QCOMPARE(w.Prowerka[1].text(), u"ДА"_s);
    QVERIFY(!w.Prowerka[1].isVisible());
}

// Choosing a right phrase moves the parallel dum_N[1] list with it but leaves the picture number
// alone.
void MarkingTest::rightPhraseKeepsThePicture()
{
    const auto window = started(biologyTest());
    const qint16 before = window->Picture_Number;
    window->Slowo[1].setCurrentIndex(5);
    QCOMPARE(window->Picture_Number, before);
    QCOMPARE(window->dum_N[1].currentIndex(), 5);
}

void MarkingTest::unequalListsCreditExactlyTheEqualPairs_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<int>("correct");
    // The pair count is 3; (1, 1) is right, and so is (3, 3).
    QTest::newRow("longer_left_first_pair") << 4 << 3 << Pairs{{1, 1}} << 1;
    // With four left and three right phrases, (4, 1) is not credited. Only pairs with equal
    // numbers count.
    QTest::newRow("longer_left_wrapped_pair") << 4 << 3 << Pairs{{4, 1}} << 0;
    QTest::newRow("longer_right_wrapped_pair") << 3 << 4 << Pairs{{1, 4}} << 0;
    QTest::newRow("longer_right_all") << 3 << 4 << Pairs{{1, 1}, {2, 2}, {3, 3}} << 3;
    QTest::newRow("extra_phrase_paired_with_itself") << 3 << 5 << Pairs{{3, 3}, {1, 4}} << 1;
}

// numberedTest builds lists of unequal length, and Correct_Count must credit exactly the pairs in
// the expected count.
void MarkingTest::unequalListsCreditExactlyTheEqualPairs()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(Pairs, pairs);
    QFETCH(int, correct);
    const auto window = started(TestSupport::numberedTest(left, right));
    recordNumbers(*window, pairs);
    mark(*window);
    QCOMPARE(window->Correct_Count, correct);
    // The verdict box judges the same way.
    int rightVerdicts = 0;
    // Stepping through every answer and counting "ДА" must give the same number as Correct_Count.
    for (int a = 0; a < window->Slowo[2].count(); ++a) {
        window->Slowo[2].setCurrentIndex(a);
        rightVerdicts += window->Prowerka[1].text() == u"ДА"_s;
    }
    QCOMPARE(rightVerdicts, correct);
}

// A spoken answer is "left — right" with the blanks around each phrase trimmed.
void MarkingTest::answersAsTheyAreRead_data()
{
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QStringList>("right");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("verdicts");
    // Answers (1, 1) and (2, 3) of a three-pair test.
    const QStringList three = {u"в"_s, u"г"_s, u"д"_s};
    QTest::newRow("single_words") << QStringList{u"а"_s, u"б"_s, u"в"_s} << three
                                  << QStringList{u"а — в"_s, u"б — д"_s} << QStringList{u"ДА"_s, u"НЕ"_s};
    QTest::newRow("blanks_around_phrases") << QStringList{u"а "_s, u" б"_s, u"в"_s} << QStringList{u"в "_s, u"г"_s, u" д"_s}
                                           << QStringList{u"а — в"_s, u"б — д"_s} << QStringList{u"ДА"_s, u"НЕ"_s};
    QTest::newRow("phrases_of_several_words")
        << QStringList{u"анорексия нервоза"_s, u"б б"_s, u"в"_s} << QStringList{u"г г"_s, u"д"_s, u"е е е"_s}
        << QStringList{u"анорексия нервоза — г г"_s, u"б б — е е е"_s} << QStringList{u"ДА"_s, u"НЕ"_s};
}

void MarkingTest::answersAsTheyAreRead()
{
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, verdicts);
    TestDefinition test = TestSupport::numberedTest(3, 3);
    test.leftPhrases = left;
    test.rightPhrases = right;
    auto window = started(test);
    recordNumbers(*window, {{1, 1}, {2, 3}});
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(window->spokenAnswer(row), spoken[row]);
        // No verdict is read out before marking.
        QCOMPARE(window->markedVerdict(row), QString());
    }
    mark(*window);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(window->spokenAnswer(row), spoken[row]);
        QCOMPARE(window->markedVerdict(row), verdicts[row]);
    }
    // Rows that do not exist are read as nothing, and are no fault.
    QCOMPARE(window->spokenAnswer(2), QString());
    // Indices past the end, or negative ones, give empty text for both the spoken answer and the
    // verdict.
    QCOMPARE(window->markedVerdict(2), QString());
    QCOMPARE(window->markedVerdict(-1), QString());
}

QTEST_GUILESS_MAIN(MarkingTest)
#include "tst_marking.moc"
