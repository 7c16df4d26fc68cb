// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/host/host.h"

#include "ui/accessibility/accessibilitymirror.h"
#include "ui/host/fatalerror.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace Host {

namespace {

EM_JS(void, vomar_set_page_title, (const char *title), { document.title = UTF8ToString(title); });

// The page's vomarShown() runs once the frame is on the screen, and learns
// the size the window takes with its frame.
EM_JS(void, vomar_tell_page_shown, (int width, int height), {
    requestAnimationFrame(() => {
        if (Module.vomarShown)
            Module.vomarShown({ width, height });
    });
});

// The page builds what a screen reader reads from the program's mirror.
EM_JS(void, vomar_publish_mirror, (const char *json), {
    if (Module.vomarMirror)
        Module.vomarMirror(UTF8ToString(json));
});

// Lives as long as the program, which on the web never returns from main.
AccessibilityMirror *theMirror = nullptr;

// Qt for the web has no bridge of its own that would turn its
// accessibility on.
void startMirror()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    theMirror = new AccessibilityMirror([](const QByteArray &json) { vomar_publish_mirror(json.constData()); });
    theMirror->publishIfChanged();
}

// A screen reader's press or choice on the page, which acts on the logic.
template<bool (AccessibilityMirror::*act)(QAccessible::Id)> bool onMirrored(unsigned id)
{
    bool done = false;
    FatalError::guard([&] { done = theMirror && (theMirror->*act)(id); });
    return done;
}

void showTitle(const QString &title)
{
    vomar_set_page_title(title.trimmed().toUtf8().constData());
}

// Tells the page when the window's first painting is done.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the whole frame, of which this is the first widget.
            QTimer::singleShot(0, this, [this, window = static_cast<QWidget *>(watched)] {
                const QSize size = window->frameGeometry().size();
                vomar_tell_page_shown(size.width(), size.height());
                deleteLater();
            });
        }
        return false;
    }
};

// A phone's page widens its viewport where the test window would not fit,
// which makes the screen larger: the test window stays in the middle, and
// the windows over it stay where they are over it.
void keepInTheMiddle(QWidget &window)
{
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, [&window](const QRect &screen) {
        const QPoint by = screen.center() - window.frameGeometry().center();
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->isVisible())
                shown->move(shown->pos() + by);
    });
}

// What the page calls (DESIGN.md, "On the web").
EMSCRIPTEN_BINDINGS(vomar_page)
{
    emscripten::function("vomarPress", &onMirrored<&AccessibilityMirror::press>);
    emscripten::function("vomarChoose", &onMirrored<&AccessibilityMirror::choose>);
}

} // namespace

void testWindowShown(QWidget &window)
{
    keepInTheMiddle(window);
    showTitle(window.windowTitle());
    QObject::connect(&window, &QWidget::windowTitleChanged, &window, showTitle);
    window.installEventFilter(new FirstPaint(&window));
    startMirror();
}

void end(int status)
{
    // The page hears of it through the module's onExit.
    emscripten_force_exit(status);
}

void endAfterMessage(const QString &message)
{
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Vomar"), message);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, box, [] { end(1); });
    box->show();
}

} // namespace Host
