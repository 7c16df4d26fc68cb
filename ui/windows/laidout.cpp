// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/laidout.h"

#include "base/fault.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Returns true when qobject_cast finds the widget to be of that class or a subclass. Label and
// Picture both accept a QLabel. A null widget casts to null and yields false.
bool isOfKind(const QWidget *widget, LayoutRow::Kind kind)
{
    using Kind = LayoutRow::Kind;
    switch (kind) {
    case Kind::Label:
    case Kind::Picture:
        return qobject_cast<const QLabel *>(widget);
    case Kind::Button:
        return qobject_cast<const QPushButton *>(widget);
    case Kind::List:
        return qobject_cast<const QListWidget *>(widget);
    case Kind::TextBox:
        return qobject_cast<const QPlainTextEdit *>(widget);
    case Kind::Line:
        return qobject_cast<const QLineEdit *>(widget);
    case Kind::Slider:
        return qobject_cast<const QAbstractSlider *>(widget);
    case Kind::Option:
        return qobject_cast<const QRadioButton *>(widget);
    }
    // Reached only for a value outside the listed kinds.
    return false;
}

} // namespace

QWidget *laidOut(QWidget *widget, const LayoutRow &row)
{
    // The check comes first, so a mismatched widget gets none of the row's properties before
    // ProgramFault is thrown.
    if (!isOfKind(widget, row.kind))
        throw ProgramFault(QStringLiteral("Контролата %1 не е от вида, който подредбата ѝ дава.").arg(row.name));
    widget->setObjectName(row.name);
    widget->setToolTip(row.toolTip);
    widget->setAccessibleDescription(row.toolTip);
    // A row with no accessible name leaves the widget's current one as it is.
    if (!row.accessibleName.isEmpty())
        widget->setAccessibleName(row.accessibleName);
    return widget;
}

// Looks each name up among the client's direct children only, so a nested widget is not found and
// throws. Consecutive pairs are chained: names A, B, C give A→B, then B→C.
void orderTabs(QWidget *client, const Layout &layout)
{
    QWidget *previous = nullptr;
    for (const QString &name : layout.tabOrder()) {
        auto *widget = client->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        if (!widget)
            throw ProgramFault(QStringLiteral("Прозорецът няма контрола %1.").arg(name));
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
