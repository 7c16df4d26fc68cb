// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#ifndef Q_OS_WASM
#include <QCollator>
#endif

// Orders texts as the learner's language does. On Linux and Windows this
// is Qt's QCollator (ICU on Linux, the system's collation on Windows). On
// the web Qt collates by code point only, so there the browser's own
// collation for the language (Intl.Collator) orders, with the same
// strength as Qt gives ICU. The C locale orders by code point everywhere,
// as Qt does.
class Collation
{
public:
    explicit Collation(const QLocale &locale = QLocale());

    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    // Negative, zero or positive as a sorts before, with or after b.
    int compare(const QString &a, const QString &b) const;

private:
#ifdef Q_OS_WASM
    QLocale m_locale;
    Qt::CaseSensitivity m_sensitivity = Qt::CaseSensitive;
#else
    QCollator m_collator;
#endif
};
