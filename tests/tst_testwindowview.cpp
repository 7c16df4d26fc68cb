// SPDX-License-Identifier: GPL-3.0-or-later
// The test window's widgets on the offscreen platform: built from the state,
// and the learner's clicks and keys reaching the same handlers as code.

#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/binding/twips.h"
#include "ui/look/qtcolour.h"
#include "ui/program.h"
#include "ui/windows/picturewindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using WidgetTestSupport::menuEntry;
using WidgetTestSupport::png;

// Each slot starts from a fresh program showing the built-in test, made in init and dropped in
// cleanup, and drives it through real widgets found by object name.
class TestWindowViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void geometryAfterStartup_data();
    void geometryAfterStartup();
    void layoutColoursAndTexts();
    void tabOrder();
    void counterShowsItHasTheFocus();
    void listsShowTheStateInOrder();
    void clicksRunTheHandlers();
    void keysSelectRows();
    void qtsOwnSelectionsAreUndone();
    void wholeTestWithTheMouse();
    void thumbnailAndPictureWindow();

private:
    // Looks up a child by its object name under the program's main view, typed as W.
    template<typename W> W *widget(const QString &name) const
    {
        return WidgetTestSupport::find<W>(m_program->view(), name);
    }
    void clickRow(const QString &list, const QString &text);
    void clickButton(int index);
    // Twips conversions use the view's horizontal logical DPI, so expected pixel sizes match the
    // platform the test runs on.
    int dpi() const { return m_program->view()->logicalDpiX(); }

    std::unique_ptr<Program> m_program;
};

void TestWindowViewTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
}

void TestWindowViewTest::init()
{
    // Stray warnings become failures before the program starts, so warnings raised during startup
    // count too.
    TestSupport::failOnStrayWarnings();
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest()));
}

void TestWindowViewTest::cleanup()
{
    m_program.reset();
}

void TestWindowViewTest::clickRow(const QString &list, const QString &text)
{
    // VERIFY_NO_PROBLEM fails the calling test if the row cannot be found or clicked.
    VERIFY_NO_PROBLEM(WidgetTestSupport::clickRow(widget<QListWidget>(list), text));
}

void TestWindowViewTest::clickButton(int index)
{
    // Buttons are named Uprawl_0 to Uprawl_3, matching the indexes of Uprawl in the state.
    QTest::mouseClick(widget<QPushButton>(u"Uprawl_"_s + QString::number(index)), Qt::LeftButton);
}

void TestWindowViewTest::geometryAfterStartup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<double>>("twips");
    QTest::newRow("left") << u"Slowo_0"_s << QList<double>{20, 480, 2835, 2055};
    QTest::newRow("right") << u"Slowo_1"_s << QList<double>{2960, 480, 8075, 2055};
    QTest::newRow("answers") << u"Slowo_2"_s << QList<double>{840, 2640, 9375, 1485};
    QTest::newRow("explanation") << u"Prowerka_0"_s << QList<double>{1800, 4680, 9135, 2055};
    QTest::newRow("thumbnail") << u"Grafika_0"_s << QList<double>{120, 4680, 1575, 1335};
}

void TestWindowViewTest::geometryAfterStartup()
{
    QFETCH(QString, name);
    QFETCH(QList<double>, twips);
    // Each row gives a widget's rect in twips; the widget must sit exactly at that rect converted
    // to pixels.
    const QRect expected = Twips::toPixels(Rect{twips[0], twips[1], twips[2], twips[3]}, dpi());
    QCOMPARE(widget<QWidget>(name)->geometry(), expected);
    // The right list ends inside the client area the outer width leaves.
    QVERIFY(m_program->view()->centralWidget()->width() >= Twips::toPixels(11035, dpi()));
}

void TestWindowViewTest::layoutColoursAndTexts()
{
    TestWindowView *view = m_program->view();
    QCOMPARE(view->windowTitle(), biologyTest().title());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(view->minimumSize(), view->maximumSize());
    const QList<QSize> iconSizes = view->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
    const QImage client = view->centralWidget()->grab().toImage();
    QCOMPARE(client.pixelColor(2, client.height() - 2), QtColour::from(32768));

    auto *counter = widget<QLabel>(u"Ndapis"_s);
    QCOMPARE(counter->text(), u"Оставащи:"_s);
    QCOMPARE(counter->palette().color(QPalette::Window), QtColour::from(8438015));
    QCOMPARE(counter->toolTip(), u"Извежда резултатите в края на теста"_s);

    const std::array<QString, 4> captions = {u"Избрах"_s, u"Върни"_s, u"Оцени"_s, u"Обясни"_s};
    const std::array<Colour, 4> faces = {33023, 8454143, 16761024, 49152};
    for (int i = 0; i < 4; ++i) {
        auto *button = widget<QPushButton>(u"Uprawl_"_s + QString::number(i));
        QCOMPARE(button->text(), captions[i]);
        QCOMPARE(button->palette().color(QPalette::Button), QtColour::from(faces[i]));
        // Only button 2 starts disabled, as in the state test.
        QCOMPARE(button->isEnabled(), i != 2);
    }
    auto *explanation = widget<QPlainTextEdit>(u"Prowerka_0"_s);
    QCOMPARE(explanation->palette().color(QPalette::Base), QtColour::from(14737632));
    // The instructions' CRLF line breaks appear as "\n" in the shown plain text.
    QVERIFY(explanation->toPlainText().startsWith(u"Това е релационен тест.\nТрябва"_s));
    QVERIFY(explanation->isReadOnly());
    QVERIFY(!widget<QLineEdit>(u"Prowerka_1"_s)->isVisible());
    QVERIFY(!widget<QLabel>(u"Grafika_1"_s)->isVisible());
    QCOMPARE(widget<QWidget>(u"Slowo_0"_s)->font().family(), u"Times New Roman"_s);
    QCOMPARE(widget<QWidget>(u"Slowo_0"_s)->font().pointSizeF(), 12.0);

    QAction *exit = menuEntry(view, u"Izhod"_s);
    QAction *color = menuEntry(view, u"Cwqt"_s);
    QCOMPARE(exit->iconText(), u"Exit"_s);
    QCOMPARE(color->iconText(), u"Color"_s);
    // The menu bar holds exactly these two entries, in this order.
    QCOMPARE(view->menuBar()->actions(), (QList<QAction *>{exit, color}));
}

void TestWindowViewTest::tabOrder()
{
    const QStringList order = {u"Slowo_0"_s,  u"Slowo_1"_s,    u"Slowo_2"_s,  u"Uprawl_0"_s,
                               u"Uprawl_1"_s, u"Ndapis"_s,     u"Prowerka_0"_s, u"Uprawl_3"_s,
                               u"Grafika_0"_s, u"Slowo_0"_s};
    // "Оцени" is disabled, so Tab passes it by; the counter is read by Tab.
    QWidget *left = widget<QWidget>(u"Slowo_0"_s);
    // Waits for the left list to take focus first, so every Tab starts from a known widget; the
    // last step wraps back to Slowo_0.
    WidgetTestSupport::waitUntil([&] { return QApplication::focusWidget() == left; });
    QCOMPARE(QApplication::focusWidget(), left);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

void TestWindowViewTest::counterShowsItHasTheFocus()
{
    auto *counter = widget<QLabel>(u"Ndapis"_s);
    // The counter is grabbed before and after Tab moves focus onto it from Uprawl_1.
    const QImage unfocused = counter->grab().toImage();
    widget<QWidget>(u"Uprawl_1"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), counter);
    const QImage focused = counter->grab().toImage();
    // A frame along its edges; the text inside stays as it was.
    int framePixels = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            // fromEdge is the pixel's distance to the nearest edge; a change more than 3 pixels in
            // would mean the text itself changed.
            const int fromEdge = std::min({x, y, focused.width() - 1 - x, focused.height() - 1 - y});
            QVERIFY2(fromEdge <= 3, qPrintable(u"changed at %1,%2"_s.arg(x).arg(y)));
            ++framePixels;
        }
    }
    // At least half the width in changed pixels rules out a frame made of only a few stray dots.
    QVERIFY2(framePixels >= focused.width() / 2, qPrintable(QString::number(framePixels)));
}

void TestWindowViewTest::listsShowTheStateInOrder()
{
    // The widgets must show the same rows in the same order as the state, with row 0 current in
    // both.
    const TestWindow &state = m_program->testWindow();
    for (int i = 0; i < 2; ++i) {
        auto *list = widget<QListWidget>(u"Slowo_"_s + QString::number(i));
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        QCOMPARE(shown, state.Slowo[i].items());
        QCOMPARE(list->currentRow(), 0);
    }
    QCOMPARE(widget<QListWidget>(u"Slowo_0"_s)->item(0)->text(), u"абулия"_s);
}

void TestWindowViewTest::clicksRunTheHandlers()
{
    TestWindow &state = m_program->testWindow();
    auto *left = widget<QListWidget>(u"Slowo_0"_s);
    auto *answers = widget<QListWidget>(u"Slowo_2"_s);

    // Clicking "акне" sets the state's current row, moves dum_N[0] to the same row and sets
    // Picture_Number to the phrase's number, 3.
    clickRow(u"Slowo_0"_s, u"акне"_s);
    QCOMPARE(state.Slowo[0].item(state.Slowo[0].currentIndex()), u"акне"_s);
    QCOMPARE(state.dum_N[0].currentIndex(), state.Slowo[0].currentIndex());
    QCOMPARE(state.Picture_Number, 3);
    clickRow(u"Slowo_1"_s, u"младежки пъпки"_s);
    // Pairing moves "акне" from the left list into the answers as the left and right texts joined
    // by a blank, leaves the left list with no current row or selection, and the counter shows 31
    // left.
    clickButton(0);
    QCOMPARE(state.Slowo[2].items(), QStringList{u"акне младежки пъпки"_s});
    QCOMPARE(answers->count(), 1);
    QCOMPARE(answers->item(0)->text(), u"акне младежки пъпки"_s);
    QCOMPARE(left->count(), 31);
    QCOMPARE(left->currentRow(), -1);
    QVERIFY(left->selectedItems().isEmpty());
    QCOMPARE(widget<QLabel>(u"Ndapis"_s)->text(), u"Остават: 31"_s);

    // Selecting an answer empties the explanation; button 1 then returns the pair and puts "акне"
    // back among 32 left rows.
    clickRow(u"Slowo_2"_s, u"акне младежки пъпки"_s);
    QCOMPARE(state.Slowo[2].currentIndex(), 0);
    QCOMPARE(widget<QPlainTextEdit>(u"Prowerka_0"_s)->toPlainText(), QString());
    clickButton(1);
    QCOMPARE(answers->count(), 0);
    QCOMPARE(left->count(), 32);
    QVERIFY(!left->findItems(u"акне"_s, Qt::MatchExactly).isEmpty());
    VERIFY_NO_PROBLEM(TestSupport::brokenInvariant(state));
}

void TestWindowViewTest::keysSelectRows()
{
    TestWindow &state = m_program->testWindow();
    auto *left = widget<QListWidget>(u"Slowo_0"_s);
    left->setFocus();
    // From row 0, two Down keys reach row 2 in the widget, the state and dum_N alike; End goes to
    // the last sorted row.
    QTest::keyClick(left, Qt::Key_Down);
    QTest::keyClick(left, Qt::Key_Down);
    QCOMPARE(state.Slowo[0].currentIndex(), 2);
    QCOMPARE(state.dum_N[0].currentIndex(), 2);
    QCOMPARE(left->currentRow(), 2);
    QTest::keyClick(left, Qt::Key_End);
    QCOMPARE(state.Slowo[0].item(state.Slowo[0].currentIndex()), u"хипохондрия"_s);
}

void TestWindowViewTest::qtsOwnSelectionsAreUndone()
{
    TestWindow &state = m_program->testWindow();
    // The first press pairs the two rows that have been current since startup, so the answers hold
    // two pairs after the second press.
    clickButton(0);
    clickRow(u"Slowo_0"_s, u"акне"_s);
    clickRow(u"Slowo_1"_s, u"младежки пъпки"_s);
    clickButton(0);
    auto *left = widget<QListWidget>(u"Slowo_0"_s);
    auto *answers = widget<QListWidget>(u"Slowo_2"_s);
    // Focus on a list that never had a current row makes Qt choose one; a
    // removed current row makes it choose a neighbour.
    answers->setFocus();
    QCoreApplication::processEvents();
    // Qt's own choice of row on focus is undone, so neither the state nor the widgets show a
    // current row; with no rows chosen, buttons 0 and 1 then change nothing.
    QCOMPARE(state.Slowo[2].currentIndex(), -1);
    QCOMPARE(answers->currentRow(), -1);
    QCOMPARE(left->currentRow(), -1);
    clickButton(0);
    QCOMPARE(state.Slowo[2].count(), 2);
    clickButton(1);
    QCOMPARE(state.Slowo[2].count(), 2);
}

void TestWindowViewTest::wholeTestWithTheMouse()
{
    const TestDefinition &test = biologyTest();
    // 30 right pairs and two with their partners swapped.
    for (int k = 1; k <= 32; ++k) {
        // k runs over the phrase numbers; 31 and 32 are paired crosswise, so 30 of 32 are right,
        // 93.75%, shown as 94%.
        const int partner = k == 31 ? 32 : k == 32 ? 31 : k;
        clickRow(u"Slowo_0"_s, test.leftPhrase(k - 1));
        clickRow(u"Slowo_1"_s, test.rightPhrase(partner - 1));
        clickButton(0);
    }
    auto *evaluate = widget<QPushButton>(u"Uprawl_2"_s);
    QVERIFY(evaluate->isEnabled());
    clickButton(2);
    QCOMPARE(widget<QLabel>(u"Ndapis"_s)->text(), u"Верни: 94%"_s);
    auto *verdict = widget<QLineEdit>(u"Prowerka_1"_s);
    QVERIFY(verdict->isVisible());
    QCOMPARE(verdict->text(), u"ДА"_s);
    QCOMPARE(verdict->palette().color(QPalette::Base), QtColour::from(65280));
    // After marking, answer row 0 is selected and its verdict is shown, and the two pairing
    // buttons and the marking button are all disabled.
    QCOMPARE(widget<QListWidget>(u"Slowo_2"_s)->currentRow(), 0);
    QVERIFY(!widget<QPushButton>(u"Uprawl_0"_s)->isEnabled());
    QVERIFY(!widget<QPushButton>(u"Uprawl_1"_s)->isEnabled());
    QVERIFY(!evaluate->isEnabled());

    // Selecting the crossed pair of phrase 31 changes the verdict text and its colour; button 3
    // then names the right phrase that phrase 31 belongs with.
    clickRow(u"Slowo_2"_s, test.leftPhrase(30) + u" "_s + test.rightPhrase(31));
    QCOMPARE(verdict->text(), u"НЕ"_s);
    QCOMPARE(verdict->palette().color(QPalette::Base), QtColour::from(255));
    clickButton(3);
    QCOMPARE(widget<QPlainTextEdit>(u"Prowerka_0"_s)->toPlainText(),
             u"\n\"флегмон\" е във връзка с \"остро гнойно възпаление на част от тялото\""_s);
}

void TestWindowViewTest::thumbnailAndPictureWindow()
{
    TestDefinition test = TestSupport::numberedTest(3, 3);
    // Only phrase 2 gets a picture: its flag at index 2 is set, and the second slot holds a 40 by
    // 30 red image with a size of 1200 by 900 twips.
    test.pictureFlags[2] = u"1"_s;
    test.pictureSlots[1] = PictureSlot{Picture{png(QSize(40, 30), Qt::red)}, 1200, 900};
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, test));
    auto *thumbnail = widget<QLabel>(u"Grafika_0"_s);
    // Startup selects L1, which has no picture, so the thumbnail starts empty.
    QVERIFY(thumbnail->pixmap().isNull());
    clickRow(u"Slowo_0"_s, u"L2"_s);
    QCOMPARE(thumbnail->pixmap().size(), QSize(40, 30));
    // Unscaled, from the top left corner.
    QCOMPARE(thumbnail->grab().toImage().pixelColor(thumbnail->contentsRect().topLeft() + QPoint(5, 5)),
             QColor(Qt::red));

    PictureWindowView *pictures = m_program->view()->pictureWindow();
    QVERIFY(!pictures->isVisible());
    // Clicking the thumbnail opens the picture window; its frame and display label take their
    // sizes from twips at the view's DPI, while the image keeps its own 40 by 30 pixels.
    QTest::mouseClick(thumbnail, Qt::LeftButton);
    VERIFY_NO_PROBLEM(WidgetTestSupport::waitUntilShown(pictures));
    const QSize outer(Twips::toPixels(1300, dpi()), Twips::toPixels(1150, dpi()));
    QCOMPARE(pictures->frameGeometry().size(), outer);
    auto *display = WidgetTestSupport::find<QLabel>(pictures, u"Graphika_0"_s);
    QCOMPARE(display->geometry(), QRect(0, 0, Twips::toPixels(1200, dpi()), Twips::toPixels(900, dpi())));
    QCOMPARE(display->pixmap().size(), QSize(40, 30));

    // Selecting a phrase without a picture empties the thumbnail and hides the picture window.
    clickRow(u"Slowo_0"_s, u"L1"_s);
    QVERIFY(thumbnail->pixmap().isNull());
    QVERIFY(!pictures->isVisible());
}

QTEST_MAIN(TestWindowViewTest)
#include "tst_testwindowview.moc"
