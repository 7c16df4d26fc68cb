// SPDX-License-Identifier: GPL-3.0-or-later
// A window's layout table: its rows found by name, its tab order, and the
// faults a wrong table is.

#include "base/fault.h"
#include "base/layout.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;

class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsByNameAndArrayMember();
    void tabOrderFollowsTheIndices();
    void faults_data();
    void faults();
};

// A row can be found by its full name or by an array name and index, which are joined with an
// underscore: ("Uprawl", 1) finds "Uprawl_1".
void LayoutTest::rowsByNameAndArrayMember()
{
    const Layout layout{{.kind = LayoutRow::Kind::Button, .name = u"Uprawl_0"_s, .caption = u"Избрах"_s},
                        {.kind = LayoutRow::Kind::Button, .name = u"Uprawl_1"_s, .caption = u"Върни"_s}};
    QCOMPARE(layout.row(u"Uprawl_0"_s).caption, u"Избрах"_s);
    QCOMPARE(layout.row("Uprawl", 1).caption, u"Върни"_s);
}

// Rows come out in ascending tabIndex, and gaps are skipped. A row with no tabIndex, like the
// label here, is left out.
void LayoutTest::tabOrderFollowsTheIndices()
{
    // Out of the table's order, with a gap, and a label that Tab passes by.
    const Layout layout{{.name = u"Uprawl_0"_s, .tabIndex = 4},
                        {.name = u"Label1"_s},
                        {.name = u"Slowo_1"_s, .tabIndex = 2},
                        {.name = u"Slowo_0"_s, .tabIndex = 0}};
    QCOMPARE(layout.tabOrder(), (QStringList{u"Slowo_0"_s, u"Slowo_1"_s, u"Uprawl_0"_s}));
}

void LayoutTest::faults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no such row") << u"row"_s;
    QTest::newRow("two rows share a tab index") << u"tab"_s;
}

// Each case must throw a ProgramFault, and reaching QFAIL means none was thrown. The message is
// compared word for word.
void LayoutTest::faults()
{
    QFETCH(QString, fault);
    const Layout layout{{.name = u"Slowo_0"_s, .tabIndex = 0},
                        {.name = u"Slowo_1"_s, .tabIndex = 1},
                        {.name = u"Slowo_2"_s, .tabIndex = 1}};
    try {
        if (fault == u"row"_s)
            (void)layout.row("Slowo", 3);
        else
            (void)layout.tabOrder();
        QFAIL("no fault");
    } catch (const ProgramFault &f) {
        // A missing row is named in full as Slowo_3. A shared tab index names both rows in table
        // order, followed by the index.
        const QString expected = fault == u"row"_s
                                     ? u"Подредбата няма контрола Slowo_3."_s
                                     : u"Подредбата дава на Slowo_1 и Slowo_2 едно и също място 1 в реда на Tab."_s;
        QCOMPARE(QString::fromStdString(f.what()), expected);
    }
}

QTEST_GUILESS_MAIN(LayoutTest)
#include "tst_layout.moc"
