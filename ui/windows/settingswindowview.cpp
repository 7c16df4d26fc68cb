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
    setAttribute(Qt::WA_QuitOnClose, false);
    const int dpi = logicalDpiX();
    setWindowIcon(QIcon(u":/icons/vomar-colours-16.png"_s));

    QWidget *client = setUpFixedWindow(this, u"Cwiat"_s);
    const Layout &layout = settingsWindowLayout();

    auto *swatch = namedAfterRow(new PictureBox(client), layout.row(u"picColor"_s));
    swatch->setFocusPolicy(Qt::StrongFocus);
    Binding::bindControl(swatch, state.picColor, dpi);

    for (int i = 0; i < int(state.Label_Cv.size()); ++i) {
        auto *label = namedAfterRow(new QLabel(client), layout.row("Label_Cv", i));
        label->setAlignment(Qt::AlignCenter);
        Binding::bindControl(label, state.Label_Cv[i], dpi);
    }

    for (qint16 i = 0; i < 3; ++i) {
        auto *value = namedAfterRow(new QLabel(client), layout.row("Label_ST", i));
        value->setAlignment(Qt::AlignCenter);
        Binding::bindControl(value, state.Label_ST[i], dpi);

        auto *slider = namedAfterRow(new QSlider(Qt::Horizontal, client), layout.row("Slider1", i));
        slider->setRange(Slider::minimum, Slider::maximum);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setFocusPolicy(Qt::StrongFocus);
        Binding::bindControl(slider, state.Slider1[i], dpi, [slider, &position = state.Slider1[i]] {
            const QSignalBlocker blocker(slider);
            slider->setValue(position.position());
        });
        // Only the learner's moves trigger actions; the new position is the
        // slider's position, its value follows after this.
        connect(slider, &QSlider::actionTriggered, this, [this, slider, i] {
            FatalError::guard([&] { m_state.moveSlider(i, slider->sliderPosition()); });
        });
    }

    for (qint16 i = 0; i < 4; ++i) {
        auto *option = namedAfterRow(new QRadioButton(client), layout.row("Option1", i));
        Binding::bindControl(option, state.Option1[i], dpi, [option, &button = state.Option1[i]] {
            const QSignalBlocker blocker(option);
            option->setChecked(button.isChecked());
        });
        connect(option, &QRadioButton::clicked, this,
                [this, i] { FatalError::guard([&] { m_state.chooseOption(i); }); });
    }

    for (int i = 0; i < 3; ++i)
        namedAfterRow(new BoundList(state.List_font[i], dpi, client), layout.row("List_font", i));

    auto *preview = namedAfterRow(new ReadOnlyLine(client), layout.row("Text_Cv", 0));
    preview->setAlignment(Qt::AlignCenter);
    Binding::bindControl(preview, state.Text_Cv, dpi);

    orderTabs(client, layout);
    swatch->setFocus();

    buildMenu();
    auto *form = new FormBinding(this, client, menuBar(), state.window, dpi);
    form->centreOnFirstShow();
}

SettingsWindowView::~SettingsWindowView() = default;

void SettingsWindowView::buildMenu()
{
    addMenuEntry(this, u"&Запис"_s, u"mnu_zapis"_s, [this] { m_state.mnu_zapis_Click(); });
    addMenuEntry(this, u"&Отказ"_s, u"mnu_Otkaz"_s, [this] { m_state.mnu_Otkaz_Click(); });
    QAction *danni = addMenuEntry(this, u"Danni"_s, u"mnu_Danni"_s, [this] { m_state.mnu_Danni_Click(); });
    danni->setVisible(false);
    danni->setEnabled(false);
}
