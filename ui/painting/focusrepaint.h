// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

// Runs the list's focus handler (`handler`, Qt's focusInEvent or
// focusOutEvent) repainting only what the focus changes. Qt repaints the
// whole list when it gains or loses the focus: every row, both scroll bars
// and the window behind the frame, twice for each click that takes the
// focus from one list to another. Only the frame and the current row show
// the focus (QListView marks no other row with it).
template<typename Handler> void repaintingWhatFocusChanges(QListWidget &list, Handler &&handler)
{
    QWidget *rows = list.viewport();
    const int before = list.currentRow();
    const bool listUpdates = !list.testAttribute(Qt::WA_UpdatesDisabled);
    const bool rowUpdates = !rows->testAttribute(Qt::WA_UpdatesDisabled);
    list.setAttribute(Qt::WA_UpdatesDisabled);
    rows->setAttribute(Qt::WA_UpdatesDisabled);
    handler();
    rows->setAttribute(Qt::WA_UpdatesDisabled, !rowUpdates);
    list.setAttribute(Qt::WA_UpdatesDisabled, !listUpdates);
    list.update(QRegion(list.rect()).subtracted(list.contentsRect()));
    for (const int row : {before, list.currentRow()})
        if (row >= 0)
            rows->update(list.visualItemRect(list.item(row)));
}
