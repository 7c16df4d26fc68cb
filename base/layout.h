// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/colour.h"
#include "base/controls.h"

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// One control of a window as its layout gives it: a row of the window's
// layout table. The window's state takes the control's look from it, the
// view its name, tool tip, accessible name and place in the tab order.
struct LayoutRow
{
    enum class Kind { Label, Button, List, TextBox, Line, Picture, Slider, Option };

    Kind kind = Kind::Label;
    // The control's name; a member of a control array carries its index,
    // "Uprawl_2". Widgets are named after it, so tests and tools find them.
    QString name = {};
    Rect geometry = {};
    QString caption = {};
    std::optional<Colour> background = {};
    std::optional<Colour> foreground = {};
    std::optional<QString> fontName = {};
    std::optional<double> fontSize = {};
    bool visible = true;
    bool enabled = true;
    // A list that keeps its items in the user's alphabetical order.
    bool sorted = false;
    // Also the control's accessible description.
    QString toolTip = {};
    QString accessibleName = {};
    // The control's place in the window's tab order; none where Qt's own
    // order holds (the labels, and the option buttons after the first,
    // which the arrows reach).
    std::optional<int> tabIndex = {};
};

// A window's layout: its controls, one row each.
class Layout
{
public:
    Layout(std::initializer_list<LayoutRow> rows) : m_rows(rows) {}

    // The row of that name; a fault when the layout has none.
    const LayoutRow &row(const QString &name) const;
    // The row of the array's member, "Slowo" 2 for "Slowo_2".
    const LayoutRow &row(const char *array, int index) const;
    // The names of the controls in the tab order; a fault when two share a
    // place in it, which would leave one out.
    QStringList tabOrder() const;

private:
    std::vector<LayoutRow> m_rows;
};

// Gives the control the look its row sets: caption, colours, font,
// visibility and enabled state. Geometry is the control's own, given when
// it is made.
void applyLayout(Control &control, const LayoutRow &row);

// A control made from its row.
template<typename C = Control> C fromLayout(const LayoutRow &row)
{
    C control(row.geometry);
    applyLayout(control, row);
    return control;
}

// A control array made from its members' rows: for "Uprawl" and N = 4, from
// Uprawl_0 up to Uprawl_3, in order.
template<typename C, std::size_t N> std::array<C, N> arrayFromLayout(const Layout &layout, const char *array)
{
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return std::array<C, N>{fromLayout<C>(layout.row(array, int(index)))...};
    }(std::make_index_sequence<N>());
}

// A list made from its row, sorted by the collation where the row says so.
ListBox listFromLayout(const LayoutRow &row, const Collation &collation);
