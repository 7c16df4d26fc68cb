// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen of 96 or of 192 dpi (QT_SCALE_FACTOR 1 or 2, set
// by CTest): the layout keeps its proportions in device-independent pixels,
// is drawn at the screen's density, and no caption or value is cut. The
// fonts the layouts name come out as their metric-compatible stand-ins.

#include "appearance/settingswindow.h"
#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/binding/twips.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;

namespace {

// What of the widget's text does not fit, or an empty text.
QString cutText(const QWidget *widget)
{
    QString text;
    // Room starts as the contents width; a button loses its margin on both sides, and a line edit
    // loses its frame plus 2 pixels on each side.
    int room = widget->contentsRect().width();
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        text = label->text();
    } else if (auto *button = qobject_cast<const QPushButton *>(widget)) {
        text = button->text();
        room -= 2 * widget->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, widget);
    } else if (auto *line = qobject_cast<const QLineEdit *>(widget)) {
        text = line->text();
        room -= 2 * (widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget) + 2);
    }
    const QFontMetrics metrics = widget->fontMetrics();
    // Hidden widgets, empty texts and widgets of any other type report nothing.
    if (text.isEmpty() || !widget->isVisible())
        return {};
    // A text also counts as cut when the font's height exceeds the widget's. The message gives the
    // text's size, then the room it had, for example "Ndapis "…": 120x19 in 100x21".
    if (metrics.horizontalAdvance(text) > room || metrics.height() > widget->height())
        return u"%1 \"%2\": %3x%4 in %5x%6"_s.arg(widget->objectName(), text)
            .arg(metrics.horizontalAdvance(text))
            .arg(metrics.height())
            .arg(room)
            .arg(widget->height());
    return {};
}

QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    // The search covers all descendants, not only direct children.
    for (const QWidget *child : window->findChildren<QWidget *>())
        if (const QString c = cutText(child); !c.isEmpty())
            cut << c;
    // Lists are judged by the height of their first row against the font's height, not by text
    // width.
    for (const QListWidget *list : window->findChildren<QListWidget *>())
        if (list->isVisible() && list->count() > 0
            && list->visualItemRect(list->item(0)).height() < list->fontMetrics().height())
            cut << list->objectName() + u": rows lower than the text"_s;
    return cut;
}

} // namespace

// init starts a fresh program before each test function, and cleanup destroys it.
class DpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void layoutKeepsItsProportions();
    void noTextIsCut();
    void layoutFontsComeOutAsTheirStandIns();

private:
    std::unique_ptr<Program> m_program;
    // Read from QT_SCALE_FACTOR, which is 1 when unset.
    qreal m_scale = 1;
};

void DpiTest::init()
{
    TestSupport::failOnStrayWarnings();
    m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest()));
}

void DpiTest::cleanup()
{
    // Destroying the program after each test lets the next init start from a clean state.
    m_program.reset();
}

void DpiTest::layoutKeepsItsProportions()
{
    TestWindowView *view = m_program->view();
    // The device pixel ratio follows the scale while the logical dpi stays 96, so geometries
    // compare in device-independent pixels whatever the scale.
    QCOMPARE(view->devicePixelRatioF(), m_scale);
    QCOMPARE(view->logicalDpiX(), 96);
    const TestWindow &state = m_program->testWindow();
    const std::array<std::pair<const char *, const Control *>, 6> controls = {
        {{"Slowo_0", &state.Slowo[0]}, {"Slowo_1", &state.Slowo[1]}, {"Slowo_2", &state.Slowo[2]},
         {"Uprawl_2", &state.Uprawl[2]}, {"Prowerka_0", &state.Prowerka[0]}, {"Grafika_0", &state.Grafika[0]}}};
    // Each named widget must sit exactly where its control's twip geometry falls at 96 dpi.
    for (const auto &[name, control] : controls)
        QCOMPARE(find(view, QString::fromLatin1(name))->geometry(), Twips::toPixels(control->geometry(), 96));
    // Drawn at the screen's density.
    const QPixmap drawn = find(view, u"Slowo_0"_s)->grab();
    QCOMPARE(drawn.devicePixelRatio(), m_scale);
    // The grab is in device pixels: 2835 twips is 189 pixels at 96 dpi (1440 twips to the inch),
    // so the grab is 378 pixels wide at scale 2.
    QCOMPARE(drawn.width(), qRound(Twips::toPixels(2835, 96) * m_scale));
}

void DpiTest::noTextIsCut()
{
    TestWindow &state = m_program->testWindow();
    QCOMPARE(cutTexts(m_program->view()), QStringList());
    // The longest values: the counter, the mark, the verdict.
    TestSupport::recordNumbers(state, {{1, 1}});
    QCOMPARE(cutTexts(m_program->view()), QStringList());
    // Recording pairs 2 to 32, each matched to its own number, makes every answer right, so
    // marking gives the longest verdict, 100%.
    for (int k = 2; k <= 32; ++k)
        TestSupport::recordNumbers(state, {{k, k}});
    state.Uprawl_Click(TestWindow::Evaluate);
    QCOMPARE(state.Ndapis.text(), u"Верни: 100%"_s);
    QCOMPARE(cutTexts(m_program->view()), QStringList());

    // The settings window is checked the same way, first with its starting values.
    VERIFY_NO_PROBLEM(WidgetTestSupport::openSettings(*m_program));
    SettingsWindowView *settings = m_program->settingsView();
    QCOMPARE(cutTexts(settings), QStringList());
    SettingsWindow &window = *m_program->settings().current();
    window.chooseOption(1); // white: the longest colour code
    QCOMPARE(window.Label_Cv[3].text(), u"Цвят в 10/16-тичен код = 16777215 /HFFFFFF"_s);
    QCOMPARE(cutTexts(settings), QStringList());
}

void DpiTest::layoutFontsComeOutAsTheirStandIns()
{
    const QWidget *left = find(m_program->view(), u"Slowo_0"_s);
    // The widget keeps the family it asks for, while QFontInfo reports the font that was actually
    // matched.
    QCOMPARE(left->font().family(), u"Times New Roman"_s);
#ifdef Q_OS_WIN
    // Windows has the font itself.
    QCOMPARE(QFontInfo(left->font()).family(), u"Times New Roman"_s);
#else
    QCOMPARE(QFontInfo(left->font()).family(), u"Liberation Serif"_s);
#endif
    // The point size survives the substitution.
    QCOMPARE(QFontInfo(left->font()).pointSize(), 12);
}

// This creates a full application, which widgets need.
QTEST_MAIN(DpiTest)
#include "tst_dpi.moc"
