/*
 * Builds the settings window's widgets over a `SettingsWindow` state: a colour swatch, captions,
 * three sliders with their value labels, four option buttons, three lists and a preview line, each
 * tied to its state member by `Binding::bindControl` or, for the lists, by `BoundList` itself. The
 * learner's slider moves and option clicks reach the state through `FatalError::guard`. The
 * state's changes come back through the bind callbacks, which block the widget's signals while
 * they write the value in. The constructor then sets the tab order and the first focus, builds the
 * menu and hands the window to a `FormBinding`.
 */
#include "ui/settingswindowview.h"

#include "appearance/settingswindow.h"
#include "ui/binding.h"
#include "ui/boundlist.h"
#include "ui/fatalerror.h"
#include "ui/picturebox.h"
#include "ui/readonlyline.h"
#include "ui/widgetsetup.h"

#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

using namespace Qt::StringLiterals;
using WidgetNames::indexed;
using WidgetNames::named;

namespace {

// Indexed by the caption's number, so `state.Label_Cv` must have at most nine entries. Captions 0
// to 2 get no tip text.
const std::array<QString, 9> labelTips = {
    QString(), QString(), QString(),
    u"Показва цифровата стойност на формирания цвят в 16-ична бройна система "_s,
    u"Показва размера на буквите във формирания текст "_s,
    u"За настройване цвета на фона на формата "_s,
    u"За настройване цвета на фона в текстовите полета "_s,
    u" За настройване цвета на текста в текстовите полета "_s,
    u" За настройване цвета на фона на бутоните "_s};
// Each of these arrays is indexed by the slider's, option's or list's number in the loops below.
// Their sizes must match those loops' counts.
const std::array<QString, 3> sliderTips = {u"Промяна на стойн остта на червената съставка "_s,
                                           u"Промяна на стойн остта на зелената съставка "_s,
                                           u"Промяна на стойн остта на синята съставка "_s};
const std::array<QString, 3> valueTips = {u"Цифрова стойност на червения цвят в обхвата [0 - 255] "_s,
                                          u"Цифрова стойност на зеления цвят в обхвата [0 - 255] "_s,
                                          u"Цифрова стойност на синия цвят в обхвата [0 - 255] "_s};
const std::array<QString, 4> optionTips = {u" За настройване цвета на фона на формата "_s,
                                           u" За настройване цвета на фона в текстовите полета "_s,
                                           u" За настройване цвета на текста в текстовите полета "_s,
                                           u" За настройване цвета на фона на бутоните "_s};
const std::array<QString, 3> sliderNames = {u"Червена съставка"_s, u"Зелена съставка"_s, u"Синя съставка"_s};
// The captions beside the option buttons.
const std::array<QString, 4> optionNames = {u"Цвят форма"_s, u"Фон текст"_s, u"Цвят текст"_s, u"Цвят бутон"_s};
const std::array<QString, 3> listNames = {u"Шрифт"_s, u"Размер на шрифта"_s, u"Неизползван списък"_s};
const std::array<QString, 3> listTips = {u" Определя избрания шрифт "_s, u" Определя размера на буквите "_s,
                                         u" Определя размера на буквите "_s};

} // namespace

SettingsWindowView::SettingsWindowView(SettingsWindow &state) : m_state(state)
{
    // Closing this window alone is not counted toward `lastWindowClosed`, so it never ends the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Each binding is given the same horizontal logical DPI.
    const int dpi = logicalDpiX();
    setWindowIcon(QIcon(u":/icons/vomar-colours-16.png"_s));

    // Every widget below is a child of this client widget, not of the window itself.
    QWidget *client = setUpFixedWindow(this, u"Cwiat"_s);

    auto *swatch = named(new PictureBox(client), u"picColor"_s, u"Получен изходен цвят"_s);
    swatch->setFocusPolicy(Qt::StrongFocus);
    swatch->setAccessibleName(u"Получен цвят"_s);
    Binding::bindControl(swatch, state.picColor, dpi);

    for (int i = 0; i < int(state.Label_Cv.size()); ++i) {
        auto *label = named(new QLabel(client), indexed("Label_Cv", i), labelTips[i]);
        label->setAlignment(Qt::AlignCenter);
        Binding::bindControl(label, state.Label_Cv[i], dpi);
    }

    std::array<QSlider *, 3> sliders{};
    for (qint16 i = 0; i < 3; ++i) {
        auto *value = named(new QLabel(client), indexed("Label_ST", i), valueTips[i]);
        value->setAlignment(Qt::AlignCenter);
        Binding::bindControl(value, state.Label_ST[i], dpi);

        // Kept in `sliders` for the tab order built further down.
        QSlider *slider = sliders[i] = named(new QSlider(Qt::Horizontal, client), indexed("Slider1", i), sliderTips[i]);
        slider->setAccessibleName(sliderNames[i]);
        slider->setRange(Slider::minimum, Slider::maximum);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setFocusPolicy(Qt::StrongFocus);
        // Runs when the state's position changes; the slider's signals are blocked while it takes
        // the new value.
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

    std::array<QRadioButton *, 4> options{};
    for (qint16 i = 0; i < 4; ++i) {
        // Kept in `options` for the tab order. The option's number `i` is what `chooseOption`
        // receives.
        QRadioButton *option = options[i] = named(new QRadioButton(client), indexed("Option1", i), optionTips[i]);
        option->setAccessibleName(optionNames[i]);
        Binding::bindControl(option, state.Option1[i], dpi, [option, &button = state.Option1[i]] {
            const QSignalBlocker blocker(option);
            option->setChecked(button.isChecked());
        });
        // `clicked` is emitted for the learner's clicks, not for `setChecked` in the callback
        // above.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { FatalError::guard([&] { m_state.chooseOption(i); }); });
    }

    std::array<BoundList *, 3> lists{};
    for (int i = 0; i < 3; ++i) {
        // The list is given its state member and DPI in its constructor, so it needs no
        // `bindControl` call.
        lists[i] = named(new BoundList(state.List_font[i], dpi, client), indexed("List_font", i), listTips[i]);
        lists[i]->setAccessibleName(listNames[i]);
    }

    auto *preview = named(new ReadOnlyLine(client), u"Text_Cv_0"_s,
                          u"Полето илюстрира шрифт, размер на букви, цвят и фон на букви "_s);
    preview->setAccessibleName(u"Образец на шрифта"_s);
    preview->setAlignment(Qt::AlignCenter);
    Binding::bindControl(preview, state.Text_Cv, dpi);

    // Each `setTabOrder` places the second widget right after the first, so Tab goes from the
    // swatch, through the three sliders, the font size list and the preview, to the first option.
    const std::array<QWidget *, 7> tabOrder = {swatch,   sliders[0], sliders[1], sliders[2],
                                               lists[1], preview,    options[0]};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The swatch can take this focus only because its policy was set to `StrongFocus` above.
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
    // Hidden and disabled, so neither its menu item nor its action can run the handler.
    QAction *danni = addMenuEntry(this, u"Danni"_s, u"mnu_Danni"_s, [this] { m_state.mnu_Danni_Click(); });
    danni->setVisible(false);
    danni->setEnabled(false);
}
