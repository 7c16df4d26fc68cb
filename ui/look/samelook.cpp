// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/samelook.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace SameLook {

void useFusion()
{
    const QString style = QApplication::style()->name();
    if (style != QLatin1String("windows") && style != QLatin1String("windowsvista"))
        return;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void useTheDesktopsFont()
{
    if (QGuiApplication::platformName() == QLatin1String("wasm"))
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

void layOutInTheFontsOwnWidths(QFont &font)
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        font.setHintingPreference(QFont::PreferNoHinting);
}

} // namespace SameLook
