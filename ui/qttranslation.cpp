// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTranslation {

void installBulgarian()
{
    static const bool installed = [] {
        auto *translator = new QTranslator(QCoreApplication::instance());
        return translator->load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath))
               && QCoreApplication::installTranslator(translator);
    }();
    Q_UNUSED(installed);
}

} // namespace QtTranslation
