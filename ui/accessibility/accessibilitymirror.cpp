// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/accessibilitymirror.h"

#include "ui/accessibility/choosablerows.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>

namespace {

AccessibilityMirror *theMirror = nullptr;

QJsonArray rectangle(const QRect &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// What the page needs of one object beside its role.
void describe(QAccessibleInterface &object, const QString &role, QJsonObject &node)
{
    const QAccessible::State state = object.state();
    if (state.disabled)
        node[QStringLiteral("disabled")] = true;
    if (role == QLatin1String("option"))
        node[QStringLiteral("selected")] = bool(state.selected);
    if (state.checkable)
        node[QStringLiteral("checked")] = bool(state.checked);
    // Orca reads a label's text alone on the desktop; on a page it would
    // read a note's description after it.
    if (const QString description = object.text(QAccessible::Description);
        !description.isEmpty() && role != QLatin1String("note"))
        node[QStringLiteral("description")] = description;
    if (QAccessibleValueInterface *value = object.valueInterface()) {
        node[QStringLiteral("value")] = value->currentValue().toDouble();
        node[QStringLiteral("minimum")] = value->minimumValue().toDouble();
        node[QStringLiteral("maximum")] = value->maximumValue().toDouble();
        if (const QString text = object.text(QAccessible::Value); !text.isEmpty())
            node[QStringLiteral("valueText")] = text;
    } else if (QAccessibleTextInterface *text = object.textInterface()) {
        node[QStringLiteral("text")] = text->text(0, text->characterCount());
        node[QStringLiteral("readOnly")] = bool(state.readOnly);
        node[QStringLiteral("multiLine")] = bool(state.multiLine);
    }
}

// Appends the object and what it holds, depth first; an object the page
// does not show itself passes its children to its parent. A list's rows
// scrolled out of sight are still its rows.
void appendTree(QAccessibleInterface &object, QAccessible::Id parent, QJsonArray &nodes)
{
    if (object.state().invisible && object.role() != QAccessible::ListItem)
        return;
    const QString role = AccessibilityMirror::pageRole(object);
    if (role == QLatin1String("-"))
        return;
    QAccessible::Id holder = parent;
    if (!role.isEmpty()) {
        holder = QAccessible::uniqueId(&object);
        QJsonObject node{{QStringLiteral("id"), double(holder)},
                         {QStringLiteral("role"), role},
                         {QStringLiteral("name"), object.text(QAccessible::Name)},
                         {QStringLiteral("rect"), rectangle(object.rect())}};
        if (parent)
            node[QStringLiteral("parent")] = double(parent);
        describe(object, role, node);
        nodes.append(node);
    }
    for (int i = 0; i < object.childCount(); ++i)
        if (QAccessibleInterface *child = object.child(i))
            appendTree(*child, holder, nodes);
}

// The windows the learner sees; menus and tool tips that pop up are left
// out.
bool mirrored(const QWidget *window)
{
    return window->isVisible() && !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip);
}

QAccessibleInterface *found(QAccessible::Id id)
{
    QAccessibleInterface *object = id ? QAccessible::accessibleInterface(id) : nullptr;
    return object && object->isValid() ? object : nullptr;
}

} // namespace

AccessibilityMirror::AccessibilityMirror(Publish publish) : m_publish(std::move(publish))
{
    Q_ASSERT(!theMirror);
    theMirror = this;
    m_next = QAccessible::installUpdateHandler(&AccessibilityMirror::heard);
    qApp->installEventFilter(this);
    // Until Qt tells of a move, the focus is where it is now.
    if (QWidget *widget = QApplication::focusWidget())
        if (QAccessibleInterface *object = QAccessible::queryAccessibleInterface(widget))
            m_focus = QAccessible::uniqueId(object->focusChild() ? object->focusChild() : object);
}

AccessibilityMirror::~AccessibilityMirror()
{
    QAccessible::installUpdateHandler(m_next);
    theMirror = nullptr;
}

QString AccessibilityMirror::pageRole(const QAccessibleInterface &object)
{
    switch (object.role()) {
    case QAccessible::Window:
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::AlertMessage:
        return QStringLiteral("alertdialog");
    case QAccessible::MenuBar:
        return QStringLiteral("menubar");
    case QAccessible::PopupMenu:
        return QStringLiteral("menu");
    case QAccessible::MenuItem:
        return QStringLiteral("menuitem");
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("checkbox");
    case QAccessible::RadioButton:
        return QStringLiteral("radio");
    case QAccessible::List:
        // Chromium gives a screen reader nothing of an empty listbox that
        // becomes the active descendant; it reads an empty list.
        return object.childCount() > 0 ? QStringLiteral("listbox") : QStringLiteral("list");
    case QAccessible::ListItem:
        return QStringLiteral("option");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::EditableText:
        return QStringLiteral("textbox");
    case QAccessible::StaticText:
        return QStringLiteral("note");
    case QAccessible::Graphic:
        return QStringLiteral("img");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    // Scrolling is the page's own; the pupil meets the rows.
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::ToolTip:
        return QStringLiteral("-");
    default:
        return {};
    }
}

QJsonObject AccessibilityMirror::tree() const
{
    QJsonArray nodes;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (mirrored(window))
            if (QAccessibleInterface *object = QAccessible::queryAccessibleInterface(window))
                appendTree(*object, 0, nodes);
    const QAccessibleInterface *focus = found(m_focus);
    return {{QStringLiteral("focus"), focus ? QJsonValue(double(m_focus)) : QJsonValue()},
            {QStringLiteral("nodes"), nodes}};
}

bool AccessibilityMirror::press(QAccessible::Id id)
{
    QAccessibleInterface *object = found(id);
    QAccessibleActionInterface *actions = object ? object->actionInterface() : nullptr;
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    const QString press = QAccessibleActionInterface::pressAction();
    if (!names.contains(press) && names.size() != 1)
        return false;
    actions->doAction(names.contains(press) ? press : names.first());
    return true;
}

bool AccessibilityMirror::choose(QAccessible::Id id)
{
    QAccessibleInterface *row = found(id);
    QAccessibleInterface *list = row ? row->parent() : nullptr;
    auto *rows = list ? dynamic_cast<ChoosableRows *>(list->object()) : nullptr;
    if (!rows)
        return false;
    rows->chooseRow(list->indexOfChild(row));
    return true;
}

bool AccessibilityMirror::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow())
        publishSoon();
    return false;
}

void AccessibilityMirror::heard(QAccessibleEvent *event)
{
    if (theMirror)
        theMirror->follow(event);
}

void AccessibilityMirror::follow(QAccessibleEvent *event)
{
    // Qt on the web gives a menu bar's entry the focus for a moment while
    // its shortcut triggers it. Orca on the desktop says nothing of it; on
    // a page, taken for the focus, it kept the screen reader from reading
    // the window the entry opened.
    if (event->type() == QAccessible::Focus)
        if (QAccessibleInterface *object = event->accessibleInterface();
            object && object->role() != QAccessible::MenuItem)
            m_focus = QAccessible::uniqueId(object);
    publishSoon();
    if (m_next)
        m_next(event);
}

// Qt tells of a change in many events, and of one learner's action in
// several: the page hears of them together.
void AccessibilityMirror::publishSoon()
{
    if (m_publishing)
        return;
    m_publishing = true;
    QMetaObject::invokeMethod(this, &AccessibilityMirror::publishIfChanged, Qt::QueuedConnection);
}

void AccessibilityMirror::publishIfChanged()
{
    m_publishing = false;
    QByteArray json = QJsonDocument(tree()).toJson(QJsonDocument::Compact);
    if (json == m_published)
        return;
    m_published = std::move(json);
    m_publish(m_published);
}
