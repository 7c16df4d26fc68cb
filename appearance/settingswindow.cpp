// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/settingswindow.h"

#include "app/testwindow.h"
#include "appearance/appearancerecord.h"
#include "appearance/settingswindowlayout.h"
#include "base/numbers.h"

using namespace Qt::StringLiterals;
using AppearanceRecord::colourAt;
using AppearanceRecord::colourItem;
using AppearanceRecord::componentItem;

namespace {

QStringList numbers(int first, int last)
{
    QStringList list;
    // An inclusive range: numbers(8, 14) gives the seven texts "8" through "14". When first is
    // greater than last, the list is empty.
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

ListBox presetList(int index, const QStringList &items)
{
    // Builds the list from the layout row named List_font at this index, then appends the items in
    // the given order.
    ListBox list = fromLayout<ListBox>(settingsWindowLayout().row("List_font", index));
    for (const QString &item : items)
        list.append(item);
    return list;
}

} // namespace

// The window as built, before its opening sequence runs.
SettingsWindow::SettingsWindow(TestWindow &owner, FontToolkit fonts, const Collation &collation)
    : window(u"Формиране на цвят/избор на шрифт"_s, 5535, 4710),
      picColor(fromLayout(settingsWindowLayout().row(u"picColor"_s))),
      Label_Cv(arrayFromLayout<Control, 9>(settingsWindowLayout(), "Label_Cv")),
      Label_ST(arrayFromLayout<Control, 3>(settingsWindowLayout(), "Label_ST")),
      Slider1(arrayFromLayout<Slider, 3>(settingsWindowLayout(), "Slider1")),
      Option1(arrayFromLayout<OptionButton, 4>(settingsWindowLayout(), "Option1")),
      List_font{listFromLayout(settingsWindowLayout().row("List_font", 0), collation), presetList(1, numbers(8, 14)),
                presetList(2, numbers(1, 19))},
      Text_Cv(fromLayout(settingsWindowLayout().row("Text_Cv", 0))),
      m_owner(owner),
      m_fonts(std::move(fonts)),
      m_fontName(Text_Cv.fontName().value_or(QString()))
{
    window.setBackground(8421504);
    // The first option button is the one selected as built.
    Option1[0].setChecked(true);
    for (qint16 i = 0; i < qint16(List_font.size()); ++i)
        List_font[i].setSelectionHandler([this, i] { List_font_Click(i); });
}

StringList &SettingsWindow::record()
{
    // The window edits the test window's own record, not a copy. Slider and font edits therefore
    // stay in the record even when "Отказ" only hides the window; only "Запис" shows them on the
    // test window.
    return m_owner.Cweta;
}

void SettingsWindow::Form_Load()
{
    // Target 0 matches the first option button, which is checked as built, so the sliders set
    // below belong to the checked option.
    m_target = 0;
    // Must be taken before Fill_Font_List, which selects the row whose name equals it.
    m_fontName = record().item(AppearanceRecord::fontNameItem);
    // Fill_Font_List clears the font list and selects the record's font by
    // itself; the opening does both too, on purpose, so that each keeps its
    // whole sequence. The repeats change nothing: the second selection finds
    // the row that is current already, which runs no handler.
    List_font[0].clear();
    Fill_Font_List();
    for (int i = 0; i < List_font[0].count(); ++i)
        if (List_font[0].item(i) == record().item(AppearanceRecord::fontNameItem))
            List_font[0].setCurrentIndex(i);
    Text_Cv.setFontSize(Numbers::numericValue(record().item(AppearanceRecord::fontSizeItem)));
    // The size rows are matched by exact text, so a record size outside 8 to 14 selects no row.
    // Selecting a new row runs the size handler, which writes the realised size back into the
    // record.
    for (int i = 0; i < List_font[1].count(); ++i)
        if (List_font[1].item(i) == record().item(AppearanceRecord::fontSizeItem))
            List_font[1].setCurrentIndex(i);
    // Recomputes every target's components from its colour, so this must come before the sliders
    // read target 0's components just below.
    Opredeli_cwqt();
    for (int i = 0; i < 3; ++i)
        Slider1[i].setPosition(AppearanceRecord::wholeNumberAt(record(), componentItem(0, i)));
}

void SettingsWindow::Fill_Font_List()
{
    List_font[0].clear();
    for (const QString &name : m_fonts.screenFonts())
        List_font[0].append(name);
    for (int j = 0; j < List_font[0].count(); ++j)
        if (List_font[0].item(j) == m_fontName)
            List_font[0].setCurrentIndex(j);
}

void SettingsWindow::cwetowe_RGB(const Colour &colour)
{
    // Kept in m_components, which Opredeli_cwqt reads straight after each call.
    m_components = Colours::split(colour);
}

void SettingsWindow::Opredeli_cwqt()
{
    const Colour windowColour = colourAt(record(), colourItem(0));
    picColor.setBackground(windowColour);
    Option1[0].setBackground(windowColour);
    Text_Cv.setBackground(colourAt(record(), colourItem(1)));
    Option1[1].setBackground(colourAt(record(), colourItem(1)));
    Text_Cv.setForeground(colourAt(record(), colourItem(2)));
    Option1[2].setBackground(colourAt(record(), colourItem(2)));
    Option1[3].setBackground(colourAt(record(), colourItem(3)));
    for (int k = 0; k < AppearanceRecord::targetCount; ++k) {
        // For target k the colour at 4k+3 is split into the components at 4k+4 to 4k+6. For
        // example k = 1 reads item 7 and writes items 8, 9 and 10.
        cwetowe_RGB(colourAt(record(), colourItem(k)));
        record().replace(componentItem(k, 0), QString::number(m_components.red));
        record().replace(componentItem(k, 1), QString::number(m_components.green));
        record().replace(componentItem(k, 2), QString::number(m_components.blue));
    }
}

void SettingsWindow::Otdelni_Update()
{
    for (int i = 0; i < 3; ++i)
        Label_ST[i].setText(QString::number(Slider1[i].position()));
    // The target picks which preview takes the working colour. Target 3 has no preview here, so
    // only its option button changes; the sample box at the bottom changes for every target.
    switch (m_target) {
    case 0:
        window.setBackground(m_workingColour);
        Option1[0].setBackground(m_workingColour);
        break;
    case 1:
        Text_Cv.setBackground(m_workingColour);
        Option1[1].setBackground(m_workingColour);
        break;
    case 2:
        Text_Cv.setForeground(m_workingColour);
        Option1[2].setBackground(m_workingColour);
        break;
    case 3:
        Option1[3].setBackground(m_workingColour);
        break;
    default:
        break;
    }
    picColor.setBackground(m_workingColour);
    // Shows the colour in decimal and in upper-case hexadecimal: 255 gives "255 /HFF".
    Label_Cv[3].setText(u"Цвят в 10/16-тичен код = "_s + QString::number(m_workingColour) + u" /H"_s
                        + QString::number(m_workingColour, 16).toUpper());
}

void SettingsWindow::List_font_Click(qint16 index)
{
    if (index == 0) {
        const QString name = List_font[0].item(List_font[0].currentIndex());
        Text_Cv.setFontName(name);
        // The chosen name goes into the record at once, ahead of any "Запис".
        record().replace(AppearanceRecord::fontNameItem, name);
    } else if (index == 1) {
        Text_Cv.setFontSize(Numbers::numericValue(List_font[1].item(List_font[1].currentIndex())));
        // Asks the toolkit what size this font really takes, falling back on the name read at
        // opening when the sample has no font name of its own. The result is rounded to a whole
        // number before it is stored, so the record holds the realised size, not the one picked.
        // fontSize is dereferenced directly because it was set on the line above.
        const double realised = m_fonts.realisedPointSize(Text_Cv.fontName().value_or(m_fontName),
                                                          *Text_Cv.fontSize());
        record().replace(AppearanceRecord::fontSizeItem, QString::number(Numbers::toInt16(realised)));
    }
}

void SettingsWindow::composeWorkingColour()
{
    m_workingColour = Colours::compose(Slider1[0].position(), Slider1[1].position(), Slider1[2].position());
}

void SettingsWindow::Option1_Click(qint16 index)
{
    m_target = index;
    // Loads the sliders from the components stored for the new target, then composes the working
    // colour from those positions.
    for (int i = 0; i < 3; ++i)
        Slider1[i].setPosition(AppearanceRecord::wholeNumberAt(record(), componentItem(index, i)));
    composeWorkingColour();
    Otdelni_Update();
}

void SettingsWindow::Slider1_Scroll(qint16 index)
{
    const int colour = colourItem(m_target);
    // The component item is the colour item + 1 + slider index. For example target 2's green
    // slider (index 1) writes item 13, and item 11 then receives the composed colour, keeping the
    // colour and its components in step.
    record().replace(colour + 1 + index, QString::number(Slider1[index].position()));
    composeWorkingColour();
    record().replace(colour, QString::number(m_workingColour));
    Otdelni_Update();
}

void SettingsWindow::mnu_zapis_Click()
{
    // The record is shown on the test window before this window hides.
    AppearanceRecord::apply(m_owner);
    close();
}

void SettingsWindow::mnu_Otkaz_Click()
{
    close();
}

void SettingsWindow::mnu_Danni_Click() {}

void SettingsWindow::chooseOption(qint16 index)
{
    // Checks only the chosen button, then runs its click handler as a click on it would.
    for (int i = 0; i < int(Option1.size()); ++i)
        Option1[i].setChecked(i == index);
    Option1_Click(index);
}

void SettingsWindow::moveSlider(qint16 index, int position)
{
    // Sets the position and then runs the scroll handler explicitly, so the record and the
    // previews follow the new position.
    Slider1[index].setPosition(position);
    Slider1_Scroll(index);
}

void SettingsWindow::close()
{
    // Only hides the window; the host keeps the object until the next opening replaces it.
    window.hide();
}
