// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/collation.h"

#include <emscripten.h>

// Compares two UTF-16 texts with the browser's collator for the language,
// made once per language and strength. Secondary strength ("accent")
// ignores case only, as Qt asks of ICU for a case-insensitive collation.
EM_JS(int, vomar_collate,
      (const char16_t *a, int aBytes, const char16_t *b, int bBytes, const char *language, int ignoreCase), {
          const name = UTF8ToString(language);
          const key = name + (ignoreCase ? '/accent' : '/variant');
          const collators = Module.vomarCollators || (Module.vomarCollators = new Map());
          let collator = collators.get(key);
          if (!collator) {
              collator = new Intl.Collator(name, {
                  sensitivity: ignoreCase ? 'accent' : 'variant',
                  ignorePunctuation: false,
                  numeric: false,
                  usage: 'sort',
              });
              collators.set(key, collator);
          }
          return collator.compare(UTF16ToString(a, aBytes), UTF16ToString(b, bBytes));
      });

Collation::Collation(const QLocale &locale) : m_locale(locale) {}

void Collation::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    m_sensitivity = sensitivity;
}

int Collation::compare(const QString &a, const QString &b) const
{
    // Qt's own rule for the C locale, and for empty texts whatever the locale.
    if (m_locale.language() == QLocale::C || a.isEmpty() || b.isEmpty())
        return a.compare(b, m_sensitivity);
    const QByteArray language = m_locale.bcp47Name().toUtf8();
    return vomar_collate(reinterpret_cast<const char16_t *>(a.utf16()), int(a.size() * 2),
                         reinterpret_cast<const char16_t *>(b.utf16()), int(b.size() * 2), language.constData(),
                         m_sensitivity == Qt::CaseInsensitive);
}
