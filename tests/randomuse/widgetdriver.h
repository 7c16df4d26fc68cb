// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "driver.h"

#include <QString>

#include <memory>

// Declared only, because this header uses these types through pointers. The destructor is defined
// in the .cpp file, where Program is a complete type.
class Program;
class QMainWindow;
class QWidget;

// Does the learner's actions with mouse and key events on the real widgets.
class WidgetDriver : public Driver
{
public:
    WidgetDriver();
    ~WidgetDriver() override;

    TestWindow &testWindow() override;
    SettingsWindow *settings() override;

    void selectRow(int list, int row) override;
    void pressButton(qint16 index) override;
    void clickThumbnail() override;
    void chooseColor() override;
    void chooseOption(qint16 index) override;
    void moveSlider(qint16 index, int position) override;
    void chooseSize(int row) override;
    void save() override;
    void cancel() override;
    void closeSettings() override;

private:
    // W defaults to QWidget for plain clicks; QListWidget is asked for where a row must be
    // clicked.
    template<typename W = QWidget> W *testWidget(const QString &name) const;
    template<typename W = QWidget> W *settingsWidget(const QString &name) const;
    void clickMenu(QMainWindow *window, const QString &name);

    // Owns the running program, whose views hold the widgets that the events are sent to.
    std::unique_ptr<Program> m_program;
};
