// SPDX-License-Identifier: GPL-3.0-or-later
// The logic alone: one whole test, from start-up to the last verdict, with
// no widgets.

#include "content/biologytest.h"
#include "testsupport.h"

#include <QTest>

// A QtTest benchmark of one whole test played on the logic alone, with no widgets.
class LogicBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeTest();
};

void LogicBenchmark::wholeTest()
{
    int marks = 0;
    // QBENCHMARK may run this block many times. Each pass builds a fresh window, so the passes do
    // not depend on one another.
    QBENCHMARK {
        TestWindow window(biologyTest(), TestSupport::bulgarian());
        window.Form_Load();
        for (int k = 0; k < 32; ++k) {
            // Each of the 32 rounds pairs left row 0 with the last right row and records the pair.
            window.Slowo[0].setCurrentIndex(0);
            window.Slowo[1].setCurrentIndex(window.Slowo[1].count() - 1);
            window.pressButton(TestWindow::Record);
        }
        for (int a : {3, 10, 20}) {
            window.Slowo[2].setCurrentIndex(a);
            window.pressButton(TestWindow::Withdraw);
        }
        window.pressButton(TestWindow::Evaluate);
        for (int a = 1; a < window.Slowo[2].count(); ++a)
            window.Slowo[2].setCurrentIndex(a);
        marks += window.Ndapis.text().startsWith(QStringLiteral("Верни: "));
    }
    // At least one pass must end with a verdict that begins with "Верни: ".
    QVERIFY(marks > 0);
}

QTEST_GUILESS_MAIN(LogicBenchmark)
#include "logic.moc"
