// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/binding/boundlist.h"

#include "ui/binding/binding.h"
#include "ui/host/fatalerror.h"
#include "ui/painting/focusrepaint.h"
#include "ui/painting/scrollbar.h"
#include "ui/painting/textitemdelegate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScroller>
#include <QSignalBlocker>

BoundList::BoundList(ListBox &list, int logicalDpi, QWidget *parent)
    : QListWidget(parent), m_list(list), m_speech(*this, list)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TextItemDelegate(this));
    ScrollBar::install(this);
    // On a touch screen a finger dragging the rows scrolls them, as on a
    // phone; a tap chooses (mouseReleaseEvent). A mouse is not affected.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    for (int row = 0; row < m_list.count(); ++row)
        insertRow(row);
    showCurrent();
    // Bound before it is observed: a list that another widget shows fails
    // in bindControl, and one observed elsewhere fails after it, where this
    // widget's end unbinds the control again.
    Binding::bindControl(this, m_list, logicalDpi);
    m_list.setObserver(this);
    // Qt makes the first row current when the focus comes other than by a
    // click to a list without one (QAbstractItemView::focusInEvent). Undone
    // inside Qt's signal: deferred, it would come only after the input that
    // the window system delivers with the focus change, so that Tab, then
    // Down, would skip the first row, and Tab, then Space, choose it.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!m_learnerActing)
            showCurrent();
    });
}

BoundList::~BoundList()
{
    m_list.setObserver(nullptr);
}

// Qt moves the current row inside its mouse and key handlers, before the
// state hears of it. While they run, the move is the learner's: the
// correction leaves it, and the screen reader hears of the row.
template<typename BaseHandler> void BoundList::asLearner(BaseHandler &&handler)
{
    m_learnerActing = true;
    handler();
    m_learnerActing = false;
    const int row = currentRow();
    if (row >= 0 && row != m_list.currentIndex())
        FatalError::guard([&] { m_list.setCurrentIndex(row); });
    showCurrent();
}

namespace {

// Qt makes mouse events of a finger's touches; the touch scroller holds
// some back and sends them later as from the mouse, but still marked as
// made by Qt.
bool byFinger(const QMouseEvent *event)
{
    return event->deviceType() == QInputDevice::DeviceType::TouchScreen
           || event->source() == Qt::MouseEventSynthesizedByQt;
}

} // namespace

void BoundList::chooseRow(int row)
{
    activateWindow();
    setFocus(Qt::MouseFocusReason);
    asLearner([&] { setCurrentRow(row); });
}

// A finger's press chooses nothing until the finger is lifted: lifted where
// it came down, it was a tap, which chooses the row under it as a click
// does; lifted elsewhere, it dragged the rows (the scroller's work), which
// chooses nothing.
void BoundList::mousePressEvent(QMouseEvent *event)
{
    if (byFinger(event)) {
        m_fingerDown = event->position();
        return;
    }
    asLearner([&] { QListWidget::mousePressEvent(event); });
}

void BoundList::mouseMoveEvent(QMouseEvent *event)
{
    if (byFinger(event))
        return;
    asLearner([&] { QListWidget::mouseMoveEvent(event); });
}

void BoundList::mouseReleaseEvent(QMouseEvent *event)
{
    if (!byFinger(event)) {
        asLearner([&] { QListWidget::mouseReleaseEvent(event); });
        return;
    }
    const bool tapped = m_fingerDown
                        && (event->position() - *m_fingerDown).manhattanLength() < QApplication::startDragDistance();
    m_fingerDown.reset();
    if (!tapped)
        return;
    QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(), event->globalPosition(),
                      Qt::LeftButton, Qt::LeftButton, event->modifiers(), event->pointingDevice());
    asLearner([&] {
        QListWidget::mousePressEvent(&press);
        QListWidget::mouseReleaseEvent(event);
    });
}

void BoundList::keyPressEvent(QKeyEvent *event)
{
    asLearner([&] { QListWidget::keyPressEvent(event); });
}

void BoundList::focusInEvent(QFocusEvent *event)
{
    repaintingWhatFocusChanges(*this, [&] { QListWidget::focusInEvent(event); });
    m_speech.focusArrived(event->reason());
}

void BoundList::focusOutEvent(QFocusEvent *event)
{
    repaintingWhatFocusChanges(*this, [&] { QListWidget::focusOutEvent(event); });
}

// QListView tells the screen reader of every new current or selected row;
// QAbstractItemView does the rest without telling it. The speech decides.
void BoundList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (m_speech.announces(current.row(), m_learnerActing))
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void BoundList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    const QModelIndexList rows = selected.indexes();
    if (m_speech.announces(rows.isEmpty() ? -1 : rows.first().row(), m_learnerActing))
        QListWidget::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}

void BoundList::showCurrent()
{
    // The correction that Qt's signals run from here finds the row shown.
    const int row = m_list.currentIndex();
    if (row == currentRow() && (row < 0 || item(row)->isSelected()))
        return;
    if (row < 0) {
        setCurrentRow(-1);
        clearSelection();
    } else {
        setCurrentRow(row);
        scrollToItem(item(row));
    }
}

void BoundList::insertRow(int row)
{
    insertItem(row, m_speech.newRow(m_list.item(row)));
}

void BoundList::itemInserted(int row)
{
    insertRow(row);
    showCurrent();
}

void BoundList::itemRemoved(int row)
{
    {
        // Removing the current row, Qt makes a neighbour current and selected
        // (QAbstractItemView::rowsAboutToBeRemoved) while the widget still has
        // the row that the state has dropped. Undone there, the screen reader
        // would hear of the neighbour by its old number, and a row's spoken
        // text is the state's row of that number: showCurrent undoes the move
        // once the rows agree.
        const QSignalBlocker blocker(this);
        delete takeItem(row);
    }
    showCurrent();
}

void BoundList::itemReplaced(int row)
{
    item(row)->setText(m_list.item(row));
}

void BoundList::cleared()
{
    clear();
    showCurrent();
}

void BoundList::currentIndexChanged(int)
{
    showCurrent();
}
