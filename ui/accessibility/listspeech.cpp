// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/listspeech.h"

#include <QAccessible>
#include <QListWidget>

void ListSpeech::setSpokenRows(RowText text, RowText description)
{
    m_text = std::move(text);
    m_description = std::move(description);
}

std::optional<QString> ListSpeech::spoken(int role, int row) const
{
    const RowText &source = role == Qt::AccessibleTextRole ? m_text : m_description;
    if (!source || row < 0)
        return std::nullopt;
    return source(row);
}

bool ListSpeech::speaksOf(const QListWidget &list, int row, int currentRow, bool learnerActing)
{
    return list.hasFocus() && (learnerActing || row == currentRow);
}

void ListSpeech::speakCurrentRow(QListWidget &list, int currentRow)
{
    if (!list.hasFocus() || currentRow < 0)
        return;
    QAccessibleEvent event(&list, QAccessible::Focus);
    event.setChild(currentRow);
    QAccessible::updateAccessibility(&event);
}
