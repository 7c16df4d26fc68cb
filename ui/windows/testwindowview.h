// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class TestWindow;
class PictureWindowView;

// The test window's widgets, built from its layout and bound to its state.
// Widgets carry the control names as object names (Slowo_0, Uprawl_2, ...).
class TestWindowView : public QMainWindow
{
    Q_OBJECT

public:
    explicit TestWindowView(TestWindow &state);
    ~TestWindowView() override;

    PictureWindowView *pictureWindow() const { return m_pictureWindow; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Each makes the widgets of one group of controls on the client area,
    // named after their rows and bound to the state.
    QWidget *buildCounter(QWidget *client, int dpi);
    void buildButtons(QWidget *client, int dpi);
    // Returns the left list.
    QWidget *buildLists(QWidget *client, int dpi);
    // Returns the explanation box.
    QWidget *buildExplanationAndVerdict(QWidget *client, int dpi);
    void buildPictures(QWidget *client, int dpi);
    void leadTheFocusToWhatIsShown(QWidget *mark, QWidget *explanation);
    void buildMenu();

    TestWindow &m_state;
    PictureWindowView *m_pictureWindow;
};
