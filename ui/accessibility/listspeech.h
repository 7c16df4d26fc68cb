// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class ListBox;
class QListWidget;
class QListWidgetItem;

// What a screen reader hears of the rows of a list that shows a ListBox,
// and when: the one place that decides both.
//
// When: it hears of rows only while the list has the focus: of the row the
// learner moves to, and of the current row when the focus comes by Tab.
// Rows that change while the learner is elsewhere (a pair recorded, an
// answer withdrawn) do not draw the screen reader into the list, nor do
// the rows that Qt makes current on its own before the list undoes it
// (Qt's own list would announce the neighbour of a removed row).
//
// What: a row is read as it is shown, unless spoken rows are set, which
// read it otherwise (the answers as sentences, and their verdicts once the
// test is marked).
class ListSpeech
{
public:
    ListSpeech(QListWidget &list, const ListBox &state);

    // How a screen reader reads each row, where it differs from the text
    // shown: `text` in place of the row's text, `description` after it.
    // Either may be empty; both are asked for a row when it is read.
    using RowText = std::function<QString(int row)>;
    void setSpokenRows(RowText text, RowText description);

    // A row for the list, showing `text`, read as set above.
    QListWidgetItem *newRow(const QString &text) const;

    // Whether Qt may tell the screen reader that the row became current or
    // selected; `learnerActing` while the learner's mouse or keys move it.
    bool announces(int row, bool learnerActing) const;

    // The focus came to the list: Qt names the list, and this its current
    // row after it, unless a click came with the focus and names the row it
    // chooses.
    void focusArrived(Qt::FocusReason reason);

private:
    class SpokenRow;

    std::optional<QString> spoken(int role, int row) const;
    void speakCurrentRow();

    QListWidget &m_list;
    const ListBox &m_state;
    RowText m_text;
    RowText m_description;
};
