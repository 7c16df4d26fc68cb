// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/collation.h"

// Native builds hand the locale to QCollator, which orders by it. The declared default argument
// makes this the application's default locale.
Collation::Collation(const QLocale &locale) : m_collator(locale) {}

void Collation::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    m_collator.setCaseSensitivity(sensitivity);
}

// The collator's sign convention, with the case sensitivity last given to setCaseSensitivity.
int Collation::compare(const QString &a, const QString &b) const
{
    return m_collator.compare(a, b);
}
