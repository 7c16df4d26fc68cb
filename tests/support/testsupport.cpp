// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include "base/numbers.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TestSupport {

// Pins the collation to a fixed Bulgarian locale, so sorting in the tests gives the same order on
// every machine.
Collation bulgarian()
{
    return Collation(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
}

TestDefinition numberedTest(int left, int right)
{
    TestDefinition test;
    // The title and five layout values are kept as strings and copied unchanged; nothing here
    // reads them as numbers.
    test.titleAndLayout = {u"Числа"_s, u"11250"_s, u"20"_s, u"2835"_s, u"2960"_s, u"8075"_s};
    // Phrases are numbered from 1, so numberedTest(3, 2) gives left phrases L1, L2, L3 and right
    // phrases R1, R2.
    for (int k = 1; k <= left; ++k)
        test.leftPhrases << u"L"_s + QString::number(k);
    for (int k = 1; k <= right; ++k)
        test.rightPhrases << u"R"_s + QString::number(k);
    test.instructions = u"Указания\r\n"_s;
    // Each flag list begins with one "header" entry, followed by one "0" per row, where the row
    // count is the larger side. So numberedTest(3, 2) gives "header" plus three "0" entries in
    // both lists.
    test.explanationFlags << u"header"_s;
    test.pictureFlags << u"header"_s;
    for (int k = 1; k <= qMax(left, right); ++k) {
        test.explanationFlags << u"0"_s;
        test.pictureFlags << u"0"_s;
    }
    return test;
}

FontToolkit fakeFonts()
{
    // The second function changes only 13 and 11 points; any other size comes back as given, so 12
    // stays 12.
    return FontToolkit{
        [] { return QStringList{u"Times New Roman"_s, u"DejaVu Sans"_s, u"Arial"_s, u"liberation serif"_s}; },
        [](const QString &, double points) { return points == 13 ? 12.75 : points == 11 ? 10.5 : points; }};
}

namespace {

// What the offscreen platform says of what it cannot do, and what Qt's
// Windows platform says of the calls Wine does not answer.
const QString platformMessage = u"(?:This plugin does not support (?:propagateSizeHints|raise)\\(\\)"
                                u"|queryDarkBorder: Unable to retrieve dark window border setting\\.)"_s;

} // namespace

void failOnStrayWarnings()
{
    // The negative lookahead matches every message except one that is exactly a platform message
    // from start to end. A message that only contains one, with other text around it, still fails
    // the test.
    QTest::failOnWarning(QRegularExpression(u"^(?!"_s + platformMessage + u"$)"_s));
}

QString childOutput(const QByteArray &output)
{
    // Decodes as UTF-8 first and then turns each \r\n pair into \n; a lone \r is left as it is.
    return QString::fromUtf8(output).replace(u"\r\n"_s, u"\n"_s);
}

QString withoutPlatformMessages(const QString &output)
{
    // MultilineOption lets ^ match at each line start. The \n in the pattern removes the whole
    // line, so a platform message on a last line with no newline after it stays in the output.
    static const QRegularExpression line(u"^"_s + platformMessage + u"\n"_s, QRegularExpression::MultilineOption);
    return QString(output).remove(line);
}

std::unique_ptr<TestWindow> started(const TestDefinition &test)
{
    // Form_Load runs before the window is handed back, so a caller never gets a window that has
    // not been started.
    auto window = std::make_unique<TestWindow>(test, bulgarian());
    window->Form_Load();
    return window;
}

int rowOf(const StringList &list, const QString &text)
{
    // indexOf gives -1 when the text is absent; the int cast narrows qsizetype.
    return int(list.items().indexOf(text));
}

void record(TestWindow &window, const QString &left, const QString &right)
{
    // Both current rows are set before Record is pressed, so the press sees this pair. A text the
    // list does not show gives row -1.
    window.Slowo[0].setCurrentIndex(rowOf(window.Slowo[0], left));
    window.Slowo[1].setCurrentIndex(rowOf(window.Slowo[1], right));
    window.pressButton(TestWindow::Record);
}

void recordNumbers(TestWindow &window, const Pairs &pairs)
{
    const TestDefinition &test = window.definition();
    // Pair numbers count from 1 and phrase indices from 0, so the pair (2, 3) selects
    // leftPhrase(1) and rightPhrase(2).
    for (const auto &[left, right] : pairs)
        record(window, test.leftPhrase(left - 1), test.rightPhrase(right - 1));
}

namespace {

QString brokenMapping(const StringList &shown, const StringList &numbers, const QStringList &phrases,
                      const char *side)
{
    // The counts are compared before the row walk, so the walk never reads past the end of the
    // numbers list.
    if (shown.count() != numbers.count())
        return u"%1: %2 rows, %3 numbers"_s.arg(QLatin1String(side)).arg(shown.count()).arg(numbers.count());
    for (int r = 0; r < shown.count(); ++r) {
        // Each row carries its phrase number in the parallel list, and number k must name
        // phrases[k - 1]. An out-of-range k makes value() return an empty string, which fails the
        // comparison unless the shown row is empty as well.
        const int k = int(Numbers::numericValue(numbers.item(r)));
        if (phrases.value(k - 1) != shown.item(r))
            return u"%1: row %2 shows \"%3\" but carries %4"_s.arg(QLatin1String(side)).arg(r).arg(shown.item(r),
                                                                                                     numbers.item(r));
    }
    return {};
}

QString brokenPlacement(const StringList &free, const StringList &answered, int count, const char *side)
{
    // The free numbers and the answered numbers together must cover 1..count, each once. Sorting
    // by toInt puts 10 after 9, not after 1. With count 3, free {3, 1} and answered {2} pass; a
    // duplicate or a gap fails.
    QList<QString> all = free.items() + answered.items();
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QStringList expected;
    for (int k = 1; k <= count; ++k)
        expected << QString::number(k);
    if (all != expected)
        return u"%1: phrase numbers %2"_s.arg(QLatin1String(side), all.join(u','));
    return {};
}

QString brokenKey(const StringList &key, int count, const char *side)
{
    QStringList expected;
    // The key must hold 1..count twice in a row; count 2 gives 1,2,1,2. Any other order or length
    // is reported.
    for (int run = 0; run < 2; ++run)
        for (int k = 1; k <= count; ++k)
            expected << QString::number(k);
    return key.items() == expected ? QString() : u"%1 answer key changed"_s.arg(QLatin1String(side));
}

} // namespace

QString brokenInvariant(const TestWindow &window)
{
    const TestDefinition &test = window.definition();
    const auto &w = window;
    // The initializer list builds every message before the loop starts, so every check runs even
    // when an earlier one fails. Only the first non-empty message in list order is returned. The
    // pair-count check wants Nastroiki item 0 to equal the smaller side, so 32 left and 30 right
    // need "30".
    for (const QString &broken :
         {brokenMapping(w.Slowo[0], w.dum_N[0], test.leftPhrases, "left"),
          brokenMapping(w.Slowo[1], w.dum_N[1], test.rightPhrases, "right"),
          w.dum_N[2].count() == w.Slowo[2].count() && w.dum_N[3].count() == w.Slowo[2].count()
              ? QString()
              : u"answer number lists out of step with the answers"_s,
          brokenPlacement(w.dum_N[0], w.dum_N[2], test.leftCount(), "left"),
          brokenPlacement(w.dum_N[1], w.dum_N[3], test.rightCount(), "right"),
          brokenKey(w.dum_N[4], test.leftCount(), "left"), brokenKey(w.dum_N[5], test.rightCount(), "right"),
          w.Nastroiki.item(0) == QString::number(qMin(test.leftCount(), test.rightCount()))
              ? QString()
              : u"pair count changed"_s})
        if (!broken.isEmpty())
            return broken;
    return {};
}

} // namespace TestSupport
