// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/settingswindowview.h"

#include "appearance/settingswindow.h"
#include "appearance/settingswindowlayout.h"
#include "ui/binding/binding.h"
#include "ui/binding/boundlist.h"
#include "ui/host/fatalerror.h"
#include "ui/widgets/picturebox.h"
#include "ui/widgets/readonlyline.h"
#include "ui/windows/widgetrows.h"
#include "ui/windows/windowsetup.h"

#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

using namespace Qt::StringLiterals;

SettingsWindowView::SettingsWindowView(SettingsWindow &state) : m_state(state)
{
    // Closing this window does not count towards quitting the application when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    const int dpi = logicalDpiX();
    setWindowIcon(QIcon(u":/icons/vomar-colours-16.png"_s));

    // Every build step must run before orderTabs, because it looks up each widget by name among
    // the client's children and throws for any that is absent.
    QWidget *client = setUpFixedWindow(this, u"Cwiat"_s);
    QWidget *swatch = buildSwatch(client, dpi);
    buildLetters(client, dpi);
    buildSliders(client, dpi);
    buildOptions(client, dpi);
    buildFontLists(client, dpi);
    buildPreview(client, dpi);

    orderTabs(client, settingsWindowLayout());
    swatch->setFocus();

    buildMenu();
    auto *form = new FormBinding(this, client, menuBar(), state.window, dpi);
    form->centreOnFirstShow();
}

QWidget *SettingsWindowView::buildSwatch(QWidget *client, int dpi)
{
    // StrongFocus lets both Tab and a click reach the swatch. No clicked receiver is connected
    // here, so the swatch reports itself as not clickable.
    auto *swatch = namedAfterRow(new PictureBox(client), settingsWindowLayout().row(u"picColor"_s));
    swatch->setFocusPolicy(Qt::StrongFocus);
    Binding::bindControl(swatch, m_state.picColor, dpi);
    return swatch;
}

void SettingsWindowView::buildLetters(QWidget *client, int dpi)
{
    // The number of letter labels follows the state's Label_Cv array, where the sliders and
    // options use fixed counts.
    for (int i = 0; i < int(m_state.Label_Cv.size()); ++i) {
        auto *label = namedAfterRow(new QLabel(client), settingsWindowLayout().row("Label_Cv", i));
        label->setAlignment(Qt::AlignCenter);
        Binding::bindControl(label, m_state.Label_Cv[i], dpi);
    }
}

void SettingsWindowView::buildSliders(QWidget *client, int dpi)
{
    const Layout &layout = settingsWindowLayout();
    for (qint16 i = 0; i < 3; ++i) {
        auto *value = namedAfterRow(new QLabel(client), layout.row("Label_ST", i));
        value->setAlignment(Qt::AlignCenter);
        Binding::bindControl(value, m_state.Label_ST[i], dpi);

        auto *slider = namedAfterRow(new QSlider(Qt::Horizontal, client), layout.row("Slider1", i));
        // Arrow keys move the slider by 1 and PageUp or PageDown by 10 within the Slider bounds.
        slider->setRange(Slider::minimum, Slider::maximum);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setFocusPolicy(Qt::StrongFocus);
        // When the state changes, the stored position is written into the slider with its signals
        // blocked, so the program's own moves emit nothing. The reference points into m_state,
        // which the view holds for its whole life.
        Binding::bindControl(slider, m_state.Slider1[i], dpi, [slider, &position = m_state.Slider1[i]] {
            const QSignalBlocker blocker(slider);
            slider->setValue(position.position());
        });
        // Only the learner's moves trigger actions; the new position is the
        // slider's position, its value follows after this.
        connect(slider, &QSlider::actionTriggered, this, [this, slider, i] {
            // sliderPosition is read instead of value because actionTriggered fires before value
            // updates: at 40, PageUp gives a position of 50 while the value is still 40.
            FatalError::guard([&] { m_state.moveSlider(i, slider->sliderPosition()); });
        });
    }
}

void SettingsWindowView::buildOptions(QWidget *client, int dpi)
{
    for (qint16 i = 0; i < 4; ++i) {
        auto *option = namedAfterRow(new QRadioButton(client), settingsWindowLayout().row("Option1", i));
        // The state's checked flag is copied in with the button's signals blocked, so the
        // program's changes send out no toggled signal.
        Binding::bindControl(option, m_state.Option1[i], dpi, [option, &button = m_state.Option1[i]] {
            const QSignalBlocker blocker(option);
            option->setChecked(button.isChecked());
        });
        // clicked comes from the learner's mouse or key, not from setChecked, so only the
        // learner's choices reach chooseOption.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { FatalError::guard([&] { m_state.chooseOption(i); }); });
    }
}

void SettingsWindowView::buildFontLists(QWidget *client, int dpi)
{
    // The client owns each list. Its name, tool tip and description come from its layout row.
    for (int i = 0; i < 3; ++i)
        namedAfterRow(new BoundList(m_state.List_font[i], dpi, client), settingsWindowLayout().row("List_font", i));
}

void SettingsWindowView::buildPreview(QWidget *client, int dpi)
{
    // The font sample is centred and bound to Text_Cv; being read-only, the learner only reads it.
    auto *preview = namedAfterRow(new ReadOnlyLine(client), settingsWindowLayout().row("Text_Cv", 0));
    preview->setAlignment(Qt::AlignCenter);
    Binding::bindControl(preview, m_state.Text_Cv, dpi);
}

SettingsWindowView::~SettingsWindowView() = default;

void SettingsWindowView::buildMenu()
{
    // addMenuEntry wraps each handler in its guard, so these lambdas need none of their own.
    addMenuEntry(this, u"&Запис"_s, u"mnu_zapis"_s, [this] { m_state.mnu_zapis_Click(); });
    addMenuEntry(this, u"&Отказ"_s, u"mnu_Otkaz"_s, [this] { m_state.mnu_Otkaz_Click(); });
    QAction *danni = addMenuEntry(this, u"Danni"_s, u"mnu_Danni"_s, [this] { m_state.mnu_Danni_Click(); });
    // The Danni entry exists and keeps its object name, but it is hidden and disabled, so neither
    // the menu nor its caption can trigger it.
    danni->setVisible(false);
    danni->setEnabled(false);
}
