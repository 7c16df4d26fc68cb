// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/layout.h"

#include "base/fault.h"

#include <algorithm>
#include <map>

// Linear search; when two rows share a name, the first one in the table wins.
const LayoutRow &Layout::row(const QString &name) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const LayoutRow &r) { return r.name == name; });
    if (found == m_rows.end())
        throw ProgramFault(QStringLiteral("Подредбата няма контрола %1.").arg(name));
    return *found;
}

// Builds the member's name from the array and index, "Option1" and 3 giving "Option1_3", then
// faults like row(name) when it is absent.
const LayoutRow &Layout::row(const char *array, int index) const
{
    return row(QString::fromLatin1(array) + u'_' + QString::number(index));
}

// The std::map keeps the names sorted by tab index, so gaps such as 0, 2, 5 are allowed. A
// repeated index faults, naming both rows.
QStringList Layout::tabOrder() const
{
    std::map<int, QString> byIndex;
    for (const LayoutRow &r : m_rows) {
        if (!r.tabIndex)
            continue;
        const auto [placed, isNew] = byIndex.emplace(*r.tabIndex, r.name);
        if (!isNew)
            throw ProgramFault(QStringLiteral("Подредбата дава на %1 и %2 едно и също място %3 в реда на Tab.")
                                   .arg(placed->second, r.name)
                                   .arg(*r.tabIndex));
    }
    QStringList names;
    for (const auto &[index, name] : byIndex)
        names << name;
    return names;
}

void applyLayout(Control &control, const LayoutRow &row)
{
    // The caption is always applied, so a row without one clears any text. Unset colours and fonts
    // leave the control's current values in place rather than resetting them.
    control.setText(row.caption);
    if (row.background)
        control.setBackground(*row.background);
    if (row.foreground)
        control.setForeground(*row.foreground);
    if (row.fontName)
        control.setFontName(*row.fontName);
    if (row.fontSize)
        control.setFontSize(*row.fontSize);
    control.setVisible(row.visible);
    control.setEnabled(row.enabled);
}

ListBox listFromLayout(const LayoutRow &row, const Collation &collation)
{
    // Only rows marked sorted get the collation; other lists are built with StringList's own
    // default.
    ListBox list = row.sorted ? ListBox(row.geometry, collation) : ListBox(row.geometry);
    applyLayout(list, row);
    return list;
}
