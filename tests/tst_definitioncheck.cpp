// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/biologytest.h"
#include "content/definitioncheck.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each row compares the exact list of messages, in order, so any change to a message's wording
// also fails here.
class DefinitionCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInTestKeepsEveryLimit();
    void eachLimit_data();
    void eachLimit();
};

void DefinitionCheckTest::builtInTestKeepsEveryLimit()
{
    // The built-in biology test must raise no problem at all.
    QCOMPARE(definitionProblems(biologyTest()), QStringList());
}

void DefinitionCheckTest::eachLimit_data()
{
    QTest::addColumn<TestDefinition>("test");
    QTest::addColumn<QStringList>("problems");

    // 32 pairs with a flag for each, as the built-in test has.
    const TestDefinition good = TestSupport::numberedTest(32, 32);
    // Each later row starts again from this copy and changes one or two entries, so its messages
    // come only from that change.
    QTest::newRow("good") << good << QStringList();

    TestDefinition t = good;
    // Flag lists are indexed by the phrase number itself, so index 31 is phrase 31.
    t.explanationFlags[31] = u"1"_s;
    QTest::newRow("explanation_above_30")
        << t << QStringList{u"explanation flag of phrase 31 is \"1\": explanation lines exist for phrases 1 to 30 only"_s};

    t = good;
    t.explanationFlags[30] = u"2"_s;
    t.explanationFlags[32] = u"нe"_s;
    // Flag 2 on phrase 30 is accepted, and a word as the explanation flag of phrase 32 raises
    // nothing, unlike the picture flag in the row at 137.
    QTest::newRow("explanation_30_and_word_above") << t << QStringList();

    t = good;
    // A negative flag beyond 30 is still reported.
    t.pictureFlags[32] = u"-1"_s;
    QTest::newRow("picture_above_30")
        << t << QStringList{u"picture flag of left phrase 32 is \"-1\": pictures exist for phrases 1 to 30 only"_s};

    t = good;
    t.pictureFlags[4] = u"да"_s;
    QTest::newRow("picture_flag_not_a_number")
        << t << QStringList{u"picture flag of left phrase 4 is \"да\", not a number"_s};

    t = good;
    t.pictureFlags.resize(31);
    // A list of size 31 holds flags up to index 30, so one message is raised for each missing
    // phrase, 31 and 32, in that order.
    QTest::newRow("picture_flags_too_few") << t
                                           << QStringList{u"picture flag list has no flag for left phrase 31"_s,
                                                          u"picture flag list has no flag for left phrase 32"_s};

    t = good;
    // Phrase lists are indexed from zero, so index 9 is phrase 10, while the messages count from
    // one.
    t.leftPhrases[9] = u"L3"_s;
    t.rightPhrases[1] = u"R1"_s;
    QTest::newRow("repeated_phrases") << t
                                      << QStringList{u"left phrase 10 repeats phrase 3 (\"L3\")"_s,
                                                     u"right phrase 2 repeats phrase 1 (\"R1\")"_s};

    t = good;
    // Phrases are compared as stored, so "L5 " does not repeat "L5".
    t.leftPhrases[5] = u"L5 "_s;
    QTest::newRow("trailing_blank_makes_it_distinct") << t << QStringList();

    // 3 × 10922 = 32766 fits in a signed 16-bit value, while 3 × 10923 = 32769 does not.
    t = TestSupport::numberedTest(3, 10923);
    QTest::newRow("right_count_16_bit")
        << t << QStringList{u"10923 right phrases: at most 10922, since three times their count must fit in 16 bits"_s};

    t = TestSupport::numberedTest(32768, 3);
    // One flag per left phrase, at indices 1 to 32768, so that only the count limit is reported.
    t.pictureFlags.resize(32769);
    QTest::newRow("left_count_16_bit") << t << QStringList{u"32768 left phrases: at most 32767 fit in a list"_s};
}

void DefinitionCheckTest::eachLimit()
{
    QFETCH(TestDefinition, test);
    QFETCH(QStringList, problems);
    QCOMPARE(definitionProblems(test), problems);
}

// Only a core application is created, since the checks draw nothing.
QTEST_GUILESS_MAIN(DefinitionCheckTest)
#include "tst_definitioncheck.moc"
