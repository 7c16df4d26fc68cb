// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/settingswindowlayout.h"

using namespace Qt::StringLiterals;
using Kind = LayoutRow::Kind;

// Builds the settings window's table once, as a function-local static, so every call returns the
// same rows and the reference stays valid for the rest of the program. Picture, sliders, size
// list, sample line and the first option button carry tab places 0 to 6, and Layout::tabOrder
// faults if two share one. The remaining rows have none. Array members are named with their index,
// so Layout::row("Slider1", 2) finds "Slider1_2". List_font_0 is the only row marked sorted, so
// listFromLayout gives it the collation.
const Layout &settingsWindowLayout()
{
    // Used only by the rows that name it; rows without a font name, such as the picture, sliders,
    // option buttons and List_font_0, keep the window's font. These locals are read only while the
    // static table is first built.
    const QString font = u"Times New Roman"_s;
    // Points, as Control::setFontSize takes them, for each row that also sets the font name.
    constexpr double size = 9.75;
    // The rows of the colour components line up at these tops; the fourth,
    // the buttons' colour, is hidden.
    constexpr double row0 = 1560, row1 = 2040, row2 = 2520, row3 = 3000;
    // Worked through Colours::compose: 192 is red 192; 49152 is 192 * 256, green 192; 12582912 is
    // 192 * 65536, blue 192. The labels for each component take these as their foreground. The
    // picture's background 12632256 is their sum, the grey 192, 192, 192.
    constexpr Colour red = 192, green = 49152, blue = 12582912;
    // Rows in the tab order, then the controls outside it.
    // clang-format off
    static const Layout layout = {
        {.kind = Kind::Picture, .name = u"picColor"_s, .geometry = {240, 120, 5055, 915}, .background = 12632256,
         .toolTip = u"Получен изходен цвят"_s, .accessibleName = u"Получен цвят"_s, .tabIndex = 0},
        {.kind = Kind::Slider, .name = u"Slider1_0"_s, .geometry = {440, row0, 3000, 315},
         .toolTip = u"Промяна на стойн остта на червената съставка "_s, .accessibleName = u"Червена съставка"_s,
         .tabIndex = 1},
        {.kind = Kind::Slider, .name = u"Slider1_1"_s, .geometry = {440, row1, 3000, 315},
         .toolTip = u"Промяна на стойн остта на зелената съставка "_s, .accessibleName = u"Зелена съставка"_s,
         .tabIndex = 2},
        {.kind = Kind::Slider, .name = u"Slider1_2"_s, .geometry = {440, row2, 3000, 315},
         .toolTip = u"Промяна на стойн остта на синята съставка "_s, .accessibleName = u"Синя съставка"_s,
         .tabIndex = 3},
        {.kind = Kind::List, .name = u"List_font_1"_s, .geometry = {3840, 3840, 855, 735}, .fontName = font,
         .fontSize = size, .toolTip = u" Определя размера на буквите "_s, .accessibleName = u"Размер на шрифта"_s,
         .tabIndex = 4},
        {.kind = Kind::Line, .name = u"Text_Cv_0"_s, .geometry = {600, 4200, 2655, 405}, .caption = u"Шрифт"_s,
         .fontName = font, .fontSize = size, .toolTip = u"Полето илюстрира шрифт, размер на букви, цвят и фон на букви "_s,
         .accessibleName = u"Образец на шрифта"_s, .tabIndex = 5},
        // The option buttons form one group: Tab reaches the first, the
        // arrows the others.
        {.kind = Kind::Option, .name = u"Option1_0"_s, .geometry = {3860, row0, 345, 285},
         .toolTip = u" За настройване цвета на фона на формата "_s, .accessibleName = u"Цвят форма"_s, .tabIndex = 6},
        {.kind = Kind::Option, .name = u"Option1_1"_s, .geometry = {3860, row1, 345, 285},
         .toolTip = u" За настройване цвета на фона в текстовите полета "_s, .accessibleName = u"Фон текст"_s},
        {.kind = Kind::Option, .name = u"Option1_2"_s, .geometry = {3860, row2, 345, 285},
         .toolTip = u" За настройване цвета на текста в текстовите полета "_s, .accessibleName = u"Цвят текст"_s},
        {.kind = Kind::Option, .name = u"Option1_3"_s, .geometry = {3860, row3, 345, 285}, .visible = false,
         .toolTip = u" За настройване цвета на фона на бутоните "_s, .accessibleName = u"Цвят бутон"_s},

        {.kind = Kind::Label, .name = u"Label_Cv_0"_s, .geometry = {120, row0, 320, 315}, .caption = u"Ч"_s,
         .foreground = red, .fontName = font, .fontSize = size},
        {.kind = Kind::Label, .name = u"Label_Cv_1"_s, .geometry = {120, row1, 320, 315}, .caption = u"З"_s,
         .foreground = green, .fontName = font, .fontSize = size},
        {.kind = Kind::Label, .name = u"Label_Cv_2"_s, .geometry = {120, row2, 320, 315}, .caption = u"С"_s,
         .foreground = blue, .fontName = font, .fontSize = size},
        {.kind = Kind::Label, .name = u"Label_Cv_3"_s, .geometry = {795, 1150, 4020, 255}, .caption = u"Цвят"_s,
         .fontName = font, .fontSize = size,
         .toolTip = u"Показва цифровата стойност на формирания цвят в 16-ична бройна система "_s},
        {.kind = Kind::Label, .name = u"Label_Cv_4"_s, .geometry = {3860, 3450, 1490, 285},
         .caption = u"Размер  шрифт"_s, .fontName = font, .fontSize = size,
         .toolTip = u"Показва размера на буквите във формирания текст "_s},
        {.kind = Kind::Label, .name = u"Label_Cv_5"_s, .geometry = {4200, row0, 1155, 285}, .caption = u"Цвят форма"_s,
         .fontName = font, .fontSize = size, .toolTip = u"За настройване цвета на фона на формата "_s},
        {.kind = Kind::Label, .name = u"Label_Cv_6"_s, .geometry = {4200, row1, 1155, 285}, .caption = u"Фон текст"_s,
         .fontName = font, .fontSize = size, .toolTip = u"За настройване цвета на фона в текстовите полета "_s},
        {.kind = Kind::Label, .name = u"Label_Cv_7"_s, .geometry = {4200, row2, 1155, 285}, .caption = u"Цвят текст"_s,
         .fontName = font, .fontSize = size, .toolTip = u" За настройване цвета на текста в текстовите полета "_s},
        {.kind = Kind::Label, .name = u"Label_Cv_8"_s, .geometry = {4200, row3, 1155, 285}, .caption = u"Цвят бутон"_s,
         .fontName = font, .fontSize = size, .visible = false,
         .toolTip = u" За настройване цвета на фона на бутоните "_s},
        {.kind = Kind::Label, .name = u"Label_ST_0"_s, .geometry = {3440, row0, 315, 315}, .caption = u"R"_s,
         .foreground = red, .fontName = font, .fontSize = size,
         .toolTip = u"Цифрова стойност на червения цвят в обхвата [0 - 255] "_s},
        {.kind = Kind::Label, .name = u"Label_ST_1"_s, .geometry = {3440, row1, 315, 315}, .caption = u"G"_s,
         .foreground = green, .fontName = font, .fontSize = size,
         .toolTip = u"Цифрова стойност на зеления цвят в обхвата [0 - 255] "_s},
        {.kind = Kind::Label, .name = u"Label_ST_2"_s, .geometry = {3440, row2, 315, 315}, .caption = u"B"_s,
         .foreground = blue, .fontName = font, .fontSize = size,
         .toolTip = u"Цифрова стойност на синия цвят в обхвата [0 - 255] "_s},
        {.kind = Kind::List, .name = u"List_font_0"_s, .geometry = {600, 2900, 2655, 1200}, .visible = false,
         .sorted = true, .toolTip = u" Определя избрания шрифт "_s, .accessibleName = u"Шрифт"_s},
        {.kind = Kind::List, .name = u"List_font_2"_s, .geometry = {0, 3120, 150, 1485}, .fontName = font,
         .fontSize = size, .visible = false, .toolTip = u" Определя размера на буквите "_s,
         .accessibleName = u"Неизползван списък"_s},
    };
    // clang-format on
    return layout;
}
