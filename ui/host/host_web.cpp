// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/host/host.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

namespace Host {

namespace {

EM_JS(void, vomar_set_page_title, (const char *title), { document.title = UTF8ToString(title); });

// The page's vomarShown() runs once the frame is on the screen.
EM_JS(void, vomar_tell_page_shown, (), {
    requestAnimationFrame(() => {
        if (Module.vomarShown)
            Module.vomarShown();
    });
});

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
            QTimer::singleShot(0, this, [this] {
                vomar_tell_page_shown();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void testWindowShown(QWidget &window)
{
    showTitle(window.windowTitle());
    QObject::connect(&window, &QWidget::windowTitleChanged, &window, showTitle);
    window.installEventFilter(new FirstPaint(&window));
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
