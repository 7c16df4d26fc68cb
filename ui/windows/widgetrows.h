// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/layout.h"

#include <QWidget>

// Gives the widget what its row of the layout holds beside the state it
// shows: its name, after which tests and tools find it; its tool tip, which
// is also its accessible description (lists would not fall back to it); its
// accessible name. A widget of another kind than its row says is a fault.
QWidget *namedAfterRow(QWidget *widget, const LayoutRow &row);

template<typename W> W *namedAfterRow(W *widget, const LayoutRow &row)
{
    namedAfterRow(static_cast<QWidget *>(widget), row);
    return widget;
}

// Tab goes through the client's widgets in the layout's tab order.
void orderTabs(QWidget *client, const Layout &layout);
