// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testwindow.h"

#include "app/testwindowlayout.h"

using namespace Qt::StringLiterals;

namespace {

QStringList numbersFromOne(int last)
{
    QStringList numbers;
    for (int k = 1; k <= last; ++k)
        numbers << QString::number(k);
    return numbers;
}

} // namespace

QStringList TestWindow::defaultAppearance()
{
    // Target 1's components do not match its colour; every opening of the
    // settings window recomputes the components from the colours.
    // The record's groups, a line each.
    // clang-format off
    return {u"всичко това е за управление на цветове"_s,
            u"Times New Roman"_s, u"12"_s,
            u"128"_s, u"128"_s, u"0"_s, u"0"_s,
            u"16777215"_s, u"0"_s, u"128"_s, u"0"_s,
            u"8"_s, u"8"_s, u"0"_s, u"0"_s,
            u"192"_s, u"192"_s, u"0"_s, u"0"_s};
    // clang-format on
}

// The window as built, before its load handler runs.
TestWindow::TestWindow(TestDefinition test, const Collation &collation)
    : window(QString(29, u' '), 11910, 7005),
      Slowo{listFromLayout(testWindowLayout().row("Slowo", 0), collation),
            listFromLayout(testWindowLayout().row("Slowo", 1), collation),
            listFromLayout(testWindowLayout().row("Slowo", 2), collation)},
      dum_N{StringList(), StringList(), StringList(), StringList(),
            StringList(numbersFromOne(50)), StringList(numbersFromOne(50))},
      Nastroiki(QStringList{u"Zapiswam po-malkiq broj"_s}),
      Cweta(defaultAppearance()),
      Ndapis(fromLayout(testWindowLayout().row(u"Ndapis"_s))),
      Prowerka(arrayFromLayout<Control, 2>(testWindowLayout(), "Prowerka")),
      Uprawl(arrayFromLayout<Control, 4>(testWindowLayout(), "Uprawl")),
      Grafika(arrayFromLayout<Control, 2>(testWindowLayout(), "Grafika")),
      m_test(std::move(test))
{
    window.setBackground(32768);
    for (qint16 i = 0; i < qint16(Slowo.size()); ++i)
        Slowo[i].setSelectionHandler([this, i] { Slowo_Click(i); });
    for (qint16 i = 0; i < qint16(dum_N.size()); ++i)
        dum_N[i].setSelectionHandler([this, i] { dum_N_Click(i); });
}

void TestWindow::Izhod_Click()
{
    if (m_exit)
        m_exit();
}

void TestWindow::Cwqt_Click()
{
    if (m_color)
        m_color();
}
