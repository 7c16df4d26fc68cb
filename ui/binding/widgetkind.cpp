// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/binding/widgetkind.h"

#include "base/fault.h"
#include "ui/widgets/picturebox.h"

#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

using Kind = LayoutRow::Kind;

template<typename W> bool isA(const QWidget *widget)
{
    // qobject_cast gives null for a widget of another class, and that null turns the result false.
    return qobject_cast<const W *>(widget);
}

// A picture box is a label that shows a picture in place of a text.
bool isTextLabel(const QWidget *widget)
{
    // Without this exclusion a picture box would pass the Label entry's test, which comes first in
    // kinds, and widgetKindOf would give it the Label entry.
    return isA<QLabel>(widget) && !isA<PictureBox>(widget);
}

template<typename W> void showTextOn(QWidget *widget, const QString &text)
{
    // The cast is unchecked: the widget must be of the class the entry was matched by.
    static_cast<W *>(widget)->setText(text);
}

// The layout's line breaks are Windows' pairs; the box sets its text only
// when it changes, so that its cursor and scrolling stay.
void showMultiLineText(QWidget *widget, const QString &text)
{
    auto *textEdit = static_cast<QPlainTextEdit *>(widget);
    QString shown = text;
    // The pairs become single breaks before the comparison, so a text that only differs in its
    // breaks counts as unchanged.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (textEdit->toPlainText() != shown)
        textEdit->setPlainText(shown);
}

void showPictureOn(QWidget *widget, const Picture &picture)
{
    QPixmap pixmap;
    if (!picture.isEmpty())
        pixmap.loadFromData(picture.encoded);
    static_cast<PictureBox *>(widget)->setPixmap(pixmap);
}

constexpr WidgetKind::Roles buttonFace{QPalette::Button, QPalette::ButtonText};
constexpr WidgetKind::Roles field{QPalette::Base, QPalette::Text};

// Each kind has one entry. widgetKind returns the first entry of the kind, and widgetKindOf the
// first whose test passes, so a widget that passes two tests gets the earlier one.
const std::array kinds{
    WidgetKind{.kind = Kind::Label, .isShownBy = isTextLabel, .alwaysInScheme = true,
               .showText = showTextOn<QLabel>},
    WidgetKind{.kind = Kind::Picture, .isShownBy = isA<PictureBox>, .showPicture = showPictureOn},
    WidgetKind{.kind = Kind::Button, .isShownBy = isA<QPushButton>, .fieldRoles = buttonFace,
               .showText = showTextOn<QPushButton>},
    WidgetKind{.kind = Kind::List, .isShownBy = isA<QListWidget>, .fieldRoles = field},
    WidgetKind{.kind = Kind::TextBox, .isShownBy = isA<QPlainTextEdit>, .fieldRoles = field,
               .showText = showMultiLineText},
    WidgetKind{.kind = Kind::Line, .isShownBy = isA<QLineEdit>, .fieldRoles = field, .showText = showTextOn<QLineEdit>},
    WidgetKind{.kind = Kind::Slider, .isShownBy = isA<QAbstractSlider>},
    WidgetKind{.kind = Kind::Option, .isShownBy = isA<QRadioButton>},
};

} // namespace

const WidgetKind &widgetKind(LayoutRow::Kind kind)
{
    // A linear search, which is cheap over these eight entries.
    for (const WidgetKind &entry : kinds)
        if (entry.kind == kind)
            return entry;
    // The kind is shown as its number, since it has no entry and so no name here.
    throw ProgramFault(QStringLiteral("Видът контрола %1 не е известен.").arg(int(kind)));
}

const WidgetKind &widgetKindOf(const QWidget *widget)
{
    for (const WidgetKind &entry : kinds)
        if (entry.isShownBy(widget))
            return entry;
    // The widget's object name identifies it in the message, so the widget must not be null.
    throw ProgramFault(QStringLiteral("Контролата %1 не е от известен вид.").arg(widget->objectName()));
}
