// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/windowsetup.h"

#include "ui/host/fatalerror.h"
#include "ui/look/samelook.h"

#include <QMainWindow>
#include <QMenuBar>

QAction *addMenuEntry(QMainWindow *window, const QString &caption, const QString &name,
                      std::function<void()> handler)
{
    QAction *entry = window->menuBar()->addAction(caption);
    entry->setObjectName(name);
    // The handler is moved into the lambda, and the window as context object ends the connection
    // when the window is destroyed.
    QObject::connect(entry, &QAction::triggered, window,
                     [handler = std::move(handler)] { FatalError::guard(handler); });
    return entry;
}

QWidget *setUpFixedWindow(QMainWindow *window, const QString &name)
{
    // The icons live in this static library; the linker keeps them only
    // when they are asked for.
    Q_INIT_RESOURCE(icons);
    // With CustomizeWindowHint, only the listed hints show: title, system menu and close box,
    // without minimize or maximize.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    window->setObjectName(name);
    auto *client = new QWidget(window);
    QFont font(QStringLiteral("Times New Roman"), 12);
    // The font is adjusted before the client gets it, so the widgets placed on the client inherit
    // the adjusted font.
    SameLook::layOutInTheFontsOwnWidths(font);
    client->setFont(font);
    window->setCentralWidget(client);
    return client;
}
