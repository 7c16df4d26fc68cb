// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class SettingsWindow;

// The colour and font settings window's widgets, built from its layout and
// bound to its state. It has no owner window and does not block the test
// window.
class SettingsWindowView : public QMainWindow
{
    Q_OBJECT

public:
    explicit SettingsWindowView(SettingsWindow &state);
    ~SettingsWindowView() override;

private:
    // Each makes the widgets of one group of controls on the client area,
    // named after their rows and bound to the state.
    QWidget *buildSwatch(QWidget *client, int dpi);
    // The letters beside the sliders and the colour code.
    void buildLetters(QWidget *client, int dpi);
    // Each slider with the label of its value.
    void buildSliders(QWidget *client, int dpi);
    void buildOptions(QWidget *client, int dpi);
    void buildFontLists(QWidget *client, int dpi);
    void buildPreview(QWidget *client, int dpi);
    void buildMenu();

    SettingsWindow &m_state;
};
