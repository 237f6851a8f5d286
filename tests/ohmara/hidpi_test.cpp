// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator on a high-density screen; CTest runs it with QT_SCALE_FACTOR
// 2 and 1.5. The geometry stays in logical pixels, the pictures are drawn in
// device pixels without antialiasing and with lines of one width, the band
// fill runs in device pixels, and the pointer hits the cell drawn under it.
#include <QTest>
#include <memory>
#include <set>

#include "ohmara/borderfill.h"
#include "ohmara/calculatorwindow.h"
#include "ohmara/core/bandstate.h"
#include "ohmara/geometry.h"
#include "ohmara/imagebox.h"
#include "ohmara/pictures.h"
#include "ohmara/pixelgrid.h"
#include "qtcommon/testing/fakeuiservices.h"

using namespace ohmara;

namespace {

const QRgb kOutline = qRgb(153, 153, 153);
const QRgb kBlack = qRgb(0, 0, 0);

// How many pixels of `colour` follow one another from `from` in steps of `step`.
int run(const QImage& image, QPoint from, QPoint step, QRgb colour) {
    int n = 0;
    for (QPoint p = from; image.rect().contains(p) && image.pixel(p) == colour; p += step) ++n;
    return n;
}

std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

QList<QPoint> pointsOf(const QRect& r) {
    QList<QPoint> points;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) points << QPoint(x, y);
    return points;
}

QList<QPoint> differences(const QImage& a, const QImage& b) {
    QList<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points << QPoint(x, y);
    return points;
}

// The pictures the window holds, by box, with their one-to-one drawings.
struct Shown {
    const char* name;
    int box;
    QImage plain;
};

QList<Shown> shownPictures() {
    return {{"five-band resistor", 1, resistorPicture(false)},
            {"four-band resistor", 17, resistorPicture(true)},
            {"first-digit column", 2, colourColumn(BandKind::FirstDigit)},
            {"digit column", 3, colourColumn(BandKind::Digit)},
            {"multiplier column", 5, colourColumn(BandKind::Multiplier)},
            {"tolerance column", 6, colourColumn(BandKind::Tolerance)},
            {"grey four-band icon", 13, layoutIcon(true, false)},
            {"coloured four-band icon", 14, layoutIcon(true, true)},
            {"grey five-band icon", 15, layoutIcon(false, false)},
            {"coloured five-band icon", 16, layoutIcon(false, true)}};
}

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT
    qreal ratio = 1;
    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<TfmRes> window;

    ImageBox* box(int number) const {
        return window->findChild<ImageBox*>(QStringLiteral("Image%1").arg(number));
    }
    QImage picture(int number) const { return box(number)->picture(); }
    const PixelGrid& grid(int number) const { return box(number)->grid(); }
    // A pointer movement to `local` (logical coordinates) over a box.
    void pointAt(int number, QPointF local) {
        QMouseEvent move(QEvent::MouseMove, local, box(number)->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box(number), &move);
    }
    // A pointer over device pixel `d` of a box, as the window system reports
    // it: the device pixel's corner, in the box's logical coordinates.
    void pointAtDevicePixel(int number, QPoint d) {
        const QPoint origin = PixelGrid(ratio).pixel(box(number)->pos());
        pointAt(number, QPointF(origin + d) / ratio - QPointF(box(number)->pos()));
    }

  private slots:
    void initTestCase() {
        ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
    }
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        fake->families = {QStringLiteral("Technical"), QStringLiteral("Verdena")};
        window = std::make_unique<TfmRes>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->devicePixelRatioF(), ratio);
    }
    void cleanup() {
        window.reset();
        fake.reset();
    }

    // Places and sizes stay in logical pixels; each picture has the device
    // pixels of its box.
    void geometryStaysInLogicalPixels() {
        QCOMPARE(window->size(), QSize(kClientWidth, kClientHeight));
        const QRect expected[] = {{44, 30, 180, 50},  {71, 80, 15, 180},   {91, 80, 15, 180},
                                  {111, 80, 15, 180}, {131, 80, 15, 180},  {162, 80, 15, 180},
                                  {12, 80, 55, 180},  {240, 30, 90, 25},   {240, 62, 90, 25},
                                  {44, 4, 180, 25},   {236, 208, 125, 61}, {228, 100, 117, 21}};
        pointAt(3, {7, 7});  // the read-out strip gets its picture
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(box(n)->geometry(), expected[n - 1]);
            // The box's device pixels, as Qt places it: from its rounded corner
            // to its rounded far corner.
            const QRect device(
                PixelGrid(ratio).pixel(expected[n - 1].topLeft()),
                PixelGrid(ratio).pixel(expected[n - 1].bottomRight() + QPoint(1, 1)) -
                    QPoint(1, 1));
            QCOMPARE(picture(n).size(), device.size());
            QCOMPARE(picture(n).devicePixelRatio(), ratio);
        }
    }

    // Without antialiasing a picture holds no colour its one-to-one drawing lacks.
    void picturesHaveNoBlendedColours() {
        for (const Shown& shown : shownPictures())
            QVERIFY2(coloursOf(picture(shown.box)) == coloursOf(shown.plain), shown.name);
    }

    // At ratio 2 every logical pixel is a 2 x 2 block of device pixels.
    void atRatioTwoEveryPixelIsABlock() {
        if (ratio != 2)
            QSKIP("only at ratio 2");
        for (const Shown& shown : shownPictures()) {
            const QImage doubled = shown.plain.scaled(shown.plain.size() * 2, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation);
            QImage drawn = picture(shown.box);
            drawn.setDevicePixelRatio(1);
            QVERIFY2(drawn == doubled, shown.name);
        }
    }

    // Every one-pixel line of the pictures is lineWidth() device pixels wide,
    // whichever device pixels it falls on.
    void linesHaveOneWidth() {
        const int line = grid(1).lineWidth();
        for (bool fourBand : {false, true}) {
            const QImage resistor = picture(fourBand ? 17 : 18);
            for (int position = 1; position <= kPositionCount; ++position) {
                if (!kindAt(fourBand, position))
                    continue;
                const QRect band = grid(1).area(bandRegion(position));
                const int middle = grid(1).deviceY(25), centre = band.center().x();
                const QString where = QStringLiteral("band %1").arg(position);
                QVERIFY2(run(resistor, {band.left() - 1, middle}, {-1, 0}, kOutline) == line,
                         qPrintable(where));
                QVERIFY2(run(resistor, {band.right() + 1, middle}, {1, 0}, kOutline) == line,
                         qPrintable(where));
                QVERIFY2(run(resistor, {centre, band.top() - 1}, {0, -1}, kOutline) == line,
                         qPrintable(where));
                QVERIFY2(run(resistor, {centre, band.bottom() + 1}, {0, 1}, kOutline) == line,
                         qPrintable(where));
            }
        }
        const std::pair<int, BandKind> columns[] = {{2, BandKind::FirstDigit},
                                                    {3, BandKind::Digit},
                                                    {5, BandKind::Multiplier},
                                                    {6, BandKind::Tolerance}};
        for (const auto& [number, kind] : columns) {
            const QImage column = picture(number);
            for (int row = 1; row < kRowCount; ++row) {  // row 0, Black, has no edge to see
                if (!accepts(kind, row))
                    continue;
                const QRect cell = grid(number).area(QRect(0, row * kCellHeight, 15, kCellHeight));
                const QPoint mid = cell.center();
                const QString where = QStringLiteral("Image%1, row %2").arg(number).arg(row);
                QVERIFY2(run(column, {0, mid.y()}, {1, 0}, kBlack) == line, qPrintable(where));
                QVERIFY2(run(column, {column.width() - 1, mid.y()}, {-1, 0}, kBlack) == line,
                         qPrintable(where));
                QVERIFY2(run(column, {mid.x(), cell.bottom()}, {0, -1}, kBlack) == line,
                         qPrintable(where));
                if (!accepts(kind, row - 1))
                    QVERIFY2(run(column, {mid.x(), cell.top()}, {0, 1}, kBlack) == line,
                             qPrintable(where));
            }
        }
        const QImage value = picture(12);
        const QPoint mid = value.rect().center();
        QCOMPARE(run(value, {0, mid.y()}, {1, 0}, kBlack), line);
        QCOMPARE(run(value, {value.width() - 1, mid.y()}, {-1, 0}, kBlack), line);
        QCOMPARE(run(value, {mid.x(), 0}, {0, 1}, kBlack), line);
        QCOMPARE(run(value, {mid.x(), value.height() - 1}, {0, -1}, kBlack), line);
    }

    // The fill from a band's centre repaints exactly the device pixels of the
    // band region and stops at the outline.
    void fillRepaintsExactlyTheBand() {
        for (bool fourBand : {false, true}) {
            for (int position = 1; position <= kPositionCount; ++position) {
                if (!kindAt(fourBand, position))
                    continue;
                const QImage before = picture(fourBand ? 17 : 18);
                QImage after = before;
                borderFill(after,
                           grid(1).pixel({bandX[static_cast<std::size_t>(position - 1)], 25}),
                           qRgb(191, 191, 191), kOutline);
                QVERIFY2(differences(before, after) == pointsOf(grid(1).area(bandRegion(position))),
                         qPrintable(QStringLiteral("position %1").arg(position)));
            }
        }
    }

    // A click in the window paints the band it names, and nothing else.
    void clickPaintsTheBand() {
        const QImage before = picture(1);
        pointAt(4, {7, 8 * kCellHeight + 7});  // Grey, third digit
        QTest::mouseClick(box(4), Qt::LeftButton, {}, QPoint(7, 8 * kCellHeight + 7));
        const QList<QPoint> changed = differences(before, picture(1));
        QCOMPARE(changed, pointsOf(grid(1).area(bandRegion(3))));
        for (const QPoint& p : changed) QCOMPARE(picture(1).pixel(p), qRgb(191, 191, 191));
    }

    // Either side of every row boundary, the pointer hits the row drawn under it.
    void pointerHitsTheRowDrawnUnderIt() {
        for (int row = 1; row <= 9; ++row) {
            const int firstOfRow = grid(3).deviceY(row * kCellHeight);
            pointAtDevicePixel(3, {10, firstOfRow - 1});
            QCOMPARE(window->hoverRow(), row - 1);
            pointAtDevicePixel(3, {10, firstOfRow});
            QCOMPARE(window->hoverRow(), row);
        }
    }

    // The boxes show their pictures one to one: no device pixel is resampled.
    void picturesReachTheScreenOneToOne() {
        const QImage screen = window->grab().toImage();
        for (int n : {1, 2, 3, 6, 8, 12}) {
            const QImage shown = picture(n);
            const QPoint at = PixelGrid(ratio).pixel(box(n)->pos());
            QVERIFY2(screen.copy(QRect(at, shown.size())).convertToFormat(QImage::Format_RGB32) ==
                         shown.convertToFormat(QImage::Format_RGB32),
                     qPrintable(QStringLiteral("Image%1").arg(n)));
        }
    }

    // Text is rendered at the device resolution, not drawn small and enlarged:
    // some logical pixels of the value line hold more than one shade.
    void textIsRenderedInDevicePixels() {
        const QImage value = picture(12);
        int mixed = 0;
        for (int y = 4; y < 17; ++y) {
            for (int x = 10; x < 110; ++x) {
                const QRect pixels = grid(12).area(QRect(x, y, 1, 1));
                std::set<QRgb> shades;
                for (const QPoint& p : pointsOf(pixels)) shades.insert(value.pixel(p));
                mixed += shades.size() > 1 ? 1 : 0;
            }
        }
        QVERIFY(mixed > 20);

        // The read-out still centres on its band position, in logical pixels.
        pointAt(5, {7, 3 * kCellHeight + 7});  // "X 1000"
        const QImage strip = picture(10);
        int left = strip.width(), right = -1;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                const QColor c = strip.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 110) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        QVERIFY(right >= 0);
        QVERIFY(qAbs((left + right) / 2.0 / ratio - bandX[3]) <= 2);
    }
};

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
