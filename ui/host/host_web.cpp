// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/host/host.h"

#include "ui/accessibility/accessibilitymirror.h"
#include "ui/host/fatalerror.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace Host {

namespace {

EM_JS(void, vomar_set_page_title, (const char *title), { document.title = UTF8ToString(title); });

// The page's vomarShown() runs once the frame is on the screen, and learns
// the size the window takes, and how much of it is the frame that Qt draws
// around it.
EM_JS(void, vomar_tell_page_shown, (int width, int height, int frameWidth, int frameHeight), {
    requestAnimationFrame(() => {
        if (Module.vomarShown)
            Module.vomarShown({ width, height, frameWidth, frameHeight });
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
                const QSize frame = size - window->size();
                vomar_tell_page_shown(size.width(), size.height(), frame.width(), frame.height());
                deleteLater();
            });
        }
        return false;
    }
};

// The test window, once shown; and how much smaller than its layout the
// program draws its screen (scale).
QPointer<QWidget> theTestWindow;
double theScale = 1;

// The windows on a screen whose size or scale changed: the test window in
// the middle, the windows over it where they are over it. They are placed
// in the page's pixels, in which Qt draws their frames: a window's size
// there is its own size, which Qt keeps in its own pixels, scaled; its
// frame keeps its size.
void placeWindows()
{
    const QWindow *test = theTestWindow ? theTestWindow->windowHandle() : nullptr;
    if (!test || !test->handle())
        return;
    const auto onPage = [](const QWidget &window) {
        return QRect(window.windowHandle()->handle()->geometry().topLeft(),
                     (QSizeF(window.size()) * theScale).toSize());
    };
    const QPoint by = test->screen()->handle()->geometry().center()
                      - onPage(*theTestWindow).marginsAdded(test->handle()->frameMargins()).center();
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (QWindow *window = shown->windowHandle(); shown->isVisible() && window && window->handle())
            window->handle()->setGeometry(onPage(*shown).translated(by));
}

// A phone's page widens its viewport where the test window would not fit,
// which makes the screen larger.
void keepInTheMiddle(QWidget &window)
{
    theTestWindow = &window;
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, placeWindows);
}

// A desktop's browser keeps its viewport however far it is zoomed: where
// the window would not fit, the page asks the program to draw its screen
// smaller, by Qt's scale factor, at the device's pixels.
void scale(double factor)
{
    if (!theTestWindow)
        return;
    theScale = factor;
    QHighDpiScaling::setScreenFactor(theTestWindow->screen(), factor);
    placeWindows();
}

// What the page calls (DESIGN.md, "On the web").
EMSCRIPTEN_BINDINGS(vomar_page)
{
    emscripten::function("vomarPress", &onMirrored<&AccessibilityMirror::press>);
    emscripten::function("vomarChoose", &onMirrored<&AccessibilityMirror::choose>);
    emscripten::function("vomarScale", &scale);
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
