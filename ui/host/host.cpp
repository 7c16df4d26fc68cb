// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/host/host.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace Host {

// On a desktop the host has nothing to do for the test window.
void testWindowShown(QWidget &) {}

void end(int status)
{
    QCoreApplication::exit(status);
}

void endAfterMessage(const QString &message)
{
    QMessageBox::critical(nullptr, QStringLiteral("Vomar"), message);
    // QMessageBox::critical waits for the answer, so the program ends only after it.
    end(1);
}

} // namespace Host
