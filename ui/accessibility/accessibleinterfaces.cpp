// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/accessibleinterfaces.h"

#include "ui/accessibility/clickablepicture.h"
#include "ui/accessibility/readabletext.h"
#include "ui/accessibility/textboundaries.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>

namespace {

// The text interface of a box the learner reads: Qt's own for line edits
// never returns when asked for the word at the end of the text, and Qt's
// own for text editors prints warnings when asked before the first offset.
class ReadableTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    // The box and the widget are the same object seen through two bases; the role is fixed as
    // EditableText here, and the caller passes both pointers so no cast is needed later.
    ReadableTextAccessible(QWidget *widget, ReadableText *box)
        : QAccessibleWidget(widget, QAccessible::EditableText), m_box(box)
    {
    }

    // Only the text interface is answered from this object; every other kind, such as actions,
    // comes from QAccessibleWidget as usual.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Only the Value text comes from the box, so a screen reader reads the learner's readable
    // text; name and description stay the widget's.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return m_box->readableText();
        return QAccessibleWidget::text(kind);
    }

    // Editable and read-only are both set: the box behaves as a text field that can be navigated
    // but not typed into, and only a QPlainTextEdit counts as multi-line.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = true;
        state.selectableText = true;
        state.multiLine = qobject_cast<const QPlainTextEdit *>(widget()) != nullptr;
        return state;
    }

    // A negative start or a reversed range gives an empty string; an end past the text is clipped
    // by mid, so for "abc" text(1, 10) gives "bc".
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset < 0 || startOffset > endOffset)
            return QString();
        return m_box->readableText().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(m_box->readableText().size()); }
    int cursorPosition() const override { return m_box->cursorOffset(); }
    void setCursorPosition(int position) override { m_box->setCursorOffset(position); }

    // At most one selection exists, and a range with start equal to end counts as none.
    int selectionCount() const override
    {
        const ReadableText::Selection selected = m_box->selectedRange();
        return selected.start < selected.end ? 1 : 0;
    }

    // Any index but 0, or an empty range, reports 0 to 0 rather than leaving the outputs unset.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const ReadableText::Selection selected = m_box->selectedRange();
        const bool exists = selectionIndex == 0 && selected.start < selected.end;
        *startOffset = exists ? selected.start : 0;
        *endOffset = exists ? selected.end : 0;
    }

    // The box holds one selection, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            m_box->selectRange(startOffset, endOffset);
    }

    // Only index 0 is handled; other indexes are ignored.
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            m_box->setCursorOffset(m_box->cursorOffset());
    }

    // The three text-at-offset queries share item and differ only in the side passed to
    // TextBoundaries.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override
    {
        return item(offset, type, TextBoundaries::Side::Before, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override
    {
        return item(offset, type, TextBoundaries::Side::At, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override
    {
        return item(offset, type, TextBoundaries::Side::After, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        const QRect local = m_box->characterRect(offset);
        return local.isEmpty() ? QRect() : QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override { return m_box->offsetAt(widget()->mapFromGlobal(point)); }

    // Moving the cursor to the end first and then to the start leaves it at startIndex after it
    // has passed both ends of the substring.
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        m_box->setCursorOffset(endIndex);
        m_box->setCursorOffset(startIndex);
    }

    // One run without attributes over the whole text: runs of no length make
    // a screen reader leave out the last character when it reads the line.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    // For "ab", offset -1 becomes 2 before the search. A negative range start means no item was
    // found: the range's offsets are still reported, and the text is empty.
    QString item(int offset, QAccessible::TextBoundaryType type, TextBoundaries::Side side, int *startOffset,
                 int *endOffset) const
    {
        // By convention -2 asks at the cursor and -1 at the end of the text.
        if (offset == -2)
            offset = cursorPosition();
        else if (offset == -1)
            offset = characterCount();
        const QString shown = m_box->readableText();
        const TextBoundaries::Range range = TextBoundaries::find(shown, offset, type, side);
        *startOffset = range.start;
        *endOffset = range.end;
        return range.start < 0 ? QString() : shown.mid(range.start, range.end - range.start);
    }

    ReadableText *m_box;
};

// The interface is built with the Graphic role, but role() is asked again each time, so it turns
// into Button whenever the picture becomes clickable.
class ClickablePictureAccessible : public QAccessibleWidget
{
public:
    ClickablePictureAccessible(QWidget *widget, ClickablePicture *picture)
        : QAccessibleWidget(widget, QAccessible::Graphic), m_picture(picture)
    {
    }

    QAccessible::Role role() const override
    {
        return m_picture->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    // Press is put first, so it is offered only while the picture is clickable and enabled.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (canBePressed())
            names.prepend(pressAction());
        return names;
    }

    // A press asked of a picture that cannot be pressed now goes to the base class instead of
    // clicking.
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && canBePressed())
            m_picture->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    bool canBePressed() const { return m_picture->isClickable() && widget()->isEnabled(); }

    ClickablePicture *m_picture;
};

// Qt asks once for each class of the object, its own class first, which is
// where these answer.
QAccessibleInterface *programInterfaces(const QString &, QObject *object)
{
    // Non-widgets get nothing from this factory, and Qt goes on to its other sources.
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // ReadableText is checked before ClickablePicture, so an object that is both gets the text
    // interface.
    if (auto *box = dynamic_cast<ReadableText *>(object))
        return new ReadableTextAccessible(widget, box);
    if (auto *picture = dynamic_cast<ClickablePicture *>(object))
        return new ClickablePictureAccessible(widget, picture);
    return nullptr;
}

} // namespace

namespace AccessibleInterfaces {

void install()
{
    // The static initializer runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(programInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace AccessibleInterfaces
