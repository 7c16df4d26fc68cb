// SPDX-License-Identifier: GPL-3.0-or-later
// What the program assumes of Qt, each where it works around it. Each case
// shows Qt doing what the workaround answers; where a later Qt no longer
// does, the case is skipped with a message naming the workaround that may
// then go, instead of failing: the program still works with it.

#include "testsupport.h"
#include "widgettestsupport.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Passes where Qt does what the workaround answers; otherwise says which
// workaround may no longer be needed.
#define ASSUME(holds, workaround)                                                                                     \
    do {                                                                                                               \
        if (!(holds))                                                                                                  \
            QSKIP(qPrintable(u"Qt %1 no longer does this: %2 may no longer be needed"_s.arg(                         \
                QString::fromLatin1(qVersion()), QString::fromLatin1(workaround))));                                   \
    } while (false)

// A window with a list of rows and a line edit to take the focus from it.
struct ListWindow
{
    // The list and the line edit are children of window, so they are destroyed with it; window
    // must be declared first, because their initialisers take its address.
    QWidget window;
    QListWidget *list = new QListWidget(&window);
    QLineEdit *elsewhere = new QLineEdit(&window);

    ListWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(elsewhere);
        for (int row = 0; row < 20; ++row)
            list->addItem(u"ред %1"_s.arg(row));
        window.resize(300, 300);
    }

    // The focus is put on the line edit before showing, so the list starts without focus; the
    // returned text is empty when the window was shown focused.
    QString show()
    {
        elsewhere->setFocus();
        window.show();
        return WidgetTestSupport::waitUntilShown(&window, WidgetTestSupport::Shown::Focused);
    }
};

// What the list's rows paint while the function runs.
template<typename Function> QRegion paintedRows(QListWidget *list, Function function)
{
    // Collects every region the viewport is asked to paint; returning false lets the paint event
    // still reach the list.
    struct Painted : QObject
    {
        QRegion region;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } painted;
    // Settling before the filter is installed keeps paints left over from earlier steps out of the
    // region, and settling again before it is removed makes sure the paints the function caused
    // are counted.
    WidgetTestSupport::settle();
    list->viewport()->installEventFilter(&painted);
    function();
    WidgetTestSupport::settle();
    list->viewport()->removeEventFilter(&painted);
    return painted.region;
}

// The factory is a plain function pointer, which cannot carry state, so what it records has to
// live here.
QStringList askedClasses;

QAccessibleInterface *recordingFactory(const QString &className, QObject *object)
{
    if (object->objectName() == u"asked"_s)
        askedClasses << className;
    // Returning null makes this factory supply no interface of its own, so Qt keeps looking
    // elsewhere.
    return nullptr;
}

} // namespace

class QtAssumptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listRepaintsWhollyOnFocus();
    void listMakesARowCurrentOnFocus();
    void listMakesANeighbourCurrentWhenTheCurrentRowGoes();
    void accessibleFactoryIsAskedForTheOwnClassFirstAndOnce();
    void textEditorsTextInterfaceWarnsBeforeTheFirstOffset();
    void lineEditsWordAtTheEndNeverComes();
};

void QtAssumptionsTest::init()
{
    TestSupport::failOnStrayWarnings();
}

void QtAssumptionsTest::listRepaintsWhollyOnFocus()
{
    ListWindow shown;
    VERIFY_NO_PROBLEM(shown.show());
    // A row is made current before the list takes focus, so the focus change has a current row to
    // repaint.
    shown.list->setCurrentRow(3);
    const QRegion painted = paintedRows(shown.list, [&] { shown.list->setFocus(); });
    ASSUME(painted.contains(shown.list->viewport()->rect()),
           "repaintingWhatFocusChanges (ui/painting/focusrepaint.h)");
}

void QtAssumptionsTest::listMakesARowCurrentOnFocus()
{
    ListWindow shown;
    VERIFY_NO_PROBLEM(shown.show());
    QCOMPARE(shown.list->currentRow(), -1);
    shown.list->setFocus();
    WidgetTestSupport::settle();
    ASSUME(shown.list->currentRow() != -1, "BoundList undoing Qt's own moves of the current row (focus with none)");
}

void QtAssumptionsTest::listMakesANeighbourCurrentWhenTheCurrentRowGoes()
{
    ListWindow shown;
    VERIFY_NO_PROBLEM(shown.show());
    shown.list->setCurrentRow(5);
    // takeItem only removes the row from the list, so it is deleted here.
    delete shown.list->takeItem(5);
    ASSUME(shown.list->currentRow() != -1,
           "BoundList undoing Qt's own moves of the current row, and ListSpeech keeping quiet of them");
}

void QtAssumptionsTest::accessibleFactoryIsAskedForTheOwnClassFirstAndOnce()
{
    QAccessible::installFactory(recordingFactory);
    QPlainTextEdit box;
    // The factory records only queries for an object with this name, which keeps out queries for
    // other widgets.
    box.setObjectName(u"asked"_s);
    QAccessibleInterface *first = QAccessible::queryAccessibleInterface(&box);
    QAccessibleInterface *again = QAccessible::queryAccessibleInterface(&box);
    // The factory is removed before anything is checked, so a failed check or a skip cannot leave
    // it installed.
    QAccessible::removeFactory(recordingFactory);
    QVERIFY(first);
    // first == again means Qt hands back the same interface the second time instead of asking the
    // factories again.
    ASSUME(!askedClasses.isEmpty() && askedClasses.first() == u"QPlainTextEdit"_s && first == again
               && askedClasses.count(u"QPlainTextEdit"_s) == 1,
           "AccessibleInterfaces answering by the widget's own class, once (ui/accessibility/accessibleinterfaces.cpp)");
}

void QtAssumptionsTest::textEditorsTextInterfaceWarnsBeforeTheFirstOffset()
{
    QPlainTextEdit box(u"Две. Изречения."_s);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QVERIFY(text);
    // Static, because a message handler must be a capture-less lambda to convert to a
    // QtMessageHandler.
    static bool warned = false;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        warned |= type == QtWarningMsg;
    });
    int start = 0;
    int end = 0;
    (void)text->textBeforeOffset(0, QAccessible::WordBoundary, &start, &end);
    // The earlier handler is put back before ASSUME, since QSKIP returns from the test at once.
    qInstallMessageHandler(previous);
    ASSUME(warned, "ReadableTextAccessible's own text boundaries for text editors (TextBoundaries)");
}

// The query runs in a child process, the test itself with an argument, so
// that it can be stopped when it does not return.
void QtAssumptionsTest::lineEditsWordAtTheEndNeverComes()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--ask-line-edit"_s});
    QVERIFY(child.waitForStarted());
    // The assumption is that the query never returns, so the child finishing within 5000 ms means
    // Qt has changed.
    const bool ended = child.waitForFinished(5000);
    if (!ended) {
        child.kill();
        // After the kill, waiting lets the killed child end before QProcess is destroyed.
        child.waitForFinished();
    }
    ASSUME(!ended, "ReadableTextAccessible's own text boundaries for line edits (TextBoundaries)");
}

int main(int argc, char *argv[])
{
    // The platform has to be chosen before QApplication is constructed, which is why this test has
    // its own main.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // Child mode: offset 2 is the end of the two-letter text, and returning 0 is reached only if
    // the query returns.
    if (app.arguments().contains(u"--ask-line-edit"_s)) {
        QLineEdit line(u"НЕ"_s);
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&line)->textInterface();
        int start = 0;
        int end = 0;
        (void)text->textAtOffset(2, QAccessible::WordBoundary, &start, &end);
        return 0;
    }
    QtAssumptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtassumptions.moc"
