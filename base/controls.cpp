// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/controls.h"

#include "base/fault.h"

#include <algorithm>

namespace {

// Sets a property and tells the change handler, only when the value changes.
template<typename T> void assign(T &field, const T &value, const std::function<void()> &changed)
{
    // An equal value returns before the store, so setting a property to what it already holds
    // never tells the view.
    if (field == value)
        return;
    field = value;
    // A control or form with no bound view still takes the new value; only the notification is
    // skipped.
    if (changed)
        changed();
}

} // namespace

template<typename T> void Control::assign(T &field, const T &value)
{
    ::assign(field, value, m_changed);
}

// The whole rectangle is assigned, so a change to one edge gives one notification, and none when
// the new left equals the old. setWidth and setHeight work the same way.
void Control::setLeft(double left)
{
    Rect g = m_geometry;
    g.left = left;
    assign(m_geometry, g);
}

void Control::setWidth(double width)
{
    Rect g = m_geometry;
    g.width = width;
    assign(m_geometry, g);
}

void Control::setHeight(double height)
{
    Rect g = m_geometry;
    g.height = height;
    assign(m_geometry, g);
}

// Only a second non-empty handler faults. An empty one always unbinds, after which a new view may
// bind.
void Control::setChangeHandler(std::function<void()> handler)
{
    if (handler && m_changed)
        throw ProgramFault(QStringLiteral("Контролата вече се показва от друг изглед."));
    m_changed = std::move(handler);
}

void Form::setChangeHandler(std::function<void()> handler)
{
    if (handler && m_changed)
        throw ProgramFault(QStringLiteral("Прозорецът вече се показва от друг изглед."));
    m_changed = std::move(handler);
}

// The setters, a line each.
// clang-format off
void Control::setText(const QString &text) { assign(m_text, text); }
// Wrapping in optional makes the first set always count as a change from unset, even when it
// matches the toolkit's default.
void Control::setBackground(Colour colour) { assign(m_background, std::optional(colour)); }
void Control::setForeground(Colour colour) { assign(m_foreground, std::optional(colour)); }
void Control::setFontName(const QString &name) { assign(m_fontName, std::optional(name)); }
void Control::setFontSize(double points) { assign(m_fontSize, std::optional(points)); }
void Control::setVisible(bool visible) { assign(m_visible, visible); }
void Control::setEnabled(bool enabled) { assign(m_enabled, enabled); }
void Control::setPicture(const Picture &picture) { assign(m_picture, picture); }
// clang-format on

void Slider::setPosition(int position)
{
    // Positions outside 0..255 are clamped before comparing: 300 becomes 255, and nothing is told
    // when the slider already stands at 255.
    assign(m_position, std::clamp(position, minimum, maximum));
}

void OptionButton::setChecked(bool checked)
{
    assign(m_checked, checked);
}

template<typename T> void Form::assign(T &field, const T &value)
{
    ::assign(field, value, m_changed);
}

// clang-format off
void Form::setCaption(const QString &caption) { assign(m_caption, caption); }
void Form::setOuterWidth(double width) { assign(m_outerWidth, std::optional(width)); }
void Form::setOuterHeight(double height) { assign(m_outerHeight, std::optional(height)); }
void Form::setBackground(Colour colour) { assign(m_background, std::optional(colour)); }
void Form::hide() { assign(m_visible, false); }
// clang-format on

void Form::show()
{
    // A shown window is not reassigned, so its change handler stays silent; only the raise
    // handler, if any, runs.
    if (m_visible) {
        if (m_raise)
            m_raise();
        return;
    }
    assign(m_visible, true);
}
