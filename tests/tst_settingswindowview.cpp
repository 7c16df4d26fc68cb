// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's widgets on the offscreen platform, opened from the
// test window's "Color" as the learner would.

#include "appearance/settingswindow.h"
#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/binding/twips.h"
#include "ui/look/qtcolour.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;
using WidgetTestSupport::menuEntry;
using WidgetTestSupport::openSettings;

class SettingsWindowViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensModelessWithItsLayout();
    void keysMoveTheSliderAndCodeDoesNot();
    void saveRecoloursTheTestWindow();
    void colorAgainBringsTheSameWindowToTheFront();
    void closeBoxCancels();

private:
    // The view and its state are looked up through the program on each call, so they follow
    // whichever window is current.
    SettingsWindowView *settingsView() const { return m_program->settingsView(); }
    template<typename W> W *widget(const QString &name) const { return find<W>(settingsView(), name); }
    // Dereferences the current window, so it may be used only while a settings window is open.
    SettingsWindow &state() const { return *m_program->settings().current(); }

    std::unique_ptr<Program> m_program;
};

void SettingsWindowViewTest::init()
{
    TestSupport::failOnStrayWarnings();
    // Each test starts a fresh program on the biology test; cleanup destroys it, so no window or
    // edit carries over to the next test.
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest()));
}

void SettingsWindowViewTest::cleanup()
{
    m_program.reset();
}

void SettingsWindowViewTest::opensModelessWithItsLayout()
{
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    SettingsWindowView *view = settingsView();
    QVERIFY(view->isVisible());
    QVERIFY(!view->isModal());
    QVERIFY(!view->parentWidget());
    QVERIFY(m_program->view()->isEnabled());
    QCOMPARE(view->windowTitle(), u"Формиране на цвят/избор на шрифт"_s);
    QCOMPARE(view->minimumSize(), view->maximumSize());
    QCOMPARE(view->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
    const int dpi = view->logicalDpiX();
    // Sizes are given in twips and converted at the view's logical DPI, so these checks hold at
    // any screen density.
    QCOMPARE(view->centralWidget()->width(), Twips::toPixels(5535, dpi));
    QCOMPARE(view->centralWidget()->height(), Twips::toPixels(4710, dpi));
    QCOMPARE(widget<QSlider>(u"Slider1_1"_s)->geometry(), Twips::toPixels(Rect{440, 2040, 3000, 315}, dpi));

    QCOMPARE(menuEntry(view, u"mnu_zapis"_s)->iconText(), u"Запис"_s);
    QCOMPARE(menuEntry(view, u"mnu_Otkaz"_s)->iconText(), u"Отказ"_s);
    // The Danni entry exists in the menu but is both hidden and disabled.
    QVERIFY(!menuEntry(view, u"mnu_Danni"_s)->isVisible());
    QVERIFY(!menuEntry(view, u"mnu_Danni"_s)->isEnabled());
    QVERIFY(!widget<QRadioButton>(u"Option1_3"_s)->isVisible());
    QVERIFY(!widget<QLabel>(u"Label_Cv_8"_s)->isVisible());
    QVERIFY(!widget<QListWidget>(u"List_font_0"_s)->isVisible());
    QVERIFY(widget<QRadioButton>(u"Option1_0"_s)->isChecked());

    for (int i = 0; i < 3; ++i)
        QCOMPARE(widget<QSlider>(u"Slider1_"_s + QString::number(i))->value(), (std::array{128, 0, 0}[i]));
    QCOMPARE(widget<QLabel>(u"Label_Cv_3"_s)->text(), u"Цвят"_s);
    QCOMPARE(widget<QLabel>(u"Label_Cv_3"_s)->font().pointSizeF(), 9.75);
    QCOMPARE(widget<QLabel>(u"Label_Cv_0"_s)->palette().color(QPalette::WindowText), QtColour::from(192));
    QCOMPARE(widget<QLabel>(u"Label_ST_2"_s)->toolTip(), u"Цифрова стойност на синия цвят в обхвата [0 - 255] "_s);
    QCOMPARE(widget<QRadioButton>(u"Option1_1"_s)->toolTip(), u" За настройване цвета на фона в текстовите полета "_s);
    QCOMPARE(widget<QListWidget>(u"List_font_1"_s)->currentItem()->text(), u"12"_s);
    auto *preview = widget<QLineEdit>(u"Text_Cv_0"_s);
    QCOMPARE(preview->text(), u"Шрифт"_s);
    QCOMPARE(preview->palette().color(QPalette::Base), QtColour::from(16777215));
    QCOMPARE(preview->palette().color(QPalette::Text), QtColour::from(8));
    QCOMPARE(widget<QLabel>(u"picColor"_s)->palette().color(QPalette::Window), QtColour::from(128));
    QCOMPARE(view->centralWidget()->palette().color(QPalette::Window), QtColour::from(8421504));
    // Focus can arrive only after the window is shown, so it is awaited first; the comparison then
    // reports both widgets if the wait ran out.
    WidgetTestSupport::waitUntil([&] { return QApplication::focusWidget() == widget<QWidget>(u"picColor"_s); });
    QCOMPARE(QApplication::focusWidget(), widget<QWidget>(u"picColor"_s));
}

void SettingsWindowViewTest::keysMoveTheSliderAndCodeDoesNot()
{
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    auto *red = widget<QSlider>(u"Slider1_0"_s);
    red->setValue(3); // code: no handler, the record keeps its component
    QCOMPARE(m_program->testWindow().Cweta.item(4), u"128"_s);
    QCOMPARE(widget<QLabel>(u"Label_ST_0"_s)->text(), u"R"_s);

    // A key press goes through the slider's handler: from 3, Right gives 4, written as item 4 and,
    // composed with green and blue 0, as colour 4 in item 3.
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Right);
    QCOMPARE(m_program->testWindow().Cweta.item(4), u"4"_s);
    QCOMPARE(m_program->testWindow().Cweta.item(3), u"4"_s);
    QCOMPARE(widget<QLabel>(u"Label_ST_0"_s)->text(), u"4"_s);
    // PageUp moves by the page step, from 4 to 14.
    QTest::keyClick(red, Qt::Key_PageUp);
    QCOMPARE(state().Slider1[0].position(), 14);
    QTest::keyClick(red, Qt::Key_End);
    QCOMPARE(m_program->testWindow().Cweta.item(4), u"255"_s);
    QCOMPARE(red->value(), 255);
    // End reaches 255; as target 0 is the window background, the code label reads 255 /HFF and the
    // settings window itself takes that colour.
    QCOMPARE(widget<QLabel>(u"Label_Cv_3"_s)->text(), u"Цвят в 10/16-тичен код = 255 /HFF"_s);
    QCOMPARE(settingsView()->centralWidget()->palette().color(QPalette::Window), QtColour::from(255));
}

void SettingsWindowViewTest::saveRecoloursTheTestWindow()
{
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    // A mouse click selects target 1; Home then takes its green from 255 to 0, giving 255, 0, 255,
    // and clicking the third size row stores 10 as the font size.
    QTest::mouseClick(widget<QRadioButton>(u"Option1_1"_s), Qt::LeftButton);
    QCOMPARE(state().selectedTarget(), 1);
    auto *green = widget<QSlider>(u"Slider1_1"_s);
    green->setFocus();
    QTest::keyClick(green, Qt::Key_Home);
    auto *sizes = widget<QListWidget>(u"List_font_1"_s);
    VERIFY_NO_PROBLEM(WidgetTestSupport::clickRow(sizes, 2));
    QCOMPARE(m_program->testWindow().Cweta.item(2), u"10"_s);

    auto *left = find<QListWidget>(m_program->view(), u"Slowo_0"_s);
    // The colour before saving is kept to show that the save changed it rather than matching it
    // already.
    const QColor before = left->palette().color(QPalette::Base);
    menuEntry(settingsView(), u"mnu_zapis"_s)->trigger();
    QVERIFY(!settingsView()->isVisible());
    const QColor fieldBackground = QtColour::from(Colours::compose(255, 0, 255));
    QVERIFY(before != fieldBackground);
    QCOMPARE(left->palette().color(QPalette::Base), fieldBackground);
    // A corner of the rows' area that no phrase reaches, whatever the font's rendering.
    const QRect rows = left->viewport()->geometry();
    // The pixel is taken from a grab of the list, so the new background must reach the painted
    // viewport, not only the palette.
    QCOMPARE(left->grab().toImage().pixelColor(rows.right() - 2, rows.bottom() - 2), fieldBackground);
    QCOMPARE(left->font().pointSizeF(), 10.0);
    // Target 0 was not edited, so the window takes its 128, and Ndapis's text takes target 2's 8.
    QCOMPARE(m_program->view()->centralWidget()->palette().color(QPalette::Window), QtColour::from(128));
    QCOMPARE(find<QLabel>(m_program->view(), u"Ndapis"_s)->palette().color(QPalette::WindowText), QtColour::from(8));
}

void SettingsWindowViewTest::colorAgainBringsTheSameWindowToTheFront()
{
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    SettingsWindowView *first = settingsView();
    SettingsWindow *firstState = &state();
    // An edit made on the state shows on the view's slider; a second "Color" must return the same
    // view and state, keeping it.
    firstState->moveSlider(2, 9);
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    QCOMPARE(settingsView(), first);
    QCOMPARE(&state(), firstState);
    QCOMPARE(widget<QSlider>(u"Slider1_2"_s)->value(), 9);

    // Cancel hides the window; reopening keeps blue at 9, yet its label shows the letter B rather
    // than the number.
    menuEntry(first, u"mnu_Otkaz"_s)->trigger();
    QVERIFY(!first->isVisible());
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    QVERIFY(settingsView()->isVisible());
    QCOMPARE(widget<QSlider>(u"Slider1_2"_s)->value(), 9);
    QCOMPARE(widget<QLabel>(u"Label_ST_2"_s)->text(), u"B"_s);
}

void SettingsWindowViewTest::closeBoxCancels()
{
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    // Moving red to 1 writes the record at once, as item 3's composed 1 shows; closing then
    // cancels, dropping the current window and leaving the test window's background at 32768.
    state().moveSlider(0, 1);
    settingsView()->close();
    QVERIFY(!m_program->settings().current());
    QCOMPARE(m_program->view()->centralWidget()->palette().color(QPalette::Window), QtColour::from(32768));
    QCOMPARE(m_program->testWindow().Cweta.item(3), u"1"_s);
}

QTEST_MAIN(SettingsWindowViewTest)
#include "tst_settingswindowview.moc"
