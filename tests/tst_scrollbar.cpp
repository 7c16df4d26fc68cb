// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars painted in bands, or given back the pixels kept from their
// last painting, look exactly as Qt paints them, in every state they rest
// in, and show each change: of their value, and of their style.

#include "testsupport.h"
#include "ui/painting/scrollbar.h"

#include <QStyleFactory>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

namespace {

// What the scroll bar's own painting draws, into an image as a window's
// buffer: for the program's scroll bar, its bands or kept pixels.
QImage drawn(QScrollBar *bar)
{
    QImage image(bar->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    bar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A vertical bar as Qt paints it and the program's, alike, a slider and a
// page away from their ends.
struct TwoBars
{
    QScrollBar plain{Qt::Vertical};
    ScrollBar painted{Qt::Vertical, nullptr};

    TwoBars()
    {
        for (QScrollBar *bar : both()) {
            bar->resize(14, 135);
            bar->setRange(0, 20);
            bar->setValue(5);
        }
    }
    std::array<QScrollBar *, 2> both() { return {&plain, &painted}; }
};

} // namespace

class ScrollBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void samePixelsAsQt_data();
    void samePixelsAsQt();
    void anotherStyleIsPaintedAnew();
    void nothingIsKeptWhileTheStyleAnimates();
};

void ScrollBarTest::init()
{
    TestSupport::failOnStrayWarnings();
}

void ScrollBarTest::samePixelsAsQt_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("style");
    // Lengths within one band, at its edge and across several, past the
    // threshold at which the raster engine shares a fill out; the slider
    // at every place, so that it meets each band's edge. Under Fusion, and
    // under the Windows style, whose bars Qt paints.
    for (const char *style : {"Fusion", "Windows"}) {
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            const QString styleName = QString::fromLatin1(style);
            const char *name = orientation == Qt::Vertical ? "vertical" : "horizontal";
            for (int length : {14, 64, 97, 121, 135, 300, 609}) {
                for (int value = 0; value <= 40; value += 4)
                    QTest::addRow("%s %s %d, at %d", style, name, length, value)
                        << orientation << length << 40 << value << true << false << styleName;
                QTest::addRow("%s %s %d, long slider", style, name, length)
                    << orientation << length << 1 << 1 << true << false << styleName;
            }
            QTest::addRow("%s %s, no range", style, name) << orientation << 135 << 0 << 0 << true << false << styleName;
            QTest::addRow("%s %s, disabled", style, name) << orientation << 135 << 20 << 5 << false << false << styleName;
            QTest::addRow("%s %s, dark desktop", style, name) << orientation << 135 << 20 << 5 << true << true << styleName;
        }
    }
}

void ScrollBarTest::samePixelsAsQt()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, length);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QFETCH(bool, dark);
    QFETCH(QString, style);

    // The same scroll bar painted by Qt, and by the program's own three
    // times: the second painting is kept, the third comes from what was
    // kept. Then once more after a change.
    const std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
    const std::array<std::unique_ptr<QScrollBar>, 2> bars = {std::make_unique<QScrollBar>(orientation, nullptr),
                                                             std::make_unique<ScrollBar>(orientation, nullptr)};
    for (const auto &bar : bars) {
        bar->setStyle(drawing.get());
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
    QCOMPARE(static_cast<ScrollBar *>(bars[1].get())->keptPaintings(), 1);
    for (const auto &bar : bars)
        bar->setValue(maximum - value);
    QCOMPARE(drawn(bars[1].get()), drawn(bars[0].get()));
}

// A bar kept under one style and shown under another draws what the new
// style draws, also where the new style may take the old one's address,
// and takes the fast way again from its second painting on.
void ScrollBarTest::anotherStyleIsPaintedAnew()
{
    TwoBars bars;
    for (const char *name : {"Windows", "Fusion", "Fusion"}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(name)));
        for (QScrollBar *bar : bars.both())
            bar->setStyle(style.get());
        const int keptBefore = bars.painted.keptPaintings();
        for (int painting = 0; painting < 3; ++painting)
            QCOMPARE(drawn(&bars.painted), drawn(&bars.plain));
        QCOMPARE(bars.painted.keptPaintings(), keptBefore + 1);
        for (QScrollBar *bar : bars.both())
            bar->setStyle(nullptr);
    }
}

// A style that fades a bar in or out animates it through an animation that
// is the bar's child: the frames then drawn pass, and none is kept.
void ScrollBarTest::nothingIsKeptWhileTheStyleAnimates()
{
    TwoBars bars;
    auto *fading = new QVariantAnimation(&bars.painted);
    fading->setDuration(60000);
    fading->start();
    for (int painting = 0; painting < 3; ++painting)
        QCOMPARE(drawn(&bars.painted), drawn(&bars.plain));
    QCOMPARE(bars.painted.keptPaintings(), 0);
    fading->stop();
    for (int painting = 0; painting < 3; ++painting)
        QCOMPARE(drawn(&bars.painted), drawn(&bars.plain));
    QCOMPARE(bars.painted.keptPaintings(), 1);
}

QTEST_MAIN(ScrollBarTest)
#include "tst_scrollbar.moc"
