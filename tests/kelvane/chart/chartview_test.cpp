// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on screen: a real calculation's bars in their colours, mouse zoom
// and scroll, when the drawing hooks run, every mouse move reported, and the
// switch that hides and shows the chart side. How the main window wires the
// chart is tested with ChartPanel (tests/kelvane/app).

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

#include "chartsamples.h"
#include "kelvane/chart/chartside.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/chart/seriesgeometry.h"
#include "kelvane/core/cabletypeloader.h"

using namespace kelvane;
using namespace kelvane::chart;

namespace {

// Converting to RGB32 makes every pixel comparable with an opaque QColor, and lets two images be
// compared with QCOMPARE whatever format chartImage returns.
QImage drawnChart(ChartView* view) {
    return view->chartImage().convertToFormat(QImage::Format_RGB32);
}

QColor rgb(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// A point on the rear wall above section value `v`, half-way up.
QPoint overRearWall(const ChartLayout& g, double v) {
    // The rear wall lies dy pixels above the front plane, so lifting the vertical middle of the
    // plot by dy puts the point on the wall above value v.
    return {g.bottomAxisPixel(v), (g.T() + g.B()) / 2 - g.dy()};
}

// The chart alone, at the size the main window gives it, shown.
struct ShownChart {
    // data is declared before view because the view is given its address. It is therefore built
    // before the view and destroyed after it.
    ChartData data;
    ChartView view;
    int series1Hooks = 0;  // calls of each hook, to see when they run
    int series2Hooks = 0;

    // Waiting for the window to be exposed means the layout and painting have happened on a real
    // window before any test reads pixels or sends mouse events.
    ShownChart() {
        view.resize(385, 336);
        view.setData(&data);
        view.setSeries1BeforeDrawValues([this](ChartCanvas&) { ++series1Hooks; });
        view.setSeries2AfterDrawValues([this](ChartCanvas&) { ++series2Hooks; });
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qFatal("chart not shown");
    }

    // The data is assigned in place, so the pointer the view holds stays valid. Processing events
    // after refresh lets the repaint, and with it the drawing hooks, run before the test checks
    // anything.
    void calculate(const TCableString& table, const CalculationInputs& in) {
        data = samples::calculateChart(table, in);
        view.refresh();
        QApplication::processEvents();
    }
};

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

  private:
    TCableString table;

  private slots:
    void initTestCase() {
        // The test needs a real table with at least ten sections, because the zoom test drags out
        // to section 8.
        loadCableFile(samples::sampleLibrary() / "YJV-0.6／1kV 4芯铜电缆.txt", table);
        QVERIFY(table.Count() >= 10);
    }

    // One mouseMoved signal is expected for each move, carrying widget pixel coordinates. A move
    // outside the plot box is reported just like one over the rear wall.
    void everyMouseMoveIsReportedInChartPixels() {
        ShownChart c;
        QSignalSpy moves(&c.view, &ChartView::mouseMoved);
        const ChartLayout g = c.view.layout();
        const QPoint over = overRearWall(g, 0);
        const QPoint outside(g.L() - 10, g.T() - 5);
        QTest::mouseMove(&c.view, over);
        QTest::mouseMove(&c.view, outside);
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves.at(0), QVariantList({over.x(), over.y()}));
        QCOMPARE(moves.at(1), QVariantList({outside.x(), outside.y()}));
    }

    // The zoom writes its limits into c.data, so resolveScales on the data shows the zoomed axes.
    // The tolerances are about one pixel's worth of value. After the undo the layout is read
    // again, because the drag distance is measured on the unzoomed scales. The bottom axis's value
    // per pixel is its span over the plot width R − L − dx. Dragging 30 pixels right moves the
    // content with the mouse, so the minimum drops by 30 pixels' worth.
    void leftDragZoomsToTheRectangleRightDragScrolls() {
        ShownChart c;
        c.calculate(table, kelvane::startInputs(100));
        const ChartLayout g = c.view.layout();
        const QPoint from(g.bottomAxisPixel(2), g.leftAxisPixel(250));
        const QPoint to(g.bottomAxisPixel(8), g.leftAxisPixel(50));
        QTest::mousePress(&c.view, Qt::LeftButton, {}, from);
        QTest::mouseMove(&c.view, to);
        QTest::mouseRelease(&c.view, Qt::LeftButton, {}, to);
        QVERIFY(c.view.zoomState().zoomed());
        const Scales zoomed = resolveScales(c.data);
        QVERIFY(std::abs(zoomed.bottom.minimum - 2) < 0.05);
        QVERIFY(std::abs(zoomed.bottom.maximum - 8) < 0.05);
        QVERIFY(std::abs(zoomed.left.minimum - 50) < 2);
        QVERIFY(std::abs(zoomed.left.maximum - 250) < 2);

        c.view.undoZoom();
        QApplication::processEvents();
        const ChartLayout h = c.view.layout();
        const QPoint grab = overRearWall(h, 5);
        QTest::mousePress(&c.view, Qt::RightButton, {}, grab);
        QTest::mouseMove(&c.view, grab + QPoint(30, 0));
        QTest::mouseRelease(&c.view, Qt::RightButton, {}, grab + QPoint(30, 0));
        const Scales scrolled = resolveScales(c.data);
        const double shift = 30 * h.scales().bottom.span() / (h.R() - h.L() - h.dx());
        QVERIFY(std::abs(scrolled.bottom.minimum - (h.scales().bottom.minimum - shift)) < 1e-9);
        QCOMPARE(scrolled.left, h.scales().left);  // a level drag moves nothing up or down
    }

    // The hooks run once per drawing of a series, and only while a point of that series is in
    // view. The counts stay at 1 after the refresh, which shows the hooks were skipped.
    void levelHooksRunOnlyWhileTheirSeriesHasAPointInView() {
        ShownChart c;
        QApplication::processEvents();
        QCOMPARE(c.series1Hooks + c.series2Hooks, 0);  // nothing before a calculation

        c.calculate(table, kelvane::startInputs(100));
        QCOMPARE(c.series1Hooks, 1);
        QCOMPARE(c.series2Hooks, 1);

        // Scrolled to between two sections: no point in view, no outlines.
        c.data.bottomAxis.automatic = false;
        // All three automatic flags are cleared along with setMinMax, so the fixed 4.2 to 4.8
        // range holds. No whole section index lies inside that range.
        c.data.bottomAxis.automaticMinimum = false;
        c.data.bottomAxis.automaticMaximum = false;
        c.data.bottomAxis.setMinMax(4.2, 4.8);
        c.view.refresh();
        QApplication::processEvents();
        QCOMPARE(c.series1Hooks, 1);
        QCOMPARE(c.series2Hooks, 1);
    }

    // The colour is compared against the pixels inside each front face, skipping its one-pixel
    // edge, and must cover more than half of them. Faces with 20 inner pixels or fewer are skipped
    // because their edges would dominate. The rear bars can be mostly hidden by the front ones, so
    // a single matching pixel anywhere in a rear bar's column is enough. That column runs from
    // depthY above the face down to its bottom, and from its left edge to depthX past its right
    // edge.
    void calculatedChartShowsEveryBarInItsColour() {
        ShownChart c;
        c.calculate(table, kelvane::startInputs(100));
        const QImage chart = drawnChart(&c.view);
        const ChartLayout g = c.view.layout();

        // Every sensitivity bar (in front) shows its point's colour on most of its face.
        for (const BarShape& b : barShapes(g, c.data.series2, BarSlot::Front)) {
            const QColor colour = rgb(c.data.series2.points.at(b.index).color);
            int same = 0, all = 0;
            for (int y = b.front.y + 1; y < b.front.bottom(); ++y) {
                for (int x = b.front.x + 1; x < b.front.right(); ++x) {
                    ++all;
                    same += QColor(chart.pixel(x, y)) == colour;
                }
            }
            if (all > 20)
                QVERIFY2(same * 2 > all, qPrintable(QString::number(b.index)));
        }
        // Every voltage-drop bar shows its colour somewhere in its column.
        for (const BarShape& b : barShapes(g, c.data.series1, BarSlot::Rear)) {
            const QColor colour = rgb(c.data.series1.points.at(b.index).color);
            bool seen = false;
            for (int y = b.front.y - b.depthY; y < b.front.bottom() && !seen; ++y) {
                for (int x = b.front.x; x <= b.front.right() + b.depthX && !seen; ++x) {
                    seen = QColor(chart.pixel(x, y)) == colour;
                }
            }
            QVERIFY2(seen, qPrintable(QString::number(b.index)));
        }
    }

    // The bars the chart leaves out as painted over must leave no pixel of
    // their own: on a crowded axis, in and out of a zoom, filling every bar's
    // outline as the chart does gives the picture of filling only the others.
    void barsLeftOutArePaintedOverToTheLastPixel() {
        // With 1,000 synthetic sections many bars fall on the same pixel columns, so paintedOver
        // has bars to hide. The bottom maximum of 999 shows the whole axis, and 400 shows a zoomed
        // part of it.
        TCableString crowded;
        samples::fillSyntheticTable(crowded, 1000);
        const ChartData data = samples::calculateChart(crowded, kelvane::startInputs(250));
        const Scales scales = resolveScales(data);
        for (const double last : {999.0, 400.0}) {
            Scales zoomed = scales;
            zoomed.bottom.maximum = last;
            const ChartLayout g(385, 336, zoomed, data, ChartFonts());
            for (const auto& [series, slot] :
                 {std::pair{&data.series1, BarSlot::Rear}, {&data.series2, BarSlot::Front}}) {
                const std::vector<BarShape> bars = barShapes(g, *series, slot);
                const std::vector<bool> hidden = paintedOver(bars);
                // If no bar were hidden, the two drawings compared below would be equal trivially.
                QVERIFY(std::count(hidden.begin(), hidden.end(), true) > 0);
                // Each bar is filled as one six-corner polygon: its front face together with its
                // top and right depth faces, as the chart fills it. Each bar gets a hue taken from
                // its position in the list. With all false, the bars marked as hidden are skipped,
                // so equal images show that later bars cover every pixel of the hidden ones.
                auto draw = [&](bool all) {
                    QImage image(g.width(), g.height(), QImage::Format_RGB32);
                    image.fill(Qt::white);
                    QPainter p(&image);
                    p.setPen(Qt::NoPen);
                    for (std::size_t i = 0; i < bars.size(); ++i) {
                        if (!all && hidden[i])
                            continue;
                        const BarShape& b = bars[i];
                        const int x = b.front.x, y = b.front.y, w = b.front.width,
                                  h = b.front.height, dx = b.depthX, dy = b.depthY;
                        p.setBrush(QColor::fromHsv(static_cast<int>(i * 7 % 360), 200, 200));
                        p.drawPolygon(
                            QPolygon({QPoint(x, y + h), QPoint(x, y), QPoint(x + dx, y - dy),
                                      QPoint(x + w + dx, y - dy), QPoint(x + w + dx, y + h - dy),
                                      QPoint(x + w, y + h)}));
                    }
                    return image;
                };
                QCOMPARE(draw(false), draw(true));
            }
        }
    }

    // The window copies the main window's arrangement: an input panel of fixed width 357 and a
    // chart panel that takes the remaining space. Hiding the chart side must shrink the window to
    // 370, and showing it must restore 750. After that, the chart must draw exactly the same image
    // as before it was hidden.
    void showButtonHidesAndShowsTheChartSide() {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto* inPanel = new QWidget(&window);
        inPanel->setFixedWidth(357);
        auto* outPanel = new QWidget(&window);
        auto* chart = new ChartView(outPanel);
        (new QHBoxLayout(outPanel))->addWidget(chart);
        row->addWidget(inPanel);
        row->addWidget(outPanel, 1);
        window.resize(750, 395);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage before = drawnChart(chart);

        toggleChartSide(window, *outPanel);
        QVERIFY(outPanel->isHidden());
        QCOMPARE(window.width(), 370);
        toggleChartSide(window, *outPanel);
        QVERIFY(!outPanel->isHidden());
        QCOMPARE(window.width(), 750);
        QApplication::processEvents();
        QCOMPARE(drawnChart(chart), before);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ChartViewTest)
#include "chartview_test.moc"
