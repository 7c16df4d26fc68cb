// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/samelook.h"

#include <QApplication>
#include <QFont>
#include <QStyle>

namespace SameLook {

void useFusion()
{
    const QString style = QApplication::style()->name();
    // Only Qt's two Windows styles are replaced. Any other style stays, so a second call, after
    // Fusion is set, returns here.
    if (style != QLatin1String("windows") && style != QLatin1String("windowsvista"))
        return;
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The palette is taken from the new style, so it must follow setStyle.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void useTheDesktopsFont()
{
    // Only the web build changes its default font; desktops keep their own.
    if (QGuiApplication::platformName() != QLatin1String("wasm"))
        return;
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    layOutInTheFontsOwnWidths(font);
    QApplication::setFont(font);
}

void layOutInTheFontsOwnWidths(QFont &font)
{
    // Other platforms keep the font's hinting as it is.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows"))
        font.setHintingPreference(QFont::PreferNoHinting);
    else if (platform == QLatin1String("wasm"))
        font.setHintingPreference(QFont::PreferVerticalHinting);
}

} // namespace SameLook
