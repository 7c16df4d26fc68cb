// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fault.h"
#include "base/stringlist.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Tests StringList with no window: sorting by the collation it is given, the current index, the
// selection handler and the ProgramFault it throws on bad indexes.
class StringListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortsByCollationIgnoringCase_data();
    void sortsByCollationIgnoringCase();
    void unsortedAppends();
    void currentIndexFollowsItsItem();
    void removingOrClearingTheCurrentLeavesNoSelection();
    void handlerRunsOnlyOnChangeFromCode();
    void handlerRunsBeforeSettingReturns();
    void readingPastTheEndGivesEmptyText();
    void faults();
};

void StringListTest::sortsByCollationIgnoringCase_data()
{
    // Each row gives texts in the order they are added and the order the list must show them in
    // under Bulgarian collation: case is ignored, a trailing blank still counts, and texts that
    // differ only in case stay in the order they were added.
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("cyrillic_alphabet") << QStringList{u"щука"_s, u"жаба"_s, u"ябълка"_s, u"ёж"_s, u"бобър"_s}
                                       << QStringList{u"бобър"_s, u"ёж"_s, u"жаба"_s, u"щука"_s, u"ябълка"_s};
    QTest::newRow("case_ignored") << QStringList{u"Бета"_s, u"алфа"_s, u"Гама"_s, u"бар"_s}
                                  << QStringList{u"алфа"_s, u"бар"_s, u"Бета"_s, u"Гама"_s};
    QTest::newRow("trailing_blank_kept") << QStringList{u"метеоризъм"_s, u"метаболизъм "_s}
                                         << QStringList{u"метаболизъм "_s, u"метеоризъм"_s};
    QTest::newRow("equal_texts_in_order_of_adding") << QStringList{u"ток"_s, u"Ток"_s, u"бряг"_s}
                                                    << QStringList{u"бряг"_s, u"ток"_s, u"Ток"_s};
}

void StringListTest::sortsByCollationIgnoringCase()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, shown);
    StringList list(TestSupport::bulgarian());
    for (const QString &text : added)
        list.append(text);
    QCOMPARE(list.items(), shown);
}

void StringListTest::unsortedAppends()
{
    // Without a collation, append keeps the order of adding and returns the row it used.
    StringList list;
    QCOMPARE(list.append(u"я"_s), 0);
    QCOMPARE(list.append(u"а"_s), 1);
    QCOMPARE(list.items(), (QStringList{u"я"_s, u"а"_s}));
}

void StringListTest::currentIndexFollowsItsItem()
{
    StringList list(TestSupport::bulgarian());
    for (const QString &text : {u"б"_s, u"г"_s, u"е"_s})
        list.append(text);
    list.setCurrentIndex(1); // "г"
    // Trace: б, г, е with г current at 1; adding а shifts г to 2; я goes after г, so 2 stays;
    // removing а at row 0 and then я at row 3 keeps г current.
    list.append(u"а"_s);
    QCOMPARE(list.currentIndex(), 2);
    list.append(u"я"_s);
    QCOMPARE(list.currentIndex(), 2);
    list.removeAt(0);
    QCOMPARE(list.item(list.currentIndex()), u"г"_s);
    list.removeAt(3);
    QCOMPARE(list.item(list.currentIndex()), u"г"_s);
}

void StringListTest::removingOrClearingTheCurrentLeavesNoSelection()
{
    StringList list(QStringList{u"а"_s, u"б"_s, u"в"_s});
    list.setCurrentIndex(1);
    // Removing the current row or clearing the list leaves -1, not a neighbouring row.
    list.removeAt(1);
    QCOMPARE(list.currentIndex(), -1);
    list.setCurrentIndex(0);
    list.clear();
    QCOMPARE(list.currentIndex(), -1);
    QCOMPARE(list.count(), 0);
}

void StringListTest::handlerRunsOnlyOnChangeFromCode()
{
    StringList list(QStringList{u"а"_s, u"б"_s});
    int runs = 0;
    list.setSelectionHandler([&] { ++runs; });
    // The handler runs only when setCurrentIndex changes the index; the second call with 1 changes
    // nothing, and append, removeAt, replace and clear never run it, even though removeAt(1) drops
    // the selection.
    list.setCurrentIndex(1);
    list.setCurrentIndex(1);
    QCOMPARE(runs, 1);
    list.append(u"в"_s);
    list.removeAt(1);
    list.replace(0, u"г"_s);
    list.clear();
    QCOMPARE(runs, 1);
}

void StringListTest::handlerRunsBeforeSettingReturns()
{
    // Two lists that mirror each other's selection, as a list and its hidden
    // row-number list do: the write-back is no change and ends the chain.
    StringList shown(QStringList{u"а"_s, u"б"_s, u"в"_s});
    StringList numbers(QStringList{u"1"_s, u"2"_s, u"3"_s});
    int shownRuns = 0;
    int numberRuns = 0;
    shown.setSelectionHandler([&] {
        ++shownRuns;
        numbers.setCurrentIndex(shown.currentIndex());
    });
    numbers.setSelectionHandler([&] {
        ++numberRuns;
        shown.setCurrentIndex(numbers.currentIndex());
    });
    // Setting 2 runs shown's handler, which sets numbers to 2; numbers' handler then sets shown to
    // 2, already its index, so each handler runs once. The chain ends only because the index is
    // stored before the handler runs.
    shown.setCurrentIndex(2);
    QCOMPARE(numbers.currentIndex(), 2);
    QCOMPARE(shownRuns, 1);
    QCOMPARE(numberRuns, 1);
}

void StringListTest::readingPastTheEndGivesEmptyText()
{
    // item accepts any index, including -1, and returns a null string for one outside the list.
    StringList list(QStringList{u"а"_s});
    QCOMPARE(list.item(1), QString());
    QCOMPARE(list.item(100), QString());
    QCOMPARE(list.item(-1), QString());
}

void StringListTest::faults()
{
    // Out-of-range indexes throw ProgramFault and leave the list as it was.
    StringList list(QStringList{u"а"_s});
    QVERIFY_THROWS_EXCEPTION(ProgramFault, list.setCurrentIndex(1));
    QVERIFY_THROWS_EXCEPTION(ProgramFault, list.setCurrentIndex(-2));
    QVERIFY_THROWS_EXCEPTION(ProgramFault, list.removeAt(1));
    QVERIFY_THROWS_EXCEPTION(ProgramFault, list.removeAt(-1));
    QVERIFY_THROWS_EXCEPTION(ProgramFault, list.replace(1, u"б"_s));
    QCOMPARE(list.items(), QStringList{u"а"_s});

    // The list holds at most 32767 items, the largest qint16 value; the next append throws and the
    // count stays put.
    StringList full;
    for (int i = 0; i < 32767; ++i)
        full.append(QString());
    QVERIFY_THROWS_EXCEPTION(ProgramFault, full.append(QString()));
    QCOMPARE(full.count(), 32767);
}

QTEST_GUILESS_MAIN(StringListTest)
#include "tst_stringlist.moc"
