// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/testwindowview.h"

#include "app/testwindow.h"
#include "app/testwindowlayout.h"
#include "ui/binding/binding.h"
#include "ui/binding/boundlist.h"
#include "ui/host/fatalerror.h"
#include "ui/widgets/facebutton.h"
#include "ui/widgets/focusablelabel.h"
#include "ui/widgets/picturebox.h"
#include "ui/widgets/readonlyline.h"
#include "ui/widgets/readonlytext.h"
#include "ui/windows/picturewindowview.h"
#include "ui/windows/widgetrows.h"
#include "ui/windows/windowsetup.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

using namespace Qt::StringLiterals;

TestWindowView::TestWindowView(TestWindow &state) : m_state(state)
{
    const int dpi = logicalDpiX();
    // Read as PNG by name: an icon file left to find its own format has Qt
    // load every image format plugin at start-up to ask each.
    QIcon icon;
    for (const QString &size : {u"16"_s, u"32"_s})
        icon.addPixmap(QPixmap(u":/icons/vomar-"_s + size + u".png"_s, "PNG"));
    setWindowIcon(icon);

    QWidget *client = setUpFixedWindow(this, u"Vomar"_s);
    const Layout &layout = testWindowLayout();

    auto *counter = namedAfterRow(new FocusableLabel(client), layout.row(u"Ndapis"_s));
    counter->setAlignment(Qt::AlignCenter);
    Binding::bindControl(counter, state.Ndapis, dpi);

    for (qint16 i = 0; i < 4; ++i) {
        auto *button = namedAfterRow(new FaceButton(client), layout.row("Uprawl", i));
        // Enter presses a focused button, as Space does.
        button->setAutoDefault(true);
        Binding::bindControl(button, state.Uprawl[i], dpi);
        connect(button, &QPushButton::clicked, this, [this, i] { FatalError::guard([&] { m_state.pressButton(i); }); });
    }

    std::array<BoundList *, 3> lists{};
    for (int i = 0; i < 3; ++i)
        lists[i] = namedAfterRow(new BoundList(state.Slowo[i], dpi, client), layout.row("Slowo", i));
    // An answer is read with a pause between its phrases, and with its
    // verdict once the test is marked.
    lists[2]->speech().setSpokenRows([this](int row) { return m_state.spokenAnswer(row); },
                                     [this](int row) { return m_state.markedVerdict(row); });

    auto *explanation = namedAfterRow(new ReadOnlyText(client), layout.row("Prowerka", 0));
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Binding::bindControl(explanation, state.Prowerka[0], dpi);

    // Its text, "ДА" or "НЕ", is its value: the verdict is not only a colour.
    auto *verdict = namedAfterRow(new ReadOnlyLine(client), layout.row("Prowerka", 1));
    Binding::bindControl(verdict, state.Prowerka[1], dpi);

    for (int i = 0; i < 2; ++i) {
        auto *picture = namedAfterRow(new PictureBox(client), layout.row("Grafika", i));
        picture->setFocusPolicy(Qt::StrongFocus);
        Binding::bindControl(picture, state.Grafika[i], dpi);
        connect(picture, &PictureBox::clicked, this,
                [this, i] { FatalError::guard([&] { m_state.Grafika_Click(qint16(i)); }); });
    }

    orderTabs(client, layout);
    lists[0]->setFocus();

    // The learner is led to what marking and explaining show: the mark, from
    // which Shift+Tab goes back to the answers, and the explanation. The
    // focus moves before they change: a screen reader then reads them as
    // they are, once changed.
    state.setShowingHandler([counter, explanation](TestWindow::Showing showing) {
        QWidget *target = showing == TestWindow::Showing::Mark ? static_cast<QWidget *>(counter) : explanation;
        target->setFocus(Qt::OtherFocusReason);
    });

    buildMenu();
    auto *form = new FormBinding(this, client, menuBar(), state.window, dpi);
    form->centreOnFirstShow();

    m_pictureWindow = new PictureWindowView(state.Vomar_Graphika, this);
}

TestWindowView::~TestWindowView() = default;

void TestWindowView::buildMenu()
{
    addMenuEntry(this, u"&Exit"_s, u"Izhod"_s, [this] { m_state.Izhod_Click(); });
    addMenuEntry(this, u"&Color"_s, u"Cwqt"_s, [this] { m_state.Cwqt_Click(); });
}

void TestWindowView::closeEvent(QCloseEvent *event)
{
    // The close box ends the program as "Exit" does.
    event->ignore();
    FatalError::guard([&] { m_state.Izhod_Click(); });
}
