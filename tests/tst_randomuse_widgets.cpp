// SPDX-License-Identifier: GPL-3.0-or-later
// The random use of tst_randomuse, done with mouse and key events on the
// real widgets (offscreen): the binding between widgets and state under
// random use. Any message Qt prints fails it, but what the offscreen
// platform itself says.

#include "randomuse/commands.h"
#include "randomuse/widgetdriver.h"
#include "testsupport.h"

#include <QApplication>
#include <QLocale>

#include <rapidcheck.h>

namespace {

QString messages;
QtMessageHandler qtHandler = nullptr;

void collectMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    messages += message + u'\n';
    // The program ends right after a fatal message, such as a widget the
    // driver cannot find: it is shown at once.
    if (type == QtFatalMsg)
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    qtHandler = qInstallMessageHandler(collectMessage);
    return RandomUse::playRandomUse(
               [] {
                   // Each sequence answers for its own messages, so that the
                   // shrinking of a failed one is not misled by them.
                   messages.clear();
                   return std::make_unique<WidgetDriver>();
               },
               [] { RC_ASSERT(TestSupport::withoutPlatformMessages(messages).toStdString() == std::string()); })
               ? 0
               : 1;
}
