// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/numbers.h"

#include "app/fault.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace Numbers {

namespace {

// Sign, digits and an optional fraction, or a fraction alone (".5").
const QString numberPattern = QStringLiteral(R"([+-]?(?:\d+(?:\.\d*)?|\.\d+))");

} // namespace

// Reads only the number at the start of the text, after any leading blanks (spaces only, not
// tabs), and ignores whatever follows it. Text with no leading number gives 0 rather than a fault.
// For example "  12abc" gives 12, ".5" gives 0.5, "7." gives 7 and "abc" gives 0.
double numericValue(const QString &text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^ *(") + numberPattern + QStringLiteral(")"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

// Unlike numericValue, the whole text must be one number, with only whitespace around it. " 3 "
// gives 3, while "3x" or an empty text raises a fault.
double strictNumber(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral(R"(^\s*()") + numberPattern + QStringLiteral(R"()\s*$)"));
    const QRegularExpressionMatch match = wholeNumber.match(text);
    if (!match.hasMatch())
        throw ProgramFault(QStringLiteral("Текстът \"%1\" не е число.").arg(text));
    return match.captured(1).toDouble();
}

qint16 toInt16(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode goes half to even
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    // For example 32767.4 rounds to 32767 and passes, while 32767.5 rounds to 32768 and raises a
    // fault.
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        throw ProgramFault(QStringLiteral("Препълване: %1 не се побира в 16 бита.").arg(value));
    return static_cast<qint16>(rounded);
}

qint16 checkedInt16(qint64 value)
{
    // Accepts -32768 through 32767. Callers widen a sum or product to qint64 first, so the check
    // sees the true value before it is narrowed.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw ProgramFault(QStringLiteral("Препълване: %1 не се побира в 16 бита.").arg(value));
    return static_cast<qint16>(value);
}

} // namespace Numbers
