// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/painting/look.h"

#include <QAbstractAnimation>
#include <QWidget>

#include <algorithm>

Look::Change Look::changeFor(const QWidget *widget)
{
    const QStyle *style = widget->style();
    const qint64 palette = widget->palette().cacheKey();
    const qreal devicePixelRatio = widget->devicePixelRatioF();
    // The style pointer starts null and is cleared when its style is deleted, so the first call
    // and the call after a deleted style both give Layout.
    const bool sameLayout = m_style && m_style == style && m_devicePixelRatio == devicePixelRatio
                            && m_font == widget->font();
    if (sameLayout && m_palette == palette)
        return Change::None;
    // The palette key is taken on either change, so Palette is reported once for each new palette.
    m_palette = palette;
    if (sameLayout)
        return Change::Palette;
    // The other three are stored only here, where one of them differs.
    m_style = style;
    m_font = widget->font();
    m_devicePixelRatio = devicePixelRatio;
    return Change::Layout;
}

// Qt's style animations are children of the object they animate.
bool styleAnimates(const QWidget *widget)
{
    const QObjectList &children = widget->children();
    // Only a running animation counts; one that is stopped or paused but is still a child does
    // not.
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        const auto *animation = qobject_cast<const QAbstractAnimation *>(child);
        return animation && animation->state() == QAbstractAnimation::Running;
    });
}
