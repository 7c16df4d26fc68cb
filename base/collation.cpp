// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/collation.h"

#include <QCollator>

struct Collation::Collator
{
    QCollator qt;
};

Collation::Collation(const QLocale &locale) : m_collator(std::make_unique<Collator>(Collator{QCollator(locale)})) {}

Collation::Collation(const Collation &other) : m_collator(std::make_unique<Collator>(*other.m_collator)) {}

Collation &Collation::operator=(const Collation &other)
{
    *m_collator = *other.m_collator;
    return *this;
}

Collation::~Collation() = default;

void Collation::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    m_collator->qt.setCaseSensitivity(sensitivity);
}

int Collation::compare(const QString &a, const QString &b) const
{
    return m_collator->qt.compare(a, b);
}
