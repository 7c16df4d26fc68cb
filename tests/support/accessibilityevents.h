// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>

// Turns Qt's accessibility on, as a screen reader's arrival does, and
// records the events that widgets send it, in order, while it lives. Only
// one may live at a time.
class AccessibilityEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        int child;
    };

    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    const QList<Event> &all() const { return m_events; }
    void clear() { m_events.clear(); }

    // The children (-1 for the object itself) named by the events of the
    // type about the object, in order.
    QList<int> children(QAccessible::Event type, const QObject *object) const;
    // The events about rows (children) of the object, of any type in `types`.
    QList<Event> aboutRows(const QObject *object, const QList<QAccessible::Event> &types) const;

private:
    static void record(QAccessibleEvent *event);

    QList<Event> m_events;
};
