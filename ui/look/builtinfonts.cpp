// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/builtinfonts.h"

#include <QDir>
#include <QFontDatabase>

namespace BuiltInFonts {

void install()
{
    const QDir folder(QStringLiteral(":/vomar-fonts"));
    // Each file of the folder is added. Where the build has no such folder the list is empty and
    // nothing is added.
    for (const QString &file : folder.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

} // namespace BuiltInFonts
