// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/controls.h"
#include "ui/accessibility/choosablerows.h"
#include "ui/accessibility/listspeech.h"

#include <QListWidget>

#include <optional>

// A list widget that shows a ListBox row by row and its current index.
//
// Qt moves the current row on its own (a removed current row, focus with no
// current row); the state owns the current index, so such moves are undone
// at once. Only mouse presses, taps and keys are the learner's selections:
// they set the state's current index, which runs the list's selection
// handler. A finger's drag scrolls the rows.
//
// What a screen reader hears of the rows, and when, is decided by the
// list's `ListSpeech`; a change of focus repaints only what shows it
// (`repaintingWhatFocusChanges`).
class BoundList : public QListWidget, public ChoosableRows, private StringListObserver
{
    Q_OBJECT

public:
    BoundList(ListBox &list, int logicalDpi, QWidget *parent);
    ~BoundList() override;

    // How a screen reader reads the rows.
    ListSpeech &speech() { return m_speech; }

    // Chooses the row as the learner's click on it does.
    void chooseRow(int row) override;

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
    void showCurrent();
    void insertRow(int row);

    ListBox &m_list;
    bool m_learnerActing = false;
    // Where a finger came down on the rows, until it is lifted.
    std::optional<QPointF> m_fingerDown;
    ListSpeech m_speech;
};
