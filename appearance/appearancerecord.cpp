// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/appearancerecord.h"

#include "app/testwindow.h"
#include "base/numbers.h"
#include "base/stringlist.h"

using namespace Qt::StringLiterals;

namespace AppearanceRecord {

Colour colourAt(const StringList &record, int item)
{
    // The item's leading number, cut to a whole 64-bit value. An item that is not a number gives
    // colour 0.
    return Colour(qint64(Numbers::numericValue(record.item(item))));
}

int wholeNumberAt(const StringList &record, int item)
{
    // Rounds half to even and raises a fault outside 16 bits. "128" gives 128.
    return Numbers::toInt16(Numbers::numericValue(record.item(item)));
}

void apply(TestWindow &window)
{
    // The record is read in place. Only colour targets 0 to 2 are used here, and the counter gets
    // colours but no font.
    const StringList &record = window.Cweta;
    const Colour background = colourAt(record, colourItem(1));
    const Colour text = colourAt(record, colourItem(2));
    const QString fontName = record.item(fontNameItem);
    const double fontSize = Numbers::numericValue(record.item(fontSizeItem));

    window.window.setBackground(colourAt(record, colourItem(0)));
    for (ListBox &list : window.Slowo)
        list.setBackground(background);
    window.Prowerka[0].setBackground(background);
    window.Ndapis.setBackground(background);
    for (ListBox &list : window.Slowo)
        list.setForeground(text);
    window.Ndapis.setForeground(text);
    window.Prowerka[0].setForeground(text);
    for (ListBox &list : window.Slowo)
        list.setFontName(fontName);
    window.Prowerka[0].setFontName(fontName);
    for (ListBox &list : window.Slowo)
        list.setFontSize(fontSize);
    window.Prowerka[0].setFontSize(fontSize);
}

} // namespace AppearanceRecord
