// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars painted in bands, or given back the pixels kept from their
// last painting, look exactly as Qt paints them, in every state they rest
// in, and show each change.

#include "testsupport.h"
#include "ui/painting/scrollbarpainter.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// What the scroll bar's own painting draws, into an image as a window's
// buffer: with the painter installed, the painter's bands or kept pixels.
QImage drawn(QScrollBar *bar)
{
    QImage image(bar->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    bar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class ScrollBarPainterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void samePixelsAsQt_data();
    void samePixelsAsQt();
};

void ScrollBarPainterTest::init()
{
    TestSupport::failOnStrayWarnings();
}

void ScrollBarPainterTest::samePixelsAsQt_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dark");
    // Lengths within one band, at its edge and across several, past the
    // threshold at which the raster engine shares a fill out; the slider
    // at every place, so that it meets each band's edge.
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        const char *name = orientation == Qt::Vertical ? "vertical" : "horizontal";
        for (int length : {14, 64, 97, 121, 135, 300, 609}) {
            for (int value = 0; value <= 40; value += 4)
                QTest::addRow("%s %d, at %d", name, length, value) << orientation << length << 40 << value << true << false;
            QTest::addRow("%s %d, long slider", name, length) << orientation << length << 1 << 1 << true << false;
        }
        QTest::addRow("%s, no range", name) << orientation << 135 << 0 << 0 << true << false;
        QTest::addRow("%s, disabled", name) << orientation << 135 << 20 << 5 << false << false;
        QTest::addRow("%s, dark desktop", name) << orientation << 135 << 20 << 5 << true << true;
    }
}

void ScrollBarPainterTest::samePixelsAsQt()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, length);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QFETCH(bool, dark);

    // The same scroll bar painted by Qt, and through the painter three
    // times: the second painting is kept, the third comes from what was
    // kept. Then once more after a change. The bars leave their lists,
    // whose layouts would size them.
    QListWidget plain;
    QListWidget painted;
    ScrollBarPainter::install(&painted);
    const std::array<std::unique_ptr<QScrollBar>, 2> bars = {
        std::unique_ptr<QScrollBar>(orientation == Qt::Vertical ? plain.verticalScrollBar() : plain.horizontalScrollBar()),
        std::unique_ptr<QScrollBar>(orientation == Qt::Vertical ? painted.verticalScrollBar()
                                                                 : painted.horizontalScrollBar())};
    for (const auto &bar : bars) {
        bar->setParent(nullptr);
        if (dark)
            bar->setPalette(QPalette(QColor(238, 238, 236), QColor(53, 53, 53)));
        bar->resize(orientation == Qt::Vertical ? QSize(14, length) : QSize(length, 14));
        bar->setRange(0, maximum);
        bar->setPageStep(10);
        bar->setValue(value);
        bar->setEnabled(enabled);
    }
    const QImage expected = drawn(bars[0].get());
    for (int painting = 0; painting < 3; ++painting)
        QCOMPARE(drawn(bars[1].get()), expected);
    for (const auto &bar : bars)
        bar->setValue(maximum - value);
    QCOMPARE(drawn(bars[1].get()), drawn(bars[0].get()));
}

QTEST_MAIN(ScrollBarPainterTest)
#include "tst_scrollbarpainter.moc"
