// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/biologytest.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::brokenInvariant;
using TestSupport::Pairs;
using TestSupport::record;
using TestSupport::recordNumbers;
using TestSupport::rowOf;
using TestSupport::started;
using enum TestWindow::Button;

namespace {

// Pairs each row number with itself. For example, count 3 gives (1,1), (2,2), (3,3).
Pairs correctPairs(int count)
{
    Pairs pairs;
    for (int k = 1; k <= count; ++k)
        pairs << qMakePair(k, k);
    return pairs;
}

} // namespace

class AnswerEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordingMovesBothPhrasesIntoAnAnswer();
    void recordingNeedsBothSelections();
    void answerTextHidesWherePhrasesEnd();
    void remainingCounterOfUnequalLists();
    void evaluateButtonFollowsTheStateBeforeTheClick_data();
    void evaluateButtonFollowsTheStateBeforeTheClick();
    void evaluateWithoutAnswersDoesNothing();
    void disabledButtonCannotBePressed();
    void withdrawalSelectsTheNextAnswer_data();
    void withdrawalSelectsTheNextAnswer();
    void withdrawalPutsPhrasesBack();
    void withdrawalNeedsASelectedAnswer();
};

void AnswerEntryTest::recordingMovesBothPhrasesIntoAnAnswer()
{
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    // The recorded answer's text joins both phrases. dum_N[2] and dum_N[3] keep their row numbers,
    // while the left list loses the phrase and all three selections clear.
    record(w, u"артрит"_s, u"поражение/възпаление на ставите"_s);
    QCOMPARE(w.Slowo[2].items(), QStringList{u"артрит поражение/възпаление на ставите"_s});
    QCOMPARE(w.dum_N[2].items(), QStringList{u"1"_s});
    QCOMPARE(w.dum_N[3].items(), QStringList{u"1"_s});
    QCOMPARE(rowOf(w.Slowo[0], u"артрит"_s), -1);
    QCOMPARE(w.Slowo[0].currentIndex(), -1);
    QCOMPARE(w.Slowo[1].currentIndex(), -1);
    QCOMPARE(w.Slowo[2].currentIndex(), -1);
    // There are 32 phrases per side, so one answer leaves 31.
    QCOMPARE(w.Ndapis.text(), u"Остават: 31"_s);
    VERIFY_NO_PROBLEM(brokenInvariant(w));

    // The first pair is dropped because one answer already exists; the other 31 bring the total to
    // 32.
    Pairs rest = correctPairs(32);
    rest.removeFirst();
    recordNumbers(w, rest);
    QCOMPARE(w.Slowo[2].count(), 32);
    QCOMPARE(w.Slowo[0].count(), 0);
    QCOMPARE(w.Slowo[1].count(), 0);
    QCOMPARE(w.Ndapis.text(), u"Остават: 0"_s);
    VERIFY_NO_PROBLEM(brokenInvariant(w));
}

void AnswerEntryTest::recordingNeedsBothSelections()
{
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    // The started window already has a selection in both lists, so this first press records an
    // answer.
    w.pressButton(Record);
    QCOMPARE(w.Slowo[2].count(), 1);
    // Neither list has a selection now; selecting on one side is not enough.
    w.pressButton(Record);
    // Only the left side is selected, so this press records nothing.
    w.Slowo[0].setCurrentIndex(0);
    w.pressButton(Record);
    QCOMPARE(w.Slowo[2].count(), 1);
    // 31 phrases are left on each side, so only the first press moved phrases.
    QCOMPARE(w.Slowo[0].count(), 31);
    QCOMPARE(w.Slowo[1].count(), 31);
    VERIFY_NO_PROBLEM(brokenInvariant(w));
}

void AnswerEntryTest::answerTextHidesWherePhrasesEnd()
{
    const auto window = started(biologyTest());
    record(*window, u"анорексия нервоза"_s, u"оток на гърба на стъпалата"_s);
    // The answer joins the phrases with one blank, so where each phrase ends cannot be seen in it.
    // Their original row numbers, 23 and 21, are kept.
    QCOMPARE(window->Slowo[2].item(0), u"анорексия нервоза оток на гърба на стъпалата"_s);
    QCOMPARE(window->dum_N[2].item(0), u"23"_s);
    QCOMPARE(window->dum_N[3].item(0), u"21"_s);
    // A left phrase ending in a blank gives two blanks in the answer.
    record(*window, u"адипозитас "_s, u"затлъстяване"_s);
    QCOMPARE(window->Slowo[2].item(1), u"адипозитас  затлъстяване"_s);
}

void AnswerEntryTest::remainingCounterOfUnequalLists()
{
    // 10 left and 12 right phrases. After 10 answers, 2 right phrases remain, yet the counter
    // shows 0.
    const auto window = started(TestSupport::numberedTest(10, 12));
    recordNumbers(*window, correctPairs(10));
    QCOMPARE(window->Slowo[0].count(), 0);
    QCOMPARE(window->Slowo[1].count(), 2);
    QCOMPARE(window->Ndapis.text(), u"Остават: 0"_s);
}

void AnswerEntryTest::evaluateButtonFollowsTheStateBeforeTheClick_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("enabledAfterRecording");
    QTest::addColumn<bool>("enabledAfterNextClick");
    // With 24 answers, the recording ran the rule on 23 and left the button off, but the next
    // click judges 24 and turns it on. With 23, even the next click judges 23.
    QTest::newRow("23_answers_9_left") << 23 << false << false;
    QTest::newRow("24_answers_8_left") << 24 << false << true;
    QTest::newRow("all_answers") << 32 << true << true;
}

void AnswerEntryTest::evaluateButtonFollowsTheStateBeforeTheClick()
{
    QFETCH(int, answers);
    QFETCH(bool, enabledAfterRecording);
    QFETCH(bool, enabledAfterNextClick);
    const auto window = started(biologyTest());
    recordNumbers(*window, correctPairs(answers));
    // Each recording ran the rule on the state before it recorded.
    QCOMPARE(window->Uprawl[Evaluate].isEnabled(), enabledAfterRecording);
    window->pressButton(Withdraw); // nothing selected: only the rule runs
    QCOMPARE(window->Slowo[2].count(), answers);
    QCOMPARE(window->Uprawl[Evaluate].isEnabled(), enabledAfterNextClick);
}

void AnswerEntryTest::evaluateWithoutAnswersDoesNothing()
{
    // 3 left and 0 right phrases. Evaluate is on from the start, yet pressing it records no
    // evaluation: the counter keeps its bare label and Record stays on.
    const auto window = started(TestSupport::numberedTest(3, 0));
    QVERIFY(window->Uprawl[Evaluate].isEnabled());
    window->pressButton(Evaluate);
    QCOMPARE(window->Ndapis.text(), u"Оставащи:"_s);
    QVERIFY(window->Uprawl[Record].isEnabled());
    QVERIFY(!window->Prowerka[1].isVisible());
}

void AnswerEntryTest::disabledButtonCannotBePressed()
{
    const auto window = started(biologyTest());
    // Two answers leave Evaluate disabled, so pressing it changes nothing and 30 remain.
    recordNumbers(*window, correctPairs(2));
    window->Slowo[2].setCurrentIndex(0);
    window->pressButton(Evaluate);
    QCOMPARE(window->Ndapis.text(), u"Остават: 30"_s);
    QVERIFY(window->Uprawl[Record].isEnabled());
}

void AnswerEntryTest::withdrawalSelectsTheNextAnswer_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("withdrawn");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");
    // Withdrawing the middle of three leaves rows 1 and 3 and selects index 1, the former third.
    // Withdrawing the last selects the new last; withdrawing the only answer selects nothing.
    QTest::newRow("middle_of_three") << 3 << 1 << QStringList{u"1"_s, u"3"_s} << 1;
    QTest::newRow("last_of_three") << 3 << 2 << QStringList{u"1"_s, u"2"_s} << 1;
    QTest::newRow("first_of_three") << 3 << 0 << QStringList{u"2"_s, u"3"_s} << 0;
    QTest::newRow("only_one") << 1 << 0 << QStringList{} << -1;
}

void AnswerEntryTest::withdrawalSelectsTheNextAnswer()
{
    QFETCH(int, answers);
    QFETCH(int, withdrawn);
    QFETCH(QStringList, left);
    QFETCH(int, selected);
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    recordNumbers(w, correctPairs(answers));
    w.Slowo[2].setCurrentIndex(withdrawn);
    // Set so the test can see that the selection handler cleared it.
    w.Prowerka[0].setText(u"обяснение"_s);
    w.pressButton(Withdraw);
    QCOMPARE(w.dum_N[2].items(), left);
    QCOMPARE(w.Slowo[2].currentIndex(), selected);
    if (selected >= 0) {
        // The selection ran the answers list's handler.
        QCOMPARE(w.dum_N[2].currentIndex(), selected);
        QCOMPARE(w.Prowerka[0].text(), QString());
    }
    // One answer goes back. For example, 3 answers minus 1 leaves 30 remaining of 32.
    QCOMPARE(w.Ndapis.text(), u"Остават: "_s + QString::number(32 - answers + 1));
    VERIFY_NO_PROBLEM(brokenInvariant(w));
}

void AnswerEntryTest::withdrawalPutsPhrasesBack()
{
    const auto window = started(biologyTest());
    TestWindow &w = *window;
    record(w, u"сепсис"_s, u"младежки пъпки"_s);
    record(w, u"акне"_s, u"затлъстяване"_s);
    // Keep selections elsewhere to see that they stay on their phrases.
    w.Slowo[0].setCurrentIndex(rowOf(w.Slowo[0], u"флегмон"_s));
    w.Slowo[1].setCurrentIndex(rowOf(w.Slowo[1], u"геномна мутация"_s));
    w.Slowo[2].setCurrentIndex(0);
    w.pressButton(Withdraw);

    QCOMPARE(w.Slowo[0].count(), 31);
    QCOMPARE(w.Slowo[1].count(), 31);
    const QStringList leftShown = w.Slowo[0].items();
    QVERIFY(leftShown.contains(u"сепсис"_s));
    QVERIFY(w.Slowo[1].items().contains(u"младежки пъпки"_s));
    // The returned phrase must fall into place in Bulgarian collation order, not at the end of the
    // list.
    QStringList resorted = leftShown;
    std::sort(resorted.begin(), resorted.end(),
              [collator = TestSupport::bulgarian()](const QString &a, const QString &b) {
                  return collator.compare(a, b) < 0;
              });
    QCOMPARE(leftShown, resorted);
    QCOMPARE(w.Slowo[0].item(w.Slowo[0].currentIndex()), u"флегмон"_s);
    QCOMPARE(w.Slowo[1].item(w.Slowo[1].currentIndex()), u"геномна мутация"_s);
    QCOMPARE(w.Slowo[2].items(), QStringList{u"акне затлъстяване"_s});
    QCOMPARE(w.Slowo[2].currentIndex(), 0);
    VERIFY_NO_PROBLEM(brokenInvariant(w));

    // The rebuilt row-number lists still serve the next recording.
    w.pressButton(Record);
    // The still-selected флегмон and геномна мутация are recorded. Their row numbers come from the
    // lists rebuilt by the withdrawal.
    QCOMPARE(w.dum_N[2].items(), (QStringList{u"3"_s, u"31"_s}));
    QCOMPARE(w.dum_N[3].items(), (QStringList{u"6"_s, u"18"_s}));
    VERIFY_NO_PROBLEM(brokenInvariant(w));
}

void AnswerEntryTest::withdrawalNeedsASelectedAnswer()
{
    const auto window = started(biologyTest());
    recordNumbers(*window, correctPairs(2));
    // With no answer selected, nothing is withdrawn and the counter stays at 30.
    window->pressButton(Withdraw);
    QCOMPARE(window->Slowo[2].count(), 2);
    QCOMPARE(window->Ndapis.text(), u"Остават: 30"_s);
}

QTEST_GUILESS_MAIN(AnswerEntryTest)
#include "tst_answerentry.moc"
