// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/picturewindowview.h"

#include "app/picturewindow.h"
#include "ui/binding/binding.h"
#include "ui/widgets/picturebox.h"

// Qt::Tool together with owner makes this a tool window of the owner, kept as one of its children.
PictureWindowView::PictureWindowView(PictureWindow &state, QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("Vomar_Graphika"));
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    const int dpi = logicalDpiX();
    auto *display = new PictureBox(this);
    display->setObjectName(QStringLiteral("Graphika_0"));
    display->setAccessibleName(QStringLiteral("Увеличена картина"));
    Binding::bindControl(display, state.display, dpi);
    // The window has no menu bar, and its client area is the window itself.
    new FormBinding(this, this, nullptr, state.window, dpi);
}
