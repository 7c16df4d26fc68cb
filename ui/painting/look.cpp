// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/look.h"

#include <QAbstractAnimation>
#include <QWidget>

#include <algorithm>

bool Look::changedFor(const QWidget *widget)
{
    const QStyle *style = widget->style();
    const qint64 palette = widget->palette().cacheKey();
    const qreal devicePixelRatio = widget->devicePixelRatioF();
    if (m_style && m_style == style && m_palette == palette && m_devicePixelRatio == devicePixelRatio
        && m_font == widget->font())
        return false;
    m_style = style;
    m_palette = palette;
    m_font = widget->font();
    m_devicePixelRatio = devicePixelRatio;
    return true;
}

// Qt's style animations are children of the object they animate.
bool styleAnimates(const QWidget *widget)
{
    const auto animations = widget->findChildren<QAbstractAnimation *>(Qt::FindDirectChildrenOnly);
    return std::any_of(animations.cbegin(), animations.cend(),
                       [](const QAbstractAnimation *animation) { return animation->state() == QAbstractAnimation::Running; });
}
