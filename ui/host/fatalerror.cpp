// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/host/fatalerror.h"

#include "ui/host/host.h"

#include <QString>

namespace FatalError {

namespace {
bool faultReported = false;
}

void report(const std::exception &fault)
{
    // Set first, so that guard() runs no more handlers while the message is shown.
    faultReported = true;
    Host::endAfterMessage(QStringLiteral("Неочаквана грешка. Програмата ще бъде затворена.\n\n%1")
                                    .arg(QString::fromStdString(fault.what())));
}

bool reported()
{
    return faultReported;
}

} // namespace FatalError
