// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/widgetrows.h"

#include "base/fault.h"
#include "ui/binding/widgetkind.h"

QWidget *namedAfterRow(QWidget *widget, const LayoutRow &row)
{
    // The kind is checked before anything is set, so a mismatched widget throws with its name and
    // tool tip untouched.
    if (!widgetKind(row.kind).isShownBy(widget))
        throw ProgramFault(QStringLiteral("Контролата %1 не е от вида, който подредбата ѝ дава.").arg(row.name));
    widget->setObjectName(row.name);
    widget->setToolTip(row.toolTip);
    widget->setAccessibleDescription(row.toolTip);
    // An empty accessible name in the row leaves the widget's own accessible name as it was.
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName);
    return widget;
}

void orderTabs(QWidget *client, const Layout &layout)
{
    // Each widget is chained after the one before it; the first only starts the chain, so a tab
    // order of a single name changes nothing.
    QWidget *previous = nullptr;
    for (const QString &name : layout.tabOrder()) {
        // Only direct children of the client are searched, so a widget nested deeper counts as
        // missing and throws.
        auto *widget = client->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        if (!widget)
            throw ProgramFault(QStringLiteral("Прозорецът няма контрола %1.").arg(name));
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
