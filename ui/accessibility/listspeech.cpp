// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/listspeech.h"

#include "base/controls.h"

#include <QAccessible>
#include <QListWidget>

// A row whose accessible text and description come from its list's speech.
class ListSpeech::SpokenRow : public QListWidgetItem
{
public:
    SpokenRow(const QString &text, const ListSpeech &speech) : QListWidgetItem(text), m_speech(speech) {}

    QVariant data(int role) const override
    {
        if (role == Qt::AccessibleTextRole || role == Qt::AccessibleDescriptionRole)
            if (const std::optional<QString> spoken = m_speech.spoken(role, listWidget()->row(this)))
                return *spoken;
        return QListWidgetItem::data(role);
    }

private:
    const ListSpeech &m_speech;
};

ListSpeech::ListSpeech(QListWidget &list, const ListBox &state) : m_list(list), m_state(state) {}

void ListSpeech::setSpokenRows(RowText text, RowText description)
{
    m_text = std::move(text);
    m_description = std::move(description);
}

QListWidgetItem *ListSpeech::newRow(const QString &text) const
{
    return new SpokenRow(text, *this);
}

std::optional<QString> ListSpeech::spoken(int role, int row) const
{
    const RowText &source = role == Qt::AccessibleTextRole ? m_text : m_description;
    if (!source || row < 0)
        return std::nullopt;
    return source(row);
}

bool ListSpeech::announces(int row, bool learnerActing) const
{
    return m_list.hasFocus() && (learnerActing || row == m_state.currentIndex());
}

// Qt tells the screen reader of the list itself only after the focus
// handler returns, and of no row: the current row follows, queued.
void ListSpeech::focusArrived(Qt::FocusReason reason)
{
    if (reason != Qt::MouseFocusReason)
        QMetaObject::invokeMethod(&m_list, [this] { speakCurrentRow(); }, Qt::QueuedConnection);
}

void ListSpeech::speakCurrentRow()
{
    const int row = m_state.currentIndex();
    if (!m_list.hasFocus() || row < 0)
        return;
    QAccessibleEvent event(&m_list, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}
