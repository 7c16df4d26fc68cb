// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/drawnwith.h"

#include <QWidget>

DrawnWith::Change DrawnWith::follow(const QWidget *widget)
{
    const QStyle *style = widget->style();
    const qint64 palette = widget->palette().cacheKey();
    const qreal devicePixelRatio = widget->devicePixelRatioF();
    // A null m_style, never set or since deleted, makes sameShapes false, so the first call always
    // reports Shapes.
    const bool sameShapes = m_style && m_style == style && m_devicePixelRatio == devicePixelRatio
                            && m_font == widget->font();
    if (sameShapes && m_palette == palette)
        return Change::None;
    // The palette key is kept on every change; the style, font and ratio only when they differ.
    m_palette = palette;
    if (sameShapes)
        return Change::Colours;
    m_style = style;
    m_font = widget->font();
    m_devicePixelRatio = devicePixelRatio;
    return Change::Shapes;
}
