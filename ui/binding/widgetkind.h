// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/layout.h"

#include <QPalette>

#include <optional>

class QWidget;

// What sets one kind of control apart on the screen: the widget class that
// shows it, the palette roles its colours take, where its text and picture
// go. One entry a kind of the layout tables: the binding and the reading of
// a layout row both ask here, so a new kind is one entry.
struct WidgetKind
{
    struct Roles
    {
        QPalette::ColorRole background;
        QPalette::ColorRole foreground;
    };

    // Every entry names these two; the members after them are left out
    // where the kind has none.
    LayoutRow::Kind kind;
    bool (*isShownBy)(const QWidget *widget);
    // The roles the style draws the widget's field or face in; none where
    // the widget's whole rectangle is filled with its own background role
    // (labels paint on Window, option buttons on Button).
    std::optional<Roles> fieldRoles = {};
    // Drawn in the program's scheme even where the control has no colours
    // of its own: labels, as a layout's labels are opaque.
    bool alwaysInScheme = false;
    void (*showText)(QWidget *widget, const QString &text) = nullptr; // none: shows no text
    void (*showPicture)(QWidget *widget, const Picture &picture) = nullptr; // none: shows no picture
};

// The entry of the kind; of the widget's kind. A widget of no kind the
// program knows is a ProgramFault.
const WidgetKind &widgetKind(LayoutRow::Kind kind);
const WidgetKind &widgetKindOf(const QWidget *widget);
