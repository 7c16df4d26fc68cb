// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QListWidget;

// What a screen reader is told of a list's rows.
//
// It hears of rows only while the list has the focus: of the row the
// learner moves to, and of the current row when Tab brings the focus. Rows
// that change while the learner is elsewhere (a pair recorded, an answer
// withdrawn) do not draw the screen reader into the list. A row can be read
// otherwise than it is shown.
class ListSpeech
{
public:
    // How a screen reader reads each row, where it differs from the text
    // shown: `text` in place of the row's text, `description` after it.
    // Either may be empty; both are asked for a row when it is read.
    using RowText = std::function<QString(int row)>;
    void setSpokenRows(RowText text, RowText description);
    // The row's text or description (Qt::AccessibleTextRole or
    // Qt::AccessibleDescriptionRole) as set above; nothing where none is set.
    std::optional<QString> spoken(int role, int row) const;

    // Whether the screen reader is to hear that the row became current or
    // selected: in a list with the focus, a row the learner chose, or the
    // state's current row.
    static bool speaksOf(const QListWidget &list, int row, int currentRow, bool learnerActing);
    // Names the current row to the screen reader, as Tab brings the focus.
    static void speakCurrentRow(QListWidget &list, int currentRow);

private:
    RowText m_text;
    RowText m_description;
};
