// SPDX-License-Identifier: GPL-3.0-or-later
// A window's state on its widget, on the offscreen platform.

#include "base/fault.h"
#include "testsupport.h"
#include "ui/binding/binding.h"

#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int dpi = 96;

} // namespace

class FormBindingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void aWindowIsShownByOneViewAtATime();
};

void FormBindingTest::init()
{
    TestSupport::failOnStrayWarnings();
}

// As for a control: a second view of a window fails and the first goes on
// showing it, and a new one is bound once the first is gone.
void FormBindingTest::aWindowIsShownByOneViewAtATime()
{
    Form form(u"first"_s, 1500, 1500);
    QWidget window;
    auto *client = new QWidget(&window);
    auto first = std::make_unique<FormBinding>(&window, client, nullptr, form, dpi);
    QVERIFY_THROWS_EXCEPTION(ProgramFault, FormBinding(&window, client, nullptr, form, dpi));
    form.setCaption(u"second"_s);
    QCOMPARE(window.windowTitle(), u"second"_s);

    first.reset();
    FormBinding again(&window, client, nullptr, form, dpi);
    form.setCaption(u"third"_s);
    QCOMPARE(window.windowTitle(), u"third"_s);
}

QTEST_MAIN(FormBindingTest)
#include "tst_formbinding.moc"
