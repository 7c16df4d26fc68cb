// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/binding/binding.h"

#include "base/contrast.h"
#include "ui/binding/twips.h"
#include "ui/binding/widgetkind.h"
#include "ui/look/qtcolour.h"
#include "ui/look/scheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace Binding {

namespace {

void showFont(QWidget *widget, const Control &control)
{
    QFont font = widget->parentWidget() ? widget->parentWidget()->font() : widget->font();
    if (control.fontName())
        font.setFamily(*control.fontName());
    if (control.fontSize())
        font.setPointSizeF(*control.fontSize());
    if (control.fontName() || control.fontSize())
        widget->setFont(font);
}

// A control that the program colours, and every label, is drawn in the
// program's scheme; the others follow the desktop's theme. Labels are
// opaque, as a layout's labels are: on the scheme's window colour unless
// they have a background of their own, so that the settings window's texts
// stay readable whatever colour the learner gives its background.
void showColours(QWidget *widget, const WidgetKind &kind, const Control &control)
{
    if (!control.background() && !control.foreground() && !kind.alwaysInScheme)
        return;
    const WidgetKind::Roles roles =
        kind.fieldRoles.value_or(WidgetKind::Roles{widget->backgroundRole(), widget->foregroundRole()});
    QPalette palette = Scheme::palette();
    if (control.background())
        palette.setColor(roles.background, QtColour::from(*control.background()));
    if (control.foreground()) {
        // A text colour the layout gives without a background stands on the
        // scheme's, where it is kept readable. A background and a text colour
        // given together are the learner's choice and shown as they are.
        const Colour background = QtColour::to(palette.color(roles.background));
        const Colour text = control.background() ? *control.foreground()
                                                 : Contrast::readableShade(*control.foreground(), background);
        palette.setColor(roles.foreground, QtColour::from(text));
    }
    widget->setAutoFillBackground(!kind.fieldRoles);
    widget->setPalette(palette);
}

void showControl(QWidget *widget, const WidgetKind &kind, const Control &control, int dpi)
{
    widget->setGeometry(Twips::toPixels(control.geometry(), dpi));
    showColours(widget, kind, control);
    showFont(widget, control);
    if (kind.showText)
        kind.showText(widget, control.text());
    if (kind.showPicture)
        kind.showPicture(widget, control.picture());
    widget->setEnabled(control.isEnabled());
    widget->setVisible(control.isVisible());
}

} // namespace

void bindControl(QWidget *widget, Control &control, int logicalDpi, std::function<void()> showMore)
{
    QPointer<QWidget> guarded(widget);
    const WidgetKind &kind = widgetKindOf(widget);
    auto show = [guarded, &kind, &control, logicalDpi, showMore = std::move(showMore)] {
        if (!guarded)
            return;
        showControl(guarded, kind, control, logicalDpi);
        if (showMore)
            showMore();
    };
    // Bound first: a control that another widget shows fails here, before
    // this widget shows it or could unbind it when it goes.
    control.setChangeHandler(show);
    show();
    QObject::connect(widget, &QObject::destroyed, widget, [&control] { control.setChangeHandler({}); });
}

} // namespace Binding

FormBinding::FormBinding(QWidget *window, QWidget *client, QWidget *menuBar, Form &form, int logicalDpi)
    : QObject(window), m_window(window), m_client(client), m_menuBar(menuBar), m_form(form), m_dpi(logicalDpi)
{
    // Bound first: a second view of the window fails before it touches it.
    m_form.setChangeHandler([this] { showForm(); });
    m_client->setAutoFillBackground(true);
    m_window->installEventFilter(this);
    m_form.setRaiseHandler([this] {
        m_window->raise();
        m_window->activateWindow();
    });
    showForm();
}

FormBinding::~FormBinding()
{
    m_form.setChangeHandler({});
    m_form.setRaiseHandler({});
}

void FormBinding::showForm()
{
    m_window->setWindowTitle(m_form.caption());
    if (m_form.background()) {
        QPalette palette = m_client->palette();
        palette.setColor(QPalette::Window, QtColour::from(*m_form.background()));
        m_client->setPalette(palette);
    }
    applySize();
    if (m_form.isVisible() != m_window->isVisible())
        m_window->setVisible(m_form.isVisible());
}

void FormBinding::applySize()
{
    // An outer size leaves the client what the frame does not take. But a
    // window manager that reports no frame has Qt measure its frame window,
    // invisible shadow and all, and the frame can be known only some time
    // after showing: the client never gets less than its controls need.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const QRect controls = m_client->childrenRect();
    const int aboveClient = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    const int width = m_form.outerWidth()
                          ? std::max(Twips::toPixels(*m_form.outerWidth(), m_dpi) - frame.width(), controls.right() + 1)
                          : Twips::toPixels(m_form.clientWidth(), m_dpi);
    const int height = m_form.outerHeight() ? std::max(Twips::toPixels(*m_form.outerHeight(), m_dpi) - frame.height(),
                                                       aboveClient + controls.bottom() + 1)
                                            : Twips::toPixels(m_form.clientHeight(), m_dpi) + aboveClient;
    if (m_window->size() != QSize(width, height))
        m_window->setFixedSize(width, height);
}

void FormBinding::centre()
{
    const QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    QRect frame = m_window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    m_window->move(frame.topLeft());
}

bool FormBinding::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is measured again whenever it may have changed: a window
    // manager frames a window once it is mapped, which Qt tells only as the
    // window's exposure.
    if (watched == m_window->windowHandle() && event->type() == QEvent::Expose)
        applySize();
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            m_window->windowHandle()->installEventFilter(this);
            applySize();
            if (std::exchange(m_centre, false))
                centre();
            break;
        case QEvent::Move:
        case QEvent::WindowStateChange:
            applySize();
            break;
        case QEvent::Hide:
            // The learner closed the window with its close box.
            if (m_form.isVisible() && !m_window->isVisible())
                m_form.hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
