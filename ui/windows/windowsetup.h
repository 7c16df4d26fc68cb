// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QWidget;

// Adds an entry to the window's menu bar that runs the handler, guarded.
QAction *addMenuEntry(QMainWindow *window, const QString &caption, const QString &name,
                      std::function<void()> handler);

// Makes the window a fixed one without minimize and maximize boxes, named
// after its layout, and gives it a client area in the layouts' font; makes
// the window icons available.
QWidget *setUpFixedWindow(QMainWindow *window, const QString &name);
