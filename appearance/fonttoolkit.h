// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the settings window needs to know of the fonts of the display.
struct FontToolkit
{
    // The names of the screen fonts, in the system's order.
    std::function<QStringList()> screenFonts;
    // The size in points that a font of this name takes when asked for
    // this size.
    std::function<double(const QString &family, double points)> realisedPointSize;
};
