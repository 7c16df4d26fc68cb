// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/testwindow.h"
#include "appearance/settingswindow.h"
#include "base/collation.h"
#include "content/testdefinition.h"

#include <QLocale>
#include <QTest>

#include <memory>

namespace TestSupport {

// Pairs of phrase numbers (left, right).
using Pairs = QList<QPair<int, int>>;

// The collation the built-in test is meant for, whatever the machine's locale.
Collation bulgarian();

// A test of `left` and `right` phrases "Lk" / "Rk", with the flag "0" for
// every phrase and the built-in test's layout.
TestDefinition numberedTest(int left, int right);

// A display with four fonts, "Times New Roman" among them, that realises
// 13 points as 12.75 and 11 as 10.5.
FontToolkit fakeFonts();

// Makes any warning fail the current test, but what the platform itself says
// (see withoutPlatformMessages).
void failOnStrayWarnings();

// What a child process wrote, as text: UTF-8, each line ending in \n, also
// where Windows ended it in \r\n.
QString childOutput(const QByteArray &output);

// The output of a program without the lines that the offscreen platform itself
// prints on showing a fixed-size window or on raising one (a real display
// prints neither), and that Qt's Windows platform prints under Wine, which
// does not tell it the setting for dark window borders.
QString withoutPlatformMessages(const QString &output);

// A test window for the test, started.
std::unique_ptr<TestWindow> started(const TestDefinition &test);

// The row at which the list shows the text, -1 when it does not.
int rowOf(const StringList &list, const QString &text);

// Selects the left and right phrases of that text and presses "Избрах".
void record(TestWindow &window, const QString &left, const QString &right);

// Records the pairs of phrase numbers (left, right) through the lists.
void recordNumbers(TestWindow &window, const Pairs &pairs);

// Checks that the lists of the window keep their invariants; returns an
// empty text when they do, else what is broken.
QString brokenInvariant(const TestWindow &window);

} // namespace TestSupport

// Fails the current test with the text unless it is empty: for the checks that
// return what is wrong, so that a failure says what.
#define VERIFY_NO_PROBLEM(problemText)                                                                                 \
    do {                                                                                                               \
        const QString problem_ = (problemText);                                                                        \
        QVERIFY2(problem_.isEmpty(), qPrintable(problem_));                                                            \
    } while (false)
