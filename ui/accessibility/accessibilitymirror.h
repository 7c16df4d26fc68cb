// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QByteArray>
#include <QJsonObject>
#include <QObject>

#include <functional>

// The program's accessible objects, mirrored for a page that shows the
// program: where no platform bridge reads Qt's accessible interfaces (the
// web), the page builds from this mirror the elements a screen reader
// reads.
//
// The mirror is the visible windows' accessible trees as they are now:
// each object's role (as the page's role attribute names it), name,
// description, states and value, its place on the screen, and which object
// Qt last told a screen reader has the focus. It follows Qt's
// accessibility events, the ones a desktop screen reader hears, so it is
// told what and when the program decides (a list's rows: ListSpeech), and
// windows moving or changing size, of which Qt tells a screen reader
// nothing. After each turn of the event loop in which any came, the tree
// goes to `publish` if it changed.
//
// Back from the page come a screen reader's own ways of acting: pressing
// an object (its press action, or its only one) and choosing a row of a
// list (`ChoosableRows`, as the learner's click).
class AccessibilityMirror : public QObject
{
public:
    using Publish = std::function<void(const QByteArray &json)>;

    // One mirror at a time. It hears of changes while Qt's accessibility is
    // active, which the host turns on.
    explicit AccessibilityMirror(Publish publish);
    ~AccessibilityMirror() override;

    // {"focus": id or null, "nodes": [{"id", "parent", "role", "name", ...}]},
    // parents before their children, in the order they are read.
    QJsonObject tree() const;

    // Publishes the tree now, if it changed since it was last published.
    void publishIfChanged();

    // False where the object is gone or cannot be pressed or chosen.
    bool press(QAccessible::Id id);
    bool choose(QAccessible::Id id);

    // The role a page gives the object; empty where the object is not
    // mirrored itself (its children are), "-" where neither is.
    static QString pageRole(const QAccessibleInterface &object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void heard(QAccessibleEvent *event);
    void follow(QAccessibleEvent *event);
    void publishSoon();

    Publish m_publish;
    QAccessible::Id m_focus = 0;
    bool m_publishing = false;
    QByteArray m_published;
    QAccessible::UpdateHandler m_next = nullptr;
};
