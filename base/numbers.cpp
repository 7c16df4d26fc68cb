// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/numbers.h"

#include "base/fault.h"

#include <QStringView>
#include <cmath>
#include <limits>

namespace Numbers {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The blanks that may surround a whole number: ASCII white space.
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The length of the number that starts at `from`: a sign, digits and an
// optional fraction, or a fraction alone (".5"); 0 where none starts.
qsizetype numberLength(QStringView text, qsizetype from)
{
    qsizetype at = from;
    auto digits = [&] {
        const qsizetype start = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - start;
    };
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    const qsizetype whole = digits();
    if (at < text.size() && text[at] == u'.') {
        ++at;
        if (digits() == 0 && whole == 0)
            return 0;
    } else if (whole == 0) {
        return 0;
    }
    return at - from;
}

} // namespace

double numericValue(const QString &text)
{
    qsizetype from = 0;
    while (from < text.size() && text[from] == u' ')
        ++from;
    const qsizetype length = numberLength(text, from);
    return length > 0 ? QStringView(text).sliced(from, length).toDouble() : 0.0;
}

double strictNumber(const QString &text)
{
    qsizetype from = 0;
    while (from < text.size() && isBlank(text[from]))
        ++from;
    const qsizetype length = numberLength(text, from);
    qsizetype end = from + length;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    if (length == 0 || end != text.size())
        throw ProgramFault(QStringLiteral("Текстът \"%1\" не е число.").arg(text));
    return QStringView(text).sliced(from, length).toDouble();
}

qint16 toInt16(double value)
{
    const double rounded = std::nearbyint(value); // the default rounding mode goes half to even
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        throw ProgramFault(QStringLiteral("Препълване: %1 не се побира в 16 бита.").arg(value));
    return static_cast<qint16>(rounded);
}

qint16 checkedInt16(qint64 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw ProgramFault(QStringLiteral("Препълване: %1 не се побира в 16 бита.").arg(value));
    return static_cast<qint16>(value);
}

} // namespace Numbers
