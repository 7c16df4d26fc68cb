// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qttranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTranslation {

// Where a build carries Qt's translations itself (on Windows there is no
// system Qt to take them from), else the system Qt's folder.
static QString translationsFolder()
{
    const QString builtIn = QStringLiteral(":/qt-translations");
    return QDir(builtIn).exists() ? builtIn : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void installBulgarian()
{
    static const bool installed = [] {
        auto *translator = new QTranslator(QCoreApplication::instance());
        return translator->load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                translationsFolder())
               && QCoreApplication::installTranslator(translator);
    }();
    Q_UNUSED(installed);
}

} // namespace QtTranslation
