// The chart on screen, driven through a stand-in of the main window's chart side
// wired as the window wires it: mouse read-out, cross-hair, zoom buttons, mouse
// zoom and scroll, the level hooks, and the look of a real calculation.

#include <QApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QTest>
#include <cmath>

#include "charthost.h"
#include "chartsamples.h"
#include "kelvane/chart/chartside.h"
#include "kelvane/chart/seriesgeometry.h"
#include "kelvane/core/cabletypeloader.h"

using namespace kelvane;
using namespace kelvane::chart;
using kelvane::chart::testing::ChartHost;

namespace {

QImage onScreen(ChartView* view) {
    QApplication::processEvents();
    return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnChart(ChartView* view) {
    return view->chartImage().convertToFormat(QImage::Format_RGB32);
}

QColor titleColour(const QLabel* title) {
    return title->autoFillBackground() ? title->palette().color(QPalette::Window)
                                       : QColor(Qt::transparent);
}

QColor faceColour() {
    return QApplication::palette().color(QPalette::Window);
}

QColor rgb(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// A point on the rear wall above section value `v`, half-way up.
QPoint overRearWall(const ChartLayout& g, double v) {
    return {g.bottomAxisPixel(v), (g.T() + g.B()) / 2 - g.dy()};
}

// The pixels where two pictures differ.
QList<QPoint> differences(const QImage& a, const QImage& b) {
    QList<QPoint> out;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                out.append({x, y});
        }
    }
    return out;
}

// The pixels a cross-hair at (x, y) turns: a column through the front plot
// rectangle and a row across the rear wall, without the crossing pixel.
QList<QPoint> crossHairPixels(const ChartLayout& g, int x, int y) {
    QList<QPoint> out;
    for (int row = 0; row < g.B() + 1; ++row) {
        for (int col = 0; col < g.width(); ++col) {
            const bool vertical = col == x && row >= g.T() && row < g.B();
            const bool horizontal = row == y && col >= g.L() + g.dx() && col < g.R() + g.dx();
            if (vertical != horizontal)
                out.append({col, row});
        }
    }
    return out;
}

void loadSample(TCableString& table) {
    loadCableFile(samples::sampleLibrary() / "YJV-0.6／1kV 4芯铜电缆.txt", table);
}

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

  private:
    TCableString table;

  private slots:
    void initTestCase() {
        loadSample(table);
        QVERIFY(table.Count() >= 10);
    }

    void readOutsStayEmptyBeforeAnyCalculation() {
        ChartHost host;
        host.sectionCount = table.Count();  // a cable type is loaded, nothing calculated
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const ChartLayout g = host.Chart1->layout();
        const QPoint at = overRearWall(g, 0);
        QTest::mouseMove(host.Chart1, at);
        QCOMPARE(host.crossX, at.x());  // the cross-hair is drawn all the same
        for (QLabel* value : {host.ShowM, host.ShowR, host.ShowL})
            QCOMPARE(value->text(), QString());
        for (QLabel* title : {host.sShowM, host.sShowR, host.sShowL}) {
            QCOMPARE(titleColour(title), faceColour());
        }
    }

    void readOutsShowTheSectionUnderTheMouse_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("section");
        QTest::newRow("right half of section 2") << 2.25 << 2;
        QTest::newRow("left half of section 3") << 2.75 << 2;
        QTest::newRow("just right of section 3's centre") << 3.1 << 3;
        QTest::newRow("left of section 0's centre") << -0.3 << 0;
        QTest::newRow("right half of section 0") << 0.3 << 0;
        QTest::newRow("last section") << 15.2 << 15;
    }
    void readOutsShowTheSectionUnderTheMouse() {
        QFETCH(double, position);
        QFETCH(int, section);
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const CalculationInputs in = kelvane::startInputs(100);
        host.calculate(table, in);
        ChartData scratch;
        const SectionValues v = kelvane::calculate(table, in, scratch).sections.at(section);

        QTest::mouseMove(host.Chart1, overRearWall(host.Chart1->layout(), position));
        // Truncated and grouped as the read-out promises, worked out here by Qt.
        const QLocale english(QLocale::English);
        auto shown = [&](long double value, const char* unit) {
            return english.toString(static_cast<qlonglong>(std::trunc(value))) + unit;
        };
        QCOMPARE(host.ShowM->text(), shown(v.dropLength, "m"));
        QCOMPARE(host.ShowR->text(), shown(v.sensLength, "m"));
        QCOMPARE(host.ShowL->text(), shown(v.correctedRating, "A"));
        QCOMPARE(titleColour(host.sShowM),
                 v.dropLength >= in.lineLength ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(titleColour(host.sShowR),
                 v.sensLength >= in.lineLength ? QColor(192, 192, 192) : QColor(128, 128, 128));
        QCOMPARE(titleColour(host.sShowL), std::trunc(v.correctedRating) >= 1.1L * in.Idz
                                               ? QColor(Qt::white)
                                               : QColor(Qt::yellow));
    }

    void readOutsEmptyOutsideTheSections() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));
        host.Chart1->zoomByPercent(90);  // room left of section 0 and right of the last
        QApplication::processEvents();
        const ChartLayout g = host.Chart1->layout();
        QTest::mouseMove(host.Chart1, overRearWall(g, 3));
        QVERIFY(!host.ShowM->text().isEmpty());
        QTest::mouseMove(host.Chart1, overRearWall(g, table.Count() + 0.2));
        for (QLabel* value : {host.ShowM, host.ShowR, host.ShowL})
            QCOMPARE(value->text(), QString());
        for (QLabel* title : {host.sShowM, host.sShowR, host.sShowL}) {
            QCOMPARE(titleColour(title), faceColour());
        }
    }

    void crossHairIsDrawnByExclusiveOrAndErasedWhenLeaving() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));
        const QImage chart = drawnChart(host.Chart1);
        QCOMPARE(onScreen(host.Chart1), chart);

        const ChartLayout g = host.Chart1->layout();
        const QPoint at = overRearWall(g, 4.3);
        QTest::mouseMove(host.Chart1, at);
        const QImage crossed = onScreen(host.Chart1);
        const QList<QPoint> expected = crossHairPixels(g, at.x(), at.y());
        QCOMPARE(differences(chart, crossed), expected);
        for (const QPoint& p : expected) {
            QCOMPARE(crossed.pixel(p), chart.pixel(p) ^ 0x00FFFF00u);  // yellow pen, exclusive or
        }
        const QString readOut = host.ShowM->text();

        // Off the rear wall (over the left axis): erased, read-outs kept.
        QTest::mouseMove(host.Chart1, QPoint(g.L() - 10, at.y()));
        QCOMPARE(host.crossX, -1);
        QCOMPARE(onScreen(host.Chart1), chart);
        QCOMPARE(host.ShowM->text(), readOut);
        QVERIFY(titleColour(host.sShowM) != faceColour());
    }

    void redrawLeavesNoStrayCrossHair() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));
        QApplication::processEvents();
        QTest::mouseMove(host.Chart1, overRearWall(host.Chart1->layout(), 2));
        QVERIFY(host.crossX != -1);

        host.btnZoomOutClick();  // redraws the chart under the cross-hair
        QApplication::processEvents();
        QCOMPARE(host.crossX, -1);
        const QImage chart = drawnChart(host.Chart1);
        QCOMPARE(onScreen(host.Chart1), chart);

        const ChartLayout g = host.Chart1->layout();
        const QPoint next = overRearWall(g, 6);
        QTest::mouseMove(host.Chart1, next);
        QCOMPARE(differences(chart, onScreen(host.Chart1)), crossHairPixels(g, next.x(), next.y()));
    }

    void mouseMovesDoNotRedrawTheChart() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));
        QApplication::processEvents();
        const int drawings = host.Chart1->drawCount();
        const ChartLayout g = host.Chart1->layout();
        for (double v = 0; v < table.Count(); v += 0.5) {
            QTest::mouseMove(host.Chart1, overRearWall(g, v));
            QApplication::processEvents();
        }
        QCOMPARE(host.Chart1->drawCount(), drawings);
    }

    void zoomButtons() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));  // left 0 ... 300
        QApplication::processEvents();
        const Scales start = resolveScales(host.chartData);

        // Before the first zoom-in, zooming is immediate.
        host.btnZoomOutClick();
        QVERIFY(!host.Chart1->isAnimating());
        QCOMPARE(host.Chart1->layout().scales().left.minimum, -30.0);
        QCOMPARE(host.Chart1->layout().scales().left.maximum, 330.0);

        // From the first zoom-in on, zooms move there in five drawn steps.
        QApplication::processEvents();
        const int drawings = host.Chart1->drawCount();
        host.btnZoomInClick();
        QVERIFY(host.Chart1->isAnimating());
        QVERIFY(host.Chart1->animatedZoom());
        QCOMPARE(host.Chart1->animatedZoomSteps(), 5);
        const double firstStep = host.Chart1->layout().scales().left.minimum;
        QVERIFY(firstStep > -30 && firstStep < 6);
        QTRY_VERIFY(!host.Chart1->isAnimating());
        QApplication::processEvents();
        QCOMPARE(host.Chart1->drawCount() - drawings, 5);
        QCOMPARE(host.Chart1->layout().scales().left.minimum, 6.0);  // 360 wide, a tenth off
        QCOMPARE(host.Chart1->layout().scales().left.maximum, 294.0);

        host.btnZoomOutClick();
        QVERIFY(host.Chart1->isAnimating());
        QTRY_VERIFY(!host.Chart1->isAnimating());

        // Undo goes back to the scales before the first zoom, at once.
        host.btnZoomResClick();
        QVERIFY(!host.Chart1->isAnimating());
        QCOMPARE(host.Chart1->layout().scales(), start);
    }

    void undoAfterZoomAndANewCalculationRestoresTheScalesOfThatZoom() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));
        host.btnZoomOutClick();
        host.calculate(table, kelvane::startInputs(200));
        QCOMPARE(host.Chart1->layout().scales().left.maximum, 600.0);
        host.btnZoomResClick();
        QCOMPARE(host.Chart1->layout().scales().left.maximum, 300.0);
    }

    void leftDragZoomsToTheRectangleRightDragScrolls() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        host.calculate(table, kelvane::startInputs(100));
        QApplication::processEvents();
        const ChartLayout g = host.Chart1->layout();
        const QPoint from(g.bottomAxisPixel(2), g.leftAxisPixel(250));
        const QPoint to(g.bottomAxisPixel(8), g.leftAxisPixel(50));
        QTest::mousePress(host.Chart1, Qt::LeftButton, {}, from);
        QTest::mouseMove(host.Chart1, to);
        QTest::mouseRelease(host.Chart1, Qt::LeftButton, {}, to);
        QVERIFY(host.Chart1->zoomState().zoomed());
        const Scales zoomed = resolveScales(host.chartData);
        QVERIFY(std::abs(zoomed.bottom.minimum - 2) < 0.05);
        QVERIFY(std::abs(zoomed.bottom.maximum - 8) < 0.05);
        QVERIFY(std::abs(zoomed.left.minimum - 50) < 2);
        QVERIFY(std::abs(zoomed.left.maximum - 250) < 2);

        host.btnZoomResClick();
        QApplication::processEvents();
        const ChartLayout h = host.Chart1->layout();
        const QPoint grab = overRearWall(h, 5);
        QTest::mousePress(host.Chart1, Qt::RightButton, {}, grab);
        QTest::mouseMove(host.Chart1, grab + QPoint(30, 0));
        QTest::mouseRelease(host.Chart1, Qt::RightButton, {}, grab + QPoint(30, 0));
        const Scales scrolled = resolveScales(host.chartData);
        const double shift = 30 * h.scales().bottom.span() / (h.R() - h.L() - h.dx());
        QVERIFY(std::abs(scrolled.bottom.minimum - (h.scales().bottom.minimum - shift)) < 1e-9);
        QCOMPARE(scrolled.left, h.scales().left);  // a level drag moves nothing up or down
    }

    void levelHooksRunOnlyWhileTheirSeriesHasAPointInView() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::processEvents();
        QCOMPARE(host.series1Hooks + host.series2Hooks, 0);  // nothing before a calculation

        host.calculate(table, kelvane::startInputs(100));
        QApplication::processEvents();
        QCOMPARE(host.series1Hooks, 1);
        QCOMPARE(host.series2Hooks, 1);

        // Scrolled to between two sections: no point in view, no outlines.
        host.chartData.bottomAxis.automatic = false;
        host.chartData.bottomAxis.automaticMinimum = false;
        host.chartData.bottomAxis.automaticMaximum = false;
        host.chartData.bottomAxis.setMinMax(4.2, 4.8);
        host.Chart1->refresh();
        QApplication::processEvents();
        QCOMPARE(host.series1Hooks, 1);
        QCOMPARE(host.series2Hooks, 1);
    }

    void calculatedChartShowsBarsOutlinesAndTexts() {
        ChartHost host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const CalculationInputs in = kelvane::startInputs(100);
        host.calculate(table, in);
        const QImage chart = drawnChart(host.Chart1);
        const ChartLayout g = host.Chart1->layout();

        // Every sensitivity bar (in front) shows its point's colour on most of its face.
        for (const BarShape& b : barShapes(g, host.chartData.series2, BarSlot::Front)) {
            const QColor colour = rgb(host.chartData.series2.points.at(b.index).color);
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
        for (const BarShape& b : barShapes(g, host.chartData.series1, BarSlot::Rear)) {
            const QColor colour = rgb(host.chartData.series1.points.at(b.index).color);
            bool seen = false;
            for (int y = b.front.y - b.depthY; y < b.front.bottom() && !seen; ++y) {
                for (int x = b.front.x; x <= b.front.right() + b.depthX && !seen; ++x) {
                    seen = QColor(chart.pixel(x, y)) == colour;
                }
            }
            QVERIFY2(seen, qPrintable(QString::number(b.index)));
        }
        // The front half of the line-length outline lies green over the bars.
        // The line and its marks are drawn over it; without the marks only the
        // line crosses it.
        const LevelPixels y = levelPixels(g, samples::levelsOf(in));
        host.chartData.series3.marksVisible = false;
        host.Chart1->refresh();
        const QImage noMarks = drawnChart(host.Chart1);
        int green = 0;
        for (int x = g.L() + 2; x < g.R() - 2; ++x) {
            green += QColor(noMarks.pixel(x, y.yL)) == QColor(0, 128, 0);
        }
        QVERIFY2(green * 5 > (g.R() - g.L()) * 4, qPrintable(QString::number(green)));
        // White level texts above the line-length and current levels.
        auto whiteIn = [&](QRect r) {
            int n = 0;
            for (int py = r.top(); py <= r.bottom(); ++py) {
                for (int px = r.left(); px <= r.right(); ++px)
                    n += chart.pixel(px, py) == 0xFFFFFFFFu;
            }
            return n;
        };
        QVERIFY(whiteIn(QRect(g.L() + 10, y.yL - 20, 70, 20)) > 30);
        QVERIFY(whiteIn(QRect(g.R() - 100, y.yI - 20, 70, 20)) > 30);
    }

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

QTEST_MAIN(ChartViewTest)
#include "chartview_test.moc"
