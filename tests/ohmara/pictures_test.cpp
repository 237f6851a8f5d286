// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures at their pixel geometry: closed band regions, the border fill
// that relies on them, the colour columns' grid, the legend rows and the icons.
#include <QTest>
#include <optional>
#include <set>

#include "ohmara/borderfill.h"
#include "ohmara/core/bandstate.h"
#include "ohmara/geometry.h"
#include "ohmara/pictures.h"
#include "ohmara/surfacetext.h"

using namespace ohmara;

namespace {

// Outline grey closes every band region and is the border colour handed to borderFill; the Grey
// row of a colour column is drawn in this same grey.
const QColor kOutline(153, 153, 153);

// Looks the row up in the same bandColors table the pictures are drawn from, so an expected colour
// can only differ if the drawing used another entry.
QColor colourOf(Row row) {
    return toQColor(bandColors[static_cast<std::size_t>(rowIndex(row))]);
}

// The pixels just around `r`, corners included.
QList<QPoint> ring(const QRect& r) {
    QList<QPoint> points;
    // The top and bottom lines run one pixel past each side so the corners are included. For
    // QRect(2, 2, 3, 3) that gives y 1 and 5 for x 1..5 (10 pixels) plus x 1 and 5 for y 2..4 (6
    // pixels): 16 in all.
    for (int x = r.left() - 1; x <= r.right() + 1; ++x) {
        points << QPoint(x, r.top() - 1) << QPoint(x, r.bottom() + 1);
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        points << QPoint(r.left() - 1, y) << QPoint(r.right() + 1, y);
    }
    return points;
}

// Pixels where `a` and `b` differ.
QList<QPoint> differences(const QImage& a, const QImage& b) {
    QList<QPoint> points;
    // Reads row by row, the same order as pointsOf, so a QCOMPARE of the two lists fails on order
    // as well as on content. Pixels of `b` outside `a` are never looked at.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points << QPoint(x, y);
    return points;
}

QList<QPoint> pointsOf(const QRect& r) {
    QList<QPoint> points;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) points << QPoint(x, y);
    return points;
}

// Reports which bandColors rows occur anywhere in the image. White is skipped, so white pixels
// never add a row.
std::set<int> bandColoursIn(const QImage& image) {
    std::set<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (int row = 0; row < kRowCount; ++row)
                if (row != rowIndex(Row::White) &&
                    image.pixelColor(x, y) == toQColor(bandColors[static_cast<std::size_t>(row)]))
                    rows.insert(row);
    return rows;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    // In the four-band layout these rows skip position 4, which has no band; the five-band rows
    // include both end caps, positions 1 and 5.
    void bandRegionsAreClosed_data() {
        QTest::addColumn<bool>("fourBand");
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("five: Brown on the left cap") << false << 1 << colourOf(Row::Brown);
        QTest::newRow("five: Blue") << false << 2 << colourOf(Row::Blue);
        QTest::newRow("five: Red") << false << 3 << colourOf(Row::Red);
        QTest::newRow("five: Orange") << false << 4 << colourOf(Row::Orange);
        QTest::newRow("five: Brown on the right cap") << false << 5 << colourOf(Row::Brown);
        QTest::newRow("four: Brown") << true << 1 << colourOf(Row::Brown);
        QTest::newRow("four: Black") << true << 2 << colourOf(Row::Black);
        QTest::newRow("four: Red") << true << 3 << colourOf(Row::Red);
        QTest::newRow("four: Gold") << true << 5 << colourOf(Row::Gold);
    }
    // Every band region holds its colour and outline grey closes it on all four
    // sides, corners included, so a 4- or 8-connected border fill stays inside.
    void bandRegionsAreClosed() {
        QFETCH(bool, fourBand);
        QFETCH(int, position);
        QFETCH(QColor, colour);
        const QImage picture = resistorPicture(fourBand);
        QCOMPARE(picture.size(), QSize(180, 50));
        // Every pixel of the region must hold the band colour; one stray outline pixel inside
        // would stop the fill early.
        for (const QPoint& p : pointsOf(bandRegion(position))) {
            QCOMPARE(picture.pixelColor(p), colour);
        }
        for (const QPoint& p : ring(bandRegion(position)))
            QCOMPARE(picture.pixelColor(p), kOutline);
    }

    void fourBandPictureHasPlainBodyAtPositionFour() {
        const QImage picture = resistorPicture(true);
        // bandX[3] is the centre of position 4. The body colour there, and no outline just left of
        // the region, show that no band is drawn at that position.
        QCOMPARE(picture.pixelColor(bandX[3], 25), QColor(255, 255, 204));
        QVERIFY(picture.pixelColor(bandRegion(4).left() - 1, 25) != kOutline);
    }

    // Filling from the band centre repaints exactly the band region, whatever it held.
    void fillRepaintsExactlyTheBandRegion() {
        for (bool fourBand : {false, true}) {
            for (int position = 1; position <= kPositionCount; ++position) {
                if (!kindAt(fourBand, position))
                    continue;
                const QImage before = resistorPicture(fourBand);
                QImage after = before;
                // The seed is the band centre at y 25, half of the picture's height of 50. It lies
                // inside bandRegion(position), which the closed-region test checks.
                borderFill(after, QPoint(bandX[static_cast<std::size_t>(position - 1)], 25),
                           qRgb(191, 191, 191), kOutline.rgb());
                const QList<QPoint> changed = differences(before, after);
                QCOMPARE(changed, pointsOf(bandRegion(position)));
                for (const QPoint& p : changed)
                    QCOMPARE(after.pixelColor(p), QColor(191, 191, 191));
            }
        }
    }

    // Filling from (3, 3) repaints only the 3 x 3 interior, 9 pixels.
    void borderFillStopsOnlyAtTheBorder() {
        // A 7 x 7 white square with a grey ring at 1..5 and a gap at (5, 3).
        QImage image(7, 7, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (const QPoint& p : ring(QRect(2, 2, 3, 3))) image.setPixel(p, kOutline.rgb());
        const QImage closed = image;

        QImage inside = closed;
        borderFill(inside, QPoint(3, 3), qRgb(255, 0, 0), kOutline.rgb());
        QCOMPARE(differences(closed, inside), pointsOf(QRect(2, 2, 3, 3)));

        // A region already holding the fill colour in part is still filled whole.
        QImage partly = closed;
        partly.setPixel(2, 2, qRgb(255, 0, 0));
        borderFill(partly, QPoint(4, 4), qRgb(255, 0, 0), kOutline.rgb());
        QCOMPARE(partly, inside);

        QImage onBorder = closed;
        // A seed on the border colour itself, here (1, 1) on the ring, changes nothing.
        borderFill(onBorder, QPoint(1, 1), qRgb(255, 0, 0), kOutline.rgb());
        QCOMPARE(onBorder, closed);

        QImage leaking = closed;
        // Opening one ring pixel at (5, 3) lets the fill escape, and it reaches the far corner (0,
        // 0).
        leaking.setPixel(5, 3, qRgb(255, 255, 255));
        borderFill(leaking, QPoint(3, 3), qRgb(255, 0, 0), kOutline.rgb());
        QCOMPARE(leaking.pixelColor(0, 0), QColor(255, 0, 0));
    }

    // A column is 15 x 180: one 15-pixel cell for each row. Rows the kind does not accept stay
    // plain white; accepted rows get their swatch at the centre (7, top + 7), black left and right
    // edges and a black bottom line.
    void columnsOfferTheAcceptedRows() {
        for (BandKind kind :
             {BandKind::FirstDigit, BandKind::Digit, BandKind::Multiplier, BandKind::Tolerance}) {
            const QImage column = colourColumn(kind);
            QCOMPARE(column.size(), QSize(15, 180));
            for (int row = 0; row < kRowCount; ++row) {
                const int top = row * 15;
                const QColor centre = column.pixelColor(7, top + 7);
                if (!accepts(kind, row)) {
                    for (const QPoint& p : pointsOf(QRect(0, top, 15, 15)))
                        QCOMPARE(column.pixelColor(p), QColor(Qt::white));
                    continue;
                }
                // Grey's swatch is compared with the outline grey rather than the table's Grey
                // entry.
                const QColor swatch = row == rowIndex(Row::Grey)
                                          ? kOutline
                                          : toQColor(bandColors[static_cast<std::size_t>(row)]);
                QCOMPARE(centre, swatch);
                for (int y = top; y < top + 15; ++y) {
                    QCOMPARE(column.pixelColor(0, y), QColor(Qt::black));
                    QCOMPARE(column.pixelColor(14, y), QColor(Qt::black));
                }
                for (int x = 0; x < 15; ++x)
                    QCOMPARE(column.pixelColor(x, top + 14), QColor(Qt::black));
            }
        }
    }

    // Each name stays inside its own 15-pixel row, level with the swatches.
    void legendNamesAreLevelWithTheRows() {
        // Ink is any pixel with grey level 128 or below. Only ink inside a row's own 15 pixels
        // counts toward that row, and it must leave the first and the last pixel line free: for
        // row 2 the ink has to lie within y 31..43.
        const QImage legend = legendPicture(defaultSurfaceFont());
        QCOMPARE(legend.size(), QSize(55, 180));
        for (int row = 0; row < kRowCount; ++row) {
            int first = -1, last = -1;
            for (int y = 0; y < legend.height(); ++y) {
                for (int x = 0; x < legend.width(); ++x) {
                    if (qGray(legend.pixel(x, y)) > 128)
                        continue;
                    if (y / 15 != row)
                        continue;
                    if (first < 0)
                        first = y;
                    last = y;
                }
            }
            QVERIFY2(
                first >= row * 15 + 1 && last <= row * 15 + 13,
                qPrintable(QStringLiteral("row %1: ink %2..%3").arg(row).arg(first).arg(last)));
        }
    }

    // The coloured icons show fixed example bands: four bands Yellow, Purple, Orange, Gold; five
    // bands Yellow, Purple, Green, Red, Brown. The grey icons hold no band colour at all, apart
    // from White, which is never counted.
    void layoutIconsShowTheirBands() {
        const std::set<int> four{rowIndex(Row::Yellow), rowIndex(Row::Purple),
                                 rowIndex(Row::Orange), rowIndex(Row::Gold)};
        const std::set<int> five{rowIndex(Row::Yellow), rowIndex(Row::Purple), rowIndex(Row::Green),
                                 rowIndex(Row::Red), rowIndex(Row::Brown)};
        QCOMPARE(bandColoursIn(layoutIcon(true, true)), four);
        QCOMPARE(bandColoursIn(layoutIcon(false, true)), five);
        QVERIFY(bandColoursIn(layoutIcon(true, false)).empty());
        QVERIFY(bandColoursIn(layoutIcon(false, false)).empty());
        QCOMPARE(layoutIcon(true, false).size(), QSize(90, 25));
    }
};

// Runs each private slot in order, feeding every _data row to the test function of the same name.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
