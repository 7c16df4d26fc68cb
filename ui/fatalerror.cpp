// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fatalerror.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace FatalError {

namespace {
bool faultReported = false;
}

void report(const std::exception &fault)
{
    // Set before the box opens, since the box runs its own event loop while it waits for the
    // answer.
    faultReported = true;
    QMessageBox::critical(nullptr, QStringLiteral("Vomar"),
                          QStringLiteral("Неочаквана грешка. Програмата ще бъде затворена.\n\n%1")
                              .arg(QString::fromStdString(fault.what())));
    // This only asks the event loop to end with status 1, so this function still returns to its
    // caller.
    QCoreApplication::exit(1);
}

bool reported()
{
    return faultReported;
}

} // namespace FatalError
