// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/binding/twips.h"

#include <QtMath>

namespace Twips {

int toPixels(double twips, int logicalDpi)
{
    // Rounds to the nearest pixel: 720 twips, half an inch, at 96 DPI gives 720 × 96 / 1440 = 48.
    return qRound(twips * logicalDpi / 1440.0);
}

QRect toPixels(const Rect &rect, int logicalDpi)
{
    // Each of the four values rounds on its own, so the right edge is not derived from rounded
    // left and width.
    return {toPixels(rect.left, logicalDpi), toPixels(rect.top, logicalDpi),
            toPixels(rect.width, logicalDpi), toPixels(rect.height, logicalDpi)};
}

} // namespace Twips
