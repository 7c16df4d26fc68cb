// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/colour.h"

#include <QColor>

// The program's colours as Qt's, and back.
namespace QtColour {

inline QColor from(Colour colour)
{
    const Colours::Components c = Colours::split(colour);
    return QColor(c.red, c.green, c.blue);
}

inline Colour to(const QColor &colour)
{
    return Colours::compose(colour.red(), colour.green(), colour.blue());
}

} // namespace QtColour
