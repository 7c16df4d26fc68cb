// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilityevents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// The single live recorder. The update handler is a plain function with no context, so it finds
// the recorder through this pointer.
AccessibilityEvents *recorder = nullptr;

void setActive(bool active)
{
    // Widgets tell of changes only while the platform's accessibility is
    // active, which a screen reader's arrival makes it; the offscreen
    // platform has no screen reader.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

} // namespace

AccessibilityEvents::AccessibilityEvents()
{
    // In debug builds, this catches a second recorder while one still lives.
    Q_ASSERT(!recorder);
    recorder = this;
    QAccessible::installUpdateHandler(&AccessibilityEvents::record);
    setActive(true);
}

AccessibilityEvents::~AccessibilityEvents()
{
    // Undoes the constructor in reverse order: deactivate, remove the handler, then clear the
    // pointer.
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    recorder = nullptr;
}

void AccessibilityEvents::record(QAccessibleEvent *event)
{
    // The object is kept as a QPointer, so if it is destroyed later it reads as null instead of
    // dangling.
    if (recorder)
        recorder->m_events.append({event->type(), event->object(), event->child()});
}

QList<int> AccessibilityEvents::children(QAccessible::Event type, const QObject *object) const
{
    QList<int> found;
    for (const Event &event : m_events)
        if (event.type == type && event.object == object)
            found << event.child;
    return found;
}

QList<AccessibilityEvents::Event> AccessibilityEvents::aboutRows(const QObject *object,
                                                                 const QList<QAccessible::Event> &types) const
{
    QList<Event> found;
    for (const Event &event : m_events)
        if (event.object == object && event.child >= 0 && types.contains(event.type))
            found << event;
    return found;
}
