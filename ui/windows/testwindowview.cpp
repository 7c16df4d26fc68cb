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

namespace {

// Read as PNG by name: an icon file left to find its own format has Qt load
// every image format plugin at start-up to ask each.
QIcon programIcon()
{
    QIcon icon;
    for (const QString &size : {u"16"_s, u"32"_s})
        icon.addPixmap(QPixmap(u":/icons/vomar-"_s + size + u".png"_s, "PNG"));
    return icon;
}

} // namespace

TestWindowView::TestWindowView(TestWindow &state) : m_state(state)
{
    const int dpi = logicalDpiX();
    setWindowIcon(programIcon());

    QWidget *client = setUpFixedWindow(this, u"Vomar"_s);
    QWidget *counter = buildCounter(client, dpi);
    buildButtons(client, dpi);
    QWidget *leftList = buildLists(client, dpi);
    QWidget *explanation = buildExplanationAndVerdict(client, dpi);
    buildPictures(client, dpi);

    orderTabs(client, testWindowLayout());
    leftList->setFocus();
    leadTheFocusToWhatIsShown(counter, explanation);

    buildMenu();
    auto *form = new FormBinding(this, client, menuBar(), state.window, dpi);
    form->centreOnFirstShow();

    m_pictureWindow = new PictureWindowView(state.Vomar_Graphika, this);
}

QWidget *TestWindowView::buildCounter(QWidget *client, int dpi)
{
    auto *counter = namedAfterRow(new FocusableLabel(client), testWindowLayout().row(u"Ndapis"_s));
    counter->setAlignment(Qt::AlignCenter);
    Binding::bindControl(counter, m_state.Ndapis, dpi);
    return counter;
}

void TestWindowView::buildButtons(QWidget *client, int dpi)
{
    for (qint16 i = 0; i < 4; ++i) {
        auto *button = namedAfterRow(new FaceButton(client), testWindowLayout().row("Uprawl", i));
        // Enter presses a focused button, as Space does.
        button->setAutoDefault(true);
        Binding::bindControl(button, m_state.Uprawl[i], dpi);
        connect(button, &QPushButton::clicked, this, [this, i] { FatalError::guard([&] { m_state.pressButton(i); }); });
    }
}

QWidget *TestWindowView::buildLists(QWidget *client, int dpi)
{
    std::array<BoundList *, 3> lists{};
    for (int i = 0; i < 3; ++i)
        lists[i] = namedAfterRow(new BoundList(m_state.Slowo[i], dpi, client), testWindowLayout().row("Slowo", i));
    // An answer is read with a pause between its phrases, and with its
    // verdict once the test is marked.
    lists[2]->speech().setSpokenRows([this](int row) { return m_state.spokenAnswer(row); },
                                     [this](int row) { return m_state.markedVerdict(row); });
    return lists[0];
}

QWidget *TestWindowView::buildExplanationAndVerdict(QWidget *client, int dpi)
{
    auto *explanation = namedAfterRow(new ReadOnlyText(client), testWindowLayout().row("Prowerka", 0));
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Binding::bindControl(explanation, m_state.Prowerka[0], dpi);

    // Its text, "ДА" or "НЕ", is its value: the verdict is not only a colour.
    auto *verdict = namedAfterRow(new ReadOnlyLine(client), testWindowLayout().row("Prowerka", 1));
    Binding::bindControl(verdict, m_state.Prowerka[1], dpi);
    return explanation;
}

void TestWindowView::buildPictures(QWidget *client, int dpi)
{
    for (int i = 0; i < 2; ++i) {
        auto *picture = namedAfterRow(new PictureBox(client), testWindowLayout().row("Grafika", i));
        picture->setFocusPolicy(Qt::StrongFocus);
        Binding::bindControl(picture, m_state.Grafika[i], dpi);
        connect(picture, &PictureBox::clicked, this,
                [this, i] { FatalError::guard([&] { m_state.Grafika_Click(qint16(i)); }); });
    }
}

// The learner is led to what marking and explaining show: the mark, from
// which Shift+Tab goes back to the answers, and the explanation. The focus
// moves before they change: a screen reader then reads them as they are,
// once changed.
void TestWindowView::leadTheFocusToWhatIsShown(QWidget *mark, QWidget *explanation)
{
    m_state.setShowingHandler([mark, explanation](TestWindow::Showing showing) {
        QWidget *target = showing == TestWindow::Showing::Mark ? mark : explanation;
        target->setFocus(Qt::OtherFocusReason);
    });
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
