// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/controls.h"

#include <QListWidget>

#include <functional>
#include <optional>

// A list widget that shows a ListBox row by row and its current index.
//
// Qt moves the current row on its own (a removed current row, focus with no
// current row); the state owns the current index, so such moves are undone
// at once. Only mouse presses and keys are the learner's selections: they
// set the state's current index, which runs the list's selection handler.
//
// A screen reader hears of rows only while the list has the focus: of the
// row the learner moves to, and of the current row when Tab brings the
// focus. Rows that change while the learner is elsewhere (a pair recorded,
// an answer withdrawn) do not draw the screen reader into the list.
class BoundList : public QListWidget, private StringListObserver
{
    Q_OBJECT

public:
    BoundList(ListBox &list, int logicalDpi, QWidget *parent);
    ~BoundList() override;

    // How a screen reader reads each row, where it differs from the text
    // shown: `text` in place of the row's text, `description` after it.
    // Either may be empty; both are asked for a row when it is read.
    using RowText = std::function<QString(int row)>;
    void setSpokenRows(RowText text, RowText description);
    // The row's text or description (Qt::AccessibleTextRole or
    // Qt::AccessibleDescriptionRole) as set above; nothing where none is set.
    std::optional<QString> spoken(int role, int row) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void itemInserted(int row) override;
    void itemRemoved(int row) override;
    void itemReplaced(int row) override;
    void cleared() override;
    void currentIndexChanged(int row) override;

    template<typename BaseHandler> void asLearner(BaseHandler &&handler);
    template<typename BaseHandler> void repaintingWhatFocusChanges(BaseHandler &&handler);
    void showCurrent();
    void insertRow(int row);
    bool speaksOf(int row) const;
    void speakCurrentRow();

    ListBox &m_list;
    bool m_learnerActing = false;
    RowText m_spokenText;
    RowText m_spokenDescription;
};
