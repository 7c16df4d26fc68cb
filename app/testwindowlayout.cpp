// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testwindowlayout.h"

using namespace Qt::StringLiterals;
using Kind = LayoutRow::Kind;

// The layout is a function-local static, built on the first call and shared by every caller, so
// the returned reference lives until the program ends. Rows are found by the name prefix and index
// ("Slowo", 2 finds "Slowo_2"). Only the two phrase lists are sorted, so the answers list keeps
// its order of entry. "Оцени" starts disabled and the verdict box starts hidden. Grafika_1 is
// hidden and has no tab index; it holds the picture that Show_Picture copies when a phrase has
// none.
const Layout &testWindowLayout()
{
    // One tooltip shared by both phrase lists.
    const QString pick = u"Посочете елемента в релацията"_s;
    // Rows in the tab order. The counter follows the buttons that change
    // it; the verdict box joins the order once marking shows it.
    // clang-format off
    static const Layout layout = {
        {.kind = Kind::List, .name = u"Slowo_0"_s, .geometry = {240, 480, 6105, 2055}, .sorted = true,
         .toolTip = pick, .accessibleName = u"Изрази отляво"_s, .tabIndex = 0},
        {.kind = Kind::List, .name = u"Slowo_1"_s, .geometry = {6360, 480, 3375, 2055}, .sorted = true,
         .toolTip = pick, .accessibleName = u"Изрази отдясно"_s, .tabIndex = 1},
        {.kind = Kind::List, .name = u"Slowo_2"_s, .geometry = {840, 2640, 9375, 1485},
         .toolTip = u"Набор от вече въведени отговори"_s, .accessibleName = u"Въведени отговори"_s, .tabIndex = 2},
        {.kind = Kind::Button, .name = u"Uprawl_0"_s, .geometry = {1200, 4200, 1215, 375}, .caption = u"Избрах"_s,
         .background = 33023, .toolTip = u"Натиснете бутон за избор"_s, .tabIndex = 3},
        {.kind = Kind::Button, .name = u"Uprawl_1"_s, .geometry = {4680, 4200, 1215, 375}, .caption = u"Върни"_s,
         .background = 8454143, .toolTip = u"Изтрива / възстановява направения избор"_s, .tabIndex = 4},
        {.kind = Kind::Button, .name = u"Uprawl_2"_s, .geometry = {8400, 4200, 1215, 375}, .caption = u"Оцени"_s,
         .background = 16761024, .enabled = false, .toolTip = u"Преустановява теста и формира оценка"_s,
         .tabIndex = 5},
        {.kind = Kind::Label, .name = u"Ndapis"_s, .geometry = {4440, 0, 1455, 375}, .caption = u"Оставащи:"_s,
         .background = 8438015, .toolTip = u"Извежда резултатите в края на теста"_s, .tabIndex = 6},
        {.kind = Kind::Line, .name = u"Prowerka_1"_s, .geometry = {10440, 3120, 495, 495},
         .background = Colours::green, .visible = false, .toolTip = u"зелено - Вярно; червено - Грешно"_s,
         .accessibleName = u"Оценка на отговора"_s, .tabIndex = 7},
        {.kind = Kind::TextBox, .name = u"Prowerka_0"_s, .geometry = {1800, 4680, 9135, 2055},
         .background = 14737632, .accessibleName = u"Обяснение"_s, .tabIndex = 8},
        {.kind = Kind::Button, .name = u"Uprawl_3"_s, .geometry = {9720, 50, 1215, 375}, .caption = u"Обясни"_s,
         .background = 49152, .toolTip = u"Дава обяснения"_s, .tabIndex = 9},
        {.kind = Kind::Picture, .name = u"Grafika_0"_s, .geometry = {120, 4680, 1575, 1335},
         .accessibleName = u"Картина на израза"_s, .tabIndex = 10},
        {.kind = Kind::Picture, .name = u"Grafika_1"_s, .geometry = {120, 5760, 1575, 1335}, .visible = false,
         .accessibleName = u"Празна картина"_s},
    };
    // clang-format on
    return layout;
}
