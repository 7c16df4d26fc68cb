// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/stringlist.h"

#include "base/fault.h"

#include <algorithm>
#include <limits>

// An unsorted list: it holds no collation, so insertionRow puts each added item at the end.
StringList::StringList(const QStringList &items) : m_items(items) {}

StringList::StringList(Collation collation) : m_collation(std::move(collation))
{
    // Case-insensitivity is set on the collation this list holds, so insertionRow's compare treats
    // texts that differ only in case as equal.
    m_collation->setCaseSensitivity(Qt::CaseInsensitive);
}

QString StringList::item(int index) const
{
    // Any row outside 0..count-1, negative ones included, yields the empty text instead of a
    // ProgramFault.
    return index >= 0 && index < m_items.size() ? m_items.at(index) : QString();
}

int StringList::insertionRow(const QString &text) const
{
    // An unsorted list appends, so the new row is the current count.
    if (!m_collation)
        return int(m_items.size());
    // After the items that collate equal, so equal texts keep their order of adding.
    const auto place = std::upper_bound(m_items.cbegin(), m_items.cend(), text,
                                        [this](const QString &a, const QString &b) {
                                            // A negative compare means a sorts before b. With
                                            // items "a", "B", "c", a text "b" that the collation
                                            // ranks equal to "B" goes after it, at row 2.
                                            return m_collation->compare(a, b) < 0;
                                        });
    return int(place - m_items.cbegin());
}

int StringList::append(const QString &text)
{
    // The limit of 32767 items keeps count() within qint16. The throw comes before any change, so
    // a full list is left as it was.
    if (m_items.size() >= std::numeric_limits<qint16>::max())
        throw ProgramFault(QStringLiteral("Списъкът не може да побере повече от %1 елемента.")
                               .arg(std::numeric_limits<qint16>::max()));
    const int row = insertionRow(text);
    m_items.insert(row, text);
    // If the item goes in at or above the current row, the current item moves down by one. For
    // example, current 2 and an insert at row 2 make current 3, still on the same item. A current
    // of -1 never changes here.
    if (m_current >= row)
        ++m_current;
    // The observer hears of the insert only after the items and the current index are updated. The
    // selection handler does not run.
    if (m_observer)
        m_observer->itemInserted(row);
    return row;
}

void StringList::removeAt(int index)
{
    // The row is checked before any change, so a bad row leaves the list untouched.
    checkRow(index, "премахване");
    m_items.removeAt(index);
    // Removing the current item clears the selection. The observer hears only itemRemoved, and the
    // selection handler does not run.
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
    if (m_observer)
        m_observer->itemRemoved(index);
}

void StringList::clear()
{
    m_items.clear();
    m_current = -1;
    if (m_observer)
        m_observer->cleared();
}

void StringList::replace(int index, const QString &text)
{
    checkRow(index, "замяна");
    // The text stays at its row, even in a sorted list, and the current index is unchanged.
    m_items[index] = text;
    if (m_observer)
        m_observer->itemReplaced(index);
}

void StringList::setCurrentIndex(int index)
{
    // -1 is the only out-of-range value accepted, and it means no selection.
    if (index != -1)
        checkRow(index, "избор");
    // Setting the same index again, -1 included, tells neither the observer nor the handler.
    if (index == m_current)
        return;
    m_current = index;
    // The observer is told of the change before the selection handler runs.
    if (m_observer)
        m_observer->currentIndexChanged(index);
    if (m_selectionHandler)
        m_selectionHandler();
}

void StringList::setObserver(StringListObserver *observer)
{
    // Only setting a non-null observer while one is already set throws, even if it is the same
    // one. nullptr is always accepted.
    if (observer && m_observer)
        throw ProgramFault(QStringLiteral("Списъкът вече се показва от друг изглед."));
    m_observer = observer;
}

void StringList::checkRow(int index, const char *operation) const
{
    // The message names the operation and the current count of rows.
    if (index < 0 || index >= m_items.size())
        throw ProgramFault(QStringLiteral("Неправилен номер на ред %1 при %2 (редовете са %3).")
                               .arg(index)
                               .arg(QString::fromUtf8(operation))
                               .arg(m_items.size()));
}
