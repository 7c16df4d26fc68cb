// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/biologytest.h"
#include "testsupport.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::started;

// Each slot builds its own window with started(), so one check does not depend on another's clicks
// or selections.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInTestContent();
    void builtInStartup();
    void builtInGeometry();
    void builtInSortOrder_data();
    void builtInSortOrder();
    void rowNumbersFollowTheSortedRows();
    void pairCountAndKeyOfUnequalLists();
    void duplicatePhraseTakesItsFirstNumber();
    void emptyPhraseLists_data();
    void emptyPhraseLists();
    void layoutNumbersThatAreNotNumbers();
};

// Pins the built-in content: 32 distinct phrases per side, zero-based indexes for leftPhrase and
// rightPhrase, several texts whose trailing blank must survive, and instructions that end in CRLF.
void StartupTest::builtInTestContent()
{
    const TestDefinition &test = biologyTest();
    QVERIFY(test.title().startsWith(publisherAddress + u" "_s));
    QVERIFY(test.title().endsWith(u" Vomar по Биология - видове болести"_s));
    QCOMPARE(test.leftCount(), 32);
    QCOMPARE(test.rightCount(), 32);
    // Converting to a QSet drops duplicates, so a size of 32 proves that no phrase on a side
    // appears twice.
    QCOMPARE(QSet<QString>(test.leftPhrases.begin(), test.leftPhrases.end()).size(), 32);
    QCOMPARE(QSet<QString>(test.rightPhrases.begin(), test.rightPhrases.end()).size(), 32);
    QCOMPARE(test.leftPhrase(5), u"адипозитас "_s);
    QCOMPARE(test.leftPhrase(9), u"метаболизъм "_s);
    QCOMPARE(test.rightPhrase(12), u"заболяване, при което се намалява костното вещество. "_s);
    QCOMPARE(test.rightPhrase(28), u"често срещан козметичен проблем (черни точки) "_s);

    // Splitting on CRLF gives 8 parts with an empty last one, which means the text ends in a line
    // break rather than the seventh line running to the end.
    const QStringList lines = test.instructions.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[1], u"Трябва да се подберат всички правилни комбинация от двойки изрази от лявото и "_s);
    for (int i : {1, 3, 5})
        QVERIFY2(lines[i].endsWith(u' ') && !lines[i].endsWith(u"  "_s), qPrintable(lines[i]));

    // The first entry of each flag list is a heading, not a flag; of the remaining 41 entries,
    // only one differs from "0".
    QCOMPARE(test.explanationFlags.size(), 42);
    QCOMPARE(test.explanationFlags.first(), u"Ima li obqsneniq"_s);
    QCOMPARE(test.explanationFlags.count(u"0"_s), 41);
    // Explanations are looked up by phrase number; number 31 has none, so the lookup returns an
    // empty list rather than failing.
    QCOMPARE(test.explanationLines(7).size(), 20);
    QCOMPARE(test.explanationLines(7).first(), u"Otgowor 7"_s);
    QCOMPARE(test.explanationLines(7).last(), u"7"_s);
    QCOMPARE(test.explanationLines(6).last(), u"5"_s);
    QCOMPARE(test.explanationLines(30).at(1), u"30"_s);
    QVERIFY(test.explanationLines(31).isEmpty());

    QCOMPARE(test.pictureFlags.size(), 35);
    QCOMPARE(test.pictureFlags.first(), u"Utochnenie dali ima grafika - 30 br"_s);
    QCOMPARE(test.pictureFlags.count(u"0"_s), 34);
    // Slots 1 to 30 all exist, and every one carries no picture but the same width and height.
    for (int k = 1; k <= 30; ++k) {
        QVERIFY(test.pictureSlot(k).picture.isEmpty());
        QCOMPARE(test.pictureSlot(k).width, 1695.0);
        QCOMPARE(test.pictureSlot(k).height, 1815.0);
    }
}

// With 32 phrases per side, dum_N[4] and dum_N[5] hold twice that, 64 entries, with 1 at index 0
// and again at index 32, and 32 at the last index of dum_N[5].
void StartupTest::builtInStartup()
{
    const auto window = started(biologyTest());
    const TestWindow &w = *window;
    QCOMPARE(w.window.caption(), biologyTest().title());
    // Both lists are sorted on load, so rows 0 and 31 are the alphabetical ends, not the first and
    // last phrases of the definition.
    QCOMPARE(w.Slowo[0].count(), 32);
    QCOMPARE(w.Slowo[1].count(), 32);
    QCOMPARE(w.Slowo[0].item(0), u"абулия"_s);
    QCOMPARE(w.Slowo[0].item(31), u"хипохондрия"_s);
    QCOMPARE(w.Slowo[1].item(0), u"болестна липса или изразено намаляване на волята"_s);
    QCOMPARE(w.Slowo[1].item(31), u"често срещан козметичен проблем (черни точки) "_s);
    QCOMPARE(w.Slowo[0].currentIndex(), 0);
    QCOMPARE(w.Slowo[1].currentIndex(), 0);
    QCOMPARE(w.dum_N[0].currentIndex(), 0);
    QCOMPARE(w.dum_N[1].currentIndex(), 0);
    QCOMPARE(w.Slowo[2].count(), 0);
    // Nastroiki holds a single entry, the pair count, which is 32 here.
    QCOMPARE(w.Nastroiki.items(), QStringList{u"32"_s});
    QCOMPARE(w.dum_N[4].count(), 64);
    QCOMPARE(w.dum_N[4].item(0), u"1"_s);
    QCOMPARE(w.dum_N[4].item(32), u"1"_s);
    QCOMPARE(w.dum_N[5].item(63), u"32"_s);
    // VERIFY_NO_PROBLEM fails the test if brokenInvariant reports a rule of the window state that
    // does not hold.
    VERIFY_NO_PROBLEM(TestSupport::brokenInvariant(w));

    QCOMPARE(w.Ndapis.text(), u"Оставащи:"_s);
    QCOMPARE(w.Prowerka[0].text(), biologyTest().instructions);
    QVERIFY(!w.Prowerka[1].isVisible());
    QCOMPARE(w.Correct_Count, 0);
    // "абулия", shown first, is phrase 5.
    QCOMPARE(w.Picture_Number, 5);
    QVERIFY(w.Grafika[0].picture().isEmpty());
    QVERIFY(!w.Vomar_Graphika.window.isVisible());

    // Only the third button starts disabled; the other three can be used before any pair is made.
    const std::array<bool, 4> enabled = {true, true, false, true};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.Uprawl[i].isEnabled(), enabled[i]);
    QCOMPARE(w.Cweta.count(), 19);
}

// Layout values are in twips: the right list starts at 2960 and is 8075 wide, so it ends at 11035,
// inside the outer width of 11250.
void StartupTest::builtInGeometry()
{
    const auto window = started(biologyTest());
    QCOMPARE(window->window.outerWidth(), 11250.0);
    QCOMPARE(window->Slowo[0].geometry(), (Rect{20, 480, 2835, 2055}));
    QCOMPARE(window->Slowo[1].geometry(), (Rect{2960, 480, 8075, 2055}));
    QCOMPARE(window->Slowo[2].geometry(), (Rect{840, 2640, 9375, 1485}));
}

// The order both lists show the built-in test in, pinned: Qt collates
// through ICU on Linux and through the system on Windows, and the pupil
// must see the same lists on both, whatever the machine's language.
void StartupTest::builtInSortOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Bulgarian") << QLocale(QLocale::Bulgarian, QLocale::Bulgaria);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("C") << QLocale::c();
}

void StartupTest::builtInSortOrder()
{
    QFETCH(QLocale, locale);
    const QStringList left = {
        u"абулия"_s,
        u"адипозитас "_s,
        u"акне"_s,
        u"албинизъм"_s,
        u"аневризма"_s,
        u"анеуплоидия"_s,
        u"анорексия нервоза"_s,
        u"артрит"_s,
        u"биполярно разстройство"_s,
        u"ботулизъм"_s,
        u"дистония"_s,
        u"екзема"_s,
        u"кифоза"_s,
        u"комедони"_s,
        u"лимфедема"_s,
        u"лордоза"_s,
        u"малария"_s,
        u"метаболизъм "_s,
        u"метеоризъм"_s,
        u"остеопороза"_s,
        u"порфирия"_s,
        u"салмонелоза"_s,
        u"себорея"_s,
        u"сепсис"_s,
        u"сколиоза"_s,
        u"тризомия"_s,
        u"тромбоза"_s,
        u"флегмон"_s,
        u"хемороиди"_s,
        u"хипертелоризъм"_s,
        u"хипогликемия"_s,
        u"хипохондрия"_s,
    };
    const QStringList right = {
        u"болестна липса или изразено намаляване на волята"_s,
        u"вид хранително отравяне"_s,
        u"геномна мутация"_s,
        u"голямо между очно разстояние"_s,
        u"заболяване причинено от вътреклетъчни паразити от род Plasmodium"_s,
        u"заболяване, при което се намалява костното вещество. "_s,
        u"затлъстяване"_s,
        u"зачервяване, сухота, сърбеж на кожата и промяна в пигментацията"_s,
        u"индексът на телесната маса става много нисък"_s,
        u"латералното (странично) изкривяване на гръбначния стълб"_s,
        u"младежки пъпки"_s,
        u"наличието на излишна хромозома в някоя хомоложна двойка"_s,
        u"нарушено отделяне на мастна секреция на кожата"_s,
        u"наследствено заболяване на черния дроб, не се произвежда достатъчно хемоглобин"_s,
        u"недостатъчно количество глюкоза в кръвта"_s,
        u"обмяната на веществата в организма"_s,
        u"образуване на газове"_s,
        u"образуване на съсиреци в кръвта."_s,
        u"образувания от разширени кръвоносни съдове"_s,
        u"обща гнойна инфекция на организма"_s,
        u"описване на извивка на гръбначния стълб в посока напред"_s,
        u"остро гнойно възпаление на част от тялото"_s,
        u"остро инфекциозно заболяване, хранителна токсикоинфекция"_s,
        u"оток на гърба на стъпалата"_s,
        u"патологично разширение на кръвоносен съд"_s,
        u"поражение/възпаление на ставите"_s,
        u"променливо настроение и депресивни моменти"_s,
        u"розово-бяла кожа, която не потъмнява от слънцето, и сини или червени ириси на очите."_s,
        u"състояние на ненормален тонус на мускули, съдове или тъкани"_s,
        u"състояние на понижено настроение, лесна раздразнителност"_s,
        u"хиперизкривяването на гръбначните прешлени в гръдната/опашната област"_s,
        u"често срещан козметичен проблем (черни точки) "_s,
    };
    // Builds the window directly with the row's collation and calls Form_Load itself, so every
    // locale runs on the same content; all three rows must give exactly these lists, trailing
    // blanks included.
    TestWindow window(biologyTest(), Collation(locale));
    window.Form_Load();
    QCOMPARE(window.Slowo[0].items(), left);
    QCOMPARE(window.Slowo[1].items(), right);
}

void StartupTest::rowNumbersFollowTheSortedRows()
{
    // "L10" sorts before "L2": rows and data order differ.
    const auto window = started(TestSupport::numberedTest(12, 12));
    // numberedTest(12, 12) names phrases L1 to L12; sorted as text, row 0 is L1 and row 1 is L10,
    // whose number in dum_N[0] is 10, not 2.
    QCOMPARE(window->Slowo[0].item(1), u"L10"_s);
    QCOMPARE(window->dum_N[0].item(1), u"10"_s);
    VERIFY_NO_PROBLEM(TestSupport::brokenInvariant(*window));

    // "артрит" is the first phrase of the built-in definition, so its row carries number 1
    // wherever sorting puts it.
    const auto builtIn = started(biologyTest());
    const int row = TestSupport::rowOf(builtIn->Slowo[0], u"артрит"_s);
    QCOMPARE(builtIn->dum_N[0].item(row), u"1"_s);
}

void StartupTest::pairCountAndKeyOfUnequalLists()
{
    // With 10 left and 12 right phrases, the pair count is the smaller, 10, while each number list
    // still covers its own side twice: 20 and 24 entries, with the right numbers starting again at
    // 1 at index 12.
    const auto window = started(TestSupport::numberedTest(10, 12));
    QCOMPARE(window->Nastroiki.item(0), u"10"_s);
    QCOMPARE(window->dum_N[4].count(), 20);
    QCOMPARE(window->dum_N[5].count(), 24);
    QCOMPARE(window->dum_N[5].item(12), u"1"_s);
}

void StartupTest::duplicatePhraseTakesItsFirstNumber()
{
    TestDefinition test = TestSupport::numberedTest(3, 3);
    // Left phrases б, а, б sort to а, б, б; а is phrase 2, and both б rows carry 1, the number of
    // the first б, never 3.
    test.leftPhrases = QStringList{u"б"_s, u"а"_s, u"б"_s};
    const auto window = started(test);
    QCOMPARE(window->Slowo[0].items(), (QStringList{u"а"_s, u"б"_s, u"б"_s}));
    QCOMPARE(window->dum_N[0].items(), (QStringList{u"2"_s, u"1"_s, u"1"_s}));
}

void StartupTest::emptyPhraseLists_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("no_left") << 0 << 3;
    QTest::newRow("no_right") << 3 << 0;
    QTest::newRow("none") << 0 << 0;
}

void StartupTest::emptyPhraseLists()
{
    QFETCH(int, left);
    QFETCH(int, right);
    // With either side empty the pair count is 0; an empty list has no current row (-1), while a
    // non-empty list starts at row 0.
    const auto window = started(TestSupport::numberedTest(left, right));
    QCOMPARE(window->Nastroiki.item(0), u"0"_s);
    QCOMPARE(window->Slowo[0].currentIndex(), left > 0 ? 0 : -1);
    QCOMPARE(window->Slowo[1].currentIndex(), right > 0 ? 0 : -1);
    // No right phrase left: "Оцени" comes on, but marks nothing without answers.
    QCOMPARE(window->Uprawl[2].isEnabled(), right == 0);
    // Pressing every button when a side is empty must add no answer, leave the counter text as it
    // was and break no state invariant.
    for (qint16 button = 0; button < 4; ++button)
        window->pressButton(button);
    QCOMPARE(window->Slowo[2].count(), 0);
    QCOMPARE(window->Ndapis.text(), u"Оставащи:"_s);
    VERIFY_NO_PROBLEM(TestSupport::brokenInvariant(*window));
}

void StartupTest::layoutNumbersThatAreNotNumbers()
{
    TestDefinition test = TestSupport::numberedTest(2, 2);
    // Layout entries are read as numbers leniently: " 30 пиксела" gives 30 after the leading
    // blank, a word or an empty text gives 0, and "-5" and "12.5" keep their sign and fraction.
    // Entry 1 is the outer width, entries 2 and 3 the left list's left and width, and entries 4
    // and 5 the right list's.
    test.titleAndLayout = {u"Тест"_s, u"широк"_s, u" 30 пиксела"_s, u""_s, u"-5"_s, u"12.5"_s};
    const auto window = started(test);
    QCOMPARE(window->window.outerWidth(), 0.0);
    QCOMPARE(window->Slowo[0].geometry().left, 30.0);
    QCOMPARE(window->Slowo[0].geometry().width, 0.0);
    QCOMPARE(window->Slowo[1].geometry().left, -5.0);
    QCOMPARE(window->Slowo[1].geometry().width, 12.5);
}

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
