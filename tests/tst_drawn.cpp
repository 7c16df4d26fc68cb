// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows draw, read back from the widgets' pixels: the buttons'
// faces, the option buttons' swatches, the verdict, and the contrast of every
// text under a light and under a dark desktop palette.

#include "base/contrast.h"
#include "content/biologytest.h"
#include "testsupport.h"
#include "ui/look/qtcolour.h"
#include "ui/program.h"
#include "ui/windows/settingswindowview.h"
#include "ui/windows/testwindowview.h"
#include "widgettestsupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using WidgetTestSupport::find;
using WidgetTestSupport::darkDesktopPalette;
using WidgetTestSupport::openSettings;

namespace {

QImage drawn(QWidget *widget, QRect area = {})
{
    const QImage image = widget->grab().toImage();
    return area.isNull() ? image : image.copy(area);
}

// The colour most of the area is drawn in: its background.
QColor commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > bestCount)
            std::tie(best, bestCount) = std::pair(it.key(), it.value());
    return QColor::fromRgb(best);
}

double contrast(const QColor &a, const QColor &b)
{
    return Contrast::ratio(QtColour::to(a), QtColour::to(b));
}

// How well the text of the area stands out: the contrast of its most
// contrasting pixel against the background. Anti-aliasing makes the edges of
// the letters softer, never their cores.
double textContrast(const QImage &image)
{
    const QColor background = commonest(image);
    double best = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), background));
    return best;
}

bool contains(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Where a control shows its text: a list's or a text box's viewport, or the
// control itself with its edge left out. Drawn without anti-aliasing, so that
// thin letters show their colour in full.
QImage textArea(QWidget *widget)
{
    QFont font = widget->font();
    font.setStyleStrategy(QFont::NoAntialias);
    widget->setFont(font);
    // A list lays its rows out again for the new font on its next turn.
    QCoreApplication::processEvents();
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return drawn(area->viewport());
    return drawn(widget, widget->rect().adjusted(3, 3, -3, -3));
}

} // namespace

class DrawnTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buttonFaces_data();
    void buttonFaces();
    void optionButtonsShowTheirTargetsColours();
    void verdictShowsOnItsColourRightAfterMarking_data();
    void verdictShowsOnItsColourRightAfterMarking();
    void chosenPhrasesShowInBothLists();
    void textIsReadable_data();
    void textIsReadable();
    void qtTextsAreBulgarian();
    void windowKeepsItsSizeAndHoldsItsControls();

private:
    void start(bool darkDesktop);

    std::unique_ptr<Program> m_program;
    QString m_desktopStyle;
    QPalette m_desktopPalette;
};

void DrawnTest::init()
{
    TestSupport::failOnStrayWarnings();
    m_desktopStyle = QApplication::style()->name();
    m_desktopPalette = QApplication::palette();
}

void DrawnTest::cleanup()
{
    m_program.reset();
    // The desktop's look again, so that the next program sets its own look
    // as it does on starting: on Windows, Fusion and Fusion's palette.
    if (QApplication::style()->name() != m_desktopStyle)
        QApplication::setStyle(m_desktopStyle);
    QApplication::setPalette(m_desktopPalette);
}

void DrawnTest::start(bool darkDesktop)
{
    if (darkDesktop)
        QApplication::setPalette(darkDesktopPalette());
    VERIFY_NO_PROBLEM(WidgetTestSupport::start(m_program, biologyTest(), WidgetTestSupport::Shown::Focused));
}

void DrawnTest::buttonFaces_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Colour>("face");
    QTest::addColumn<QString>("state");
    const std::array<Colour, 4> faces = {0x0080FF, 0x80FFFF, 0xFFC0C0, 0x00C000};
    for (int button = 0; button < 4; ++button)
        for (const QString &state : {u"enabled"_s, u"disabled"_s, u"focused"_s, u"pressed"_s})
            QTest::addRow("%d_%s", button, qPrintable(state)) << button << faces[button] << state;
}

void DrawnTest::buttonFaces()
{
    QFETCH(int, button);
    QFETCH(Colour, face);
    QFETCH(QString, state);
    start(true);
    auto *widget = find<QPushButton>(m_program->view(), u"Uprawl_"_s + QString::number(button));
    widget->setEnabled(true);
    const QImage plain = drawn(widget);
    widget->setEnabled(state != u"disabled"_s);
    if (state == u"focused"_s)
        widget->setFocus();
    widget->setDown(state == u"pressed"_s);
    const QImage image = drawn(widget);

    QCOMPARE(commonest(image), QtColour::from(face));
    QCOMPARE(image.pixelColor(5, image.height() / 2), QtColour::from(face));
    const double captionContrast = textContrast(image.copy(image.rect().adjusted(4, 4, -4, -4)));
    QVERIFY2(captionContrast >= Contrast::readable, qPrintable(QString::number(captionContrast)));
    if (state == u"disabled"_s)
        QVERIFY(captionContrast < textContrast(plain.copy(plain.rect().adjusted(4, 4, -4, -4))));

    // The focus mark is a dotted frame three pixels inside the edge.
    const QImage focusRow = image.copy(4, 3, image.width() - 8, 1);
    QCOMPARE(commonest(focusRow) != QtColour::from(face) || textContrast(focusRow) > 1, state == u"focused"_s);
    // Pressed, the edge darkens at the top and the caption moves.
    QCOMPARE(image.pixelColor(image.width() / 2, 1) == plain.pixelColor(image.width() / 2, 1), state != u"pressed"_s);
}

void DrawnTest::optionButtonsShowTheirTargetsColours()
{
    start(true);
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    SettingsWindowView *view = m_program->settingsView();
    const auto swatch = [&](int option) { return commonest(drawn(find(view, u"Option1_"_s + QString::number(option)))); };
    QCOMPARE(swatch(0), QtColour::from(128));
    QCOMPARE(swatch(1), QtColour::from(0xFFFFFF));
    QCOMPARE(swatch(2), QtColour::from(8));

    SettingsWindow &settings = *m_program->settings().current();
    settings.chooseOption(1);
    settings.moveSlider(1, 10);
    QCOMPARE(swatch(1), QtColour::from(Colours::compose(255, 10, 255)));
    settings.chooseOption(2);
    settings.moveSlider(0, 200);
    QCOMPARE(swatch(2), QtColour::from(Colours::compose(200, 0, 0)));
    QCOMPARE(swatch(0), QtColour::from(128));
}

void DrawnTest::verdictShowsOnItsColourRightAfterMarking_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<Colour>("colour");
    QTest::newRow("right answer") << 1 << Colours::green;
    QTest::newRow("wrong answer") << 5 << Colours::red;
}

void DrawnTest::verdictShowsOnItsColourRightAfterMarking()
{
    QFETCH(int, right);
    QFETCH(Colour, colour);
    start(false);
    TestWindow &window = m_program->testWindow();
    // One answer, so that it is the one judged: the first phrase paired with
    // the right phrase of that number.
    TestSupport::recordNumbers(window, {{1, right}});
    window.Uprawl_Click(TestWindow::Evaluate);
    // Marking leads the focus to the mark, and Tab goes on to the verdict.
    auto *verdict = find<QLineEdit>(m_program->view(), u"Prowerka_1"_s);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Ndapis"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(verdict->hasFocus());
    const QImage image = drawn(verdict);
    QCOMPARE(window.Prowerka[1].background(), std::optional<Colour>(colour));
    QCOMPARE(commonest(image), QtColour::from(colour));
    QVERIFY(!contains(image, verdict->palette().color(QPalette::Highlight)));
}

void DrawnTest::textIsReadable_data()
{
    QTest::addColumn<bool>("darkDesktop");
    QTest::addColumn<bool>("settingsWindow");
    QTest::addColumn<QString>("name");
    const QStringList testWindow = {u"Ndapis"_s, u"Uprawl_0"_s, u"Uprawl_1"_s, u"Uprawl_2"_s, u"Uprawl_3"_s,
                                    u"Prowerka_0"_s, u"Slowo_0"_s, u"Slowo_1"_s, u"Slowo_2"_s};
    const QStringList settingsWindow = {u"Label_Cv_0"_s, u"Label_Cv_1"_s, u"Label_Cv_2"_s, u"Label_Cv_3"_s,
                                        u"Label_Cv_4"_s, u"Label_Cv_5"_s, u"Label_Cv_6"_s, u"Label_Cv_7"_s,
                                        u"Label_ST_0"_s, u"Label_ST_1"_s, u"Label_ST_2"_s, u"Text_Cv_0"_s,
                                        u"List_font_1"_s};
    for (bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        for (const QString &name : testWindow)
            QTest::addRow("%s_%s", theme, qPrintable(name)) << dark << false << name;
        for (const QString &name : settingsWindow)
            QTest::addRow("%s_%s", theme, qPrintable(name)) << dark << true << name;
    }
}

void DrawnTest::textIsReadable()
{
    QFETCH(bool, darkDesktop);
    QFETCH(bool, settingsWindow);
    QFETCH(QString, name);
    if (QGuiApplication::platformName() == u"windows"_s)
        QSKIP("Windows' own platform draws the letters anti-aliased whatever the font asks, so that no pixel of "
              "a thin letter shows the text's colour; the offscreen platform, on Windows too, draws them plain");
    start(darkDesktop);
    // A pair recorded: each list shows a phrase.
    TestSupport::recordNumbers(m_program->testWindow(), {{1, 1}});
    WidgetTestSupport::waitUntil([&] { return find<QListWidget>(m_program->view(), u"Slowo_2"_s)->count() == 1; });
    QCOMPARE(find<QListWidget>(m_program->view(), u"Slowo_2"_s)->count(), 1);
    QWidget *window = m_program->view();
    if (settingsWindow) {
        VERIFY_NO_PROBLEM(openSettings(*m_program));
        window = m_program->settingsView();
    }
    const double measured = textContrast(textArea(find(window, name)));
    QVERIFY2(measured >= Contrast::readable, qPrintable(u"%1:1"_s.arg(measured, 0, 'f', 2)));
}

// The pupil picks on the left while the right list's choice stays in view:
// a list without the focus draws its chosen phrase on a highlight that
// stands out from its field (3:1, as a control's parts should), in Fusion on
// every platform. Windows' own style and palette grey it out to nearly the
// field's white.
void DrawnTest::chosenPhrasesShowInBothLists()
{
    start(false);
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
    auto *left = find<QListWidget>(m_program->view(), u"Slowo_0"_s);
    auto *right = find<QListWidget>(m_program->view(), u"Slowo_1"_s);
    left->setFocus();
    WidgetTestSupport::waitUntil([&] { return left->hasFocus(); });
    QVERIFY(left->hasFocus());
    QVERIFY(!right->hasFocus());
    const QRect row = right->visualItemRect(right->item(0));
    const double measured = contrast(commonest(drawn(right->viewport(), row)), right->palette().color(QPalette::Base));
    QVERIFY2(measured >= 3, qPrintable(u"%1:1"_s.arg(measured, 0, 'f', 2)));
}

void DrawnTest::qtTextsAreBulgarian()
{
    start(false);
    auto *explanation = find<QPlainTextEdit>(m_program->view(), u"Prowerka_0"_s);
    std::unique_ptr<QMenu> menu(explanation->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    QVERIFY2(texts.contains(u"&Копиране\tCtrl+C"_s), qPrintable(texts.join(u", "_s)));
    QVERIFY2(texts.contains(u"Избиране на всичко\tCtrl+A"_s), qPrintable(texts.join(u", "_s)));
}

void DrawnTest::windowKeepsItsSizeAndHoldsItsControls()
{
    start(false);
    QMainWindow *view = m_program->view();
    const QSize size = view->size();
    QVERIFY(view->centralWidget()->rect().contains(view->centralWidget()->childrenRect()));
    view->move(view->pos() + QPoint(40, 30));
    QCoreApplication::processEvents();
    QCOMPARE(view->size(), size);
    VERIFY_NO_PROBLEM(openSettings(*m_program));
    m_program->settings().current()->mnu_zapis_Click();
    QCoreApplication::processEvents();
    QCOMPARE(view->size(), size);
    QVERIFY(view->centralWidget()->rect().contains(view->centralWidget()->childrenRect()));
}

QTEST_MAIN(DrawnTest)
#include "tst_drawn.moc"
