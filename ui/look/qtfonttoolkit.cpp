// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/qtfonttoolkit.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

FontToolkit qtFontToolkit()
{
    return FontToolkit{[] { return QFontDatabase::families(); },
                       [](const QString &family, double points) {
                           QFont font(family);
                           font.setPointSizeF(points);
                           // QFontInfo reports the font that is actually matched, so a size the
                           // family cannot give comes back as the size it would draw instead.
                           return QFontInfo(font).pointSizeF();
                       }};
}
