// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's chart side as ChartPanel wires it, on the window's own
// controls: the mouse read-out and the cross-hair, the zoom buttons, the level
// outlines at the window's fields, and errors of the mouse handler.

#include "kelvane/app/chartpanel.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "chartsamples.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/core/cabletypeloader.h"
#include "qtcommon/testing/fakeuiservices.h"

using namespace kelvane;
using namespace kelvane::chart;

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

int greenIn(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(image.pixel(x, y)) == QColor(0, 128, 0);
    }
    return n;
}

int whiteIn(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) == 0xFFFFFFFFu;
    }
    return n;
}

// The window's controls on a form of their own, shown, with the chart side
// wired by ChartPanel to fields the test sets as the window's would be.
struct Panel {
    qtcommon::FakeUiServices fake;
    ChartData data;
    ChartPanel::Fields fields;
    bool fieldsFail = false;  // reading the fields throws
    QWidget window;
    FaceControls ui = buildFaceControls(&window);
    ChartPanel* panel = new ChartPanel(window, ui, data, [this] {
        if (fieldsFail)
            throw std::runtime_error("I/O error 5");
        return fields;
    });
    ChartView* chart = ui.Chart1;

    Panel() {
        setStartSize(&window, ui);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
    }

    // What a press of 计算 does for the chart: the engine fills the data, the
    // window's fields follow, the chart is drawn anew.
    void calculate(const TCableString& table, const CalculationInputs& in) {
        kelvane::calculate(table, in, data);
        fields = {samples::levelsOf(in), table.Count(), true};
        chart->refresh();
    }

    void click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

}  // namespace

class ChartPanelTest : public QObject {
    Q_OBJECT

  private:
    TCableString table;

  private slots:
    void initTestCase() {
        loadCableFile(samples::sampleLibrary() / "YJV-0.6／1kV 4芯铜电缆.txt", table);
        QVERIFY(table.Count() >= 16);
    }

    void readOutsStayEmptyBeforeAnyCalculation() {
        Panel p;
        p.fields.sectionCount = table.Count();  // a cable type is loaded, nothing calculated
        const QPoint at = overRearWall(p.chart->layout(), 0);
        QTest::mouseMove(p.chart, at);
        QCOMPARE(p.panel->crossX(), at.x());  // the cross-hair is drawn all the same
        QCOMPARE(p.panel->crossY(), at.y());
        for (QLabel* value : {p.ui.ShowM, p.ui.ShowR, p.ui.ShowL})
            QCOMPARE(value->text(), QString());
        for (QLabel* title : {p.ui.sShowM, p.ui.sShowR, p.ui.sShowL}) {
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
        Panel p;
        const CalculationInputs in = kelvane::startInputs(100);
        p.calculate(table, in);
        ChartData scratch;
        const SectionValues v = kelvane::calculate(table, in, scratch).sections.at(section);

        QTest::mouseMove(p.chart, overRearWall(p.chart->layout(), position));
        // Truncated and grouped as the read-out promises, worked out here by Qt.
        const QLocale english(QLocale::English);
        auto shown = [&](long double value, const char* unit) {
            return english.toString(static_cast<qlonglong>(std::trunc(value))) + unit;
        };
        QCOMPARE(p.ui.ShowM->text(), shown(v.dropLength, "m"));
        QCOMPARE(p.ui.ShowR->text(), shown(v.sensLength, "m"));
        QCOMPARE(p.ui.ShowL->text(), shown(v.correctedRating, "A"));
        QCOMPARE(titleColour(p.ui.sShowM),
                 v.dropLength >= in.lineLength ? QColor(Qt::blue) : QColor(Qt::red));
        QCOMPARE(titleColour(p.ui.sShowR),
                 v.sensLength >= in.lineLength ? QColor(192, 192, 192) : QColor(128, 128, 128));
        QCOMPARE(titleColour(p.ui.sShowL), std::trunc(v.correctedRating) >= 1.1L * in.Idz
                                               ? QColor(Qt::white)
                                               : QColor(Qt::yellow));
    }

    void readOutsEmptyOutsideTheSections() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        p.chart->zoomByPercent(90);  // room left of section 0 and right of the last
        QApplication::processEvents();
        const ChartLayout g = p.chart->layout();
        QTest::mouseMove(p.chart, overRearWall(g, 3));
        QVERIFY(!p.ui.ShowM->text().isEmpty());
        QTest::mouseMove(p.chart, overRearWall(g, table.Count() + 0.2));
        for (QLabel* value : {p.ui.ShowM, p.ui.ShowR, p.ui.ShowL})
            QCOMPARE(value->text(), QString());
        for (QLabel* title : {p.ui.sShowM, p.ui.sShowR, p.ui.sShowL}) {
            QCOMPARE(titleColour(title), faceColour());
        }
    }

    void readOutsStopAtTheSectionsOfTheTableNowLoaded() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        p.fields.sectionCount = 4;  // another type, with fewer sections, chosen since
        QTest::mouseMove(p.chart, overRearWall(p.chart->layout(), 3.2));
        QVERIFY(!p.ui.ShowR->text().isEmpty());
        QTest::mouseMove(p.chart, overRearWall(p.chart->layout(), 4.2));
        QCOMPARE(p.ui.ShowR->text(), QString());
        QCOMPARE(titleColour(p.ui.sShowR), faceColour());
    }

    void crossHairIsDrawnByExclusiveOrAndErasedWhenLeaving() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        const QImage chart = drawnChart(p.chart);
        QCOMPARE(onScreen(p.chart), chart);

        const ChartLayout g = p.chart->layout();
        const QPoint at = overRearWall(g, 4.3);
        QTest::mouseMove(p.chart, at);
        const QImage crossed = onScreen(p.chart);
        const QList<QPoint> expected = crossHairPixels(g, at.x(), at.y());
        QCOMPARE(differences(chart, crossed), expected);
        for (const QPoint& px : expected) {
            QCOMPARE(crossed.pixel(px), chart.pixel(px) ^ 0x00FFFF00u);  // yellow pen, exclusive or
        }
        const QString readOut = p.ui.ShowM->text();

        // Off the rear wall (over the left axis): erased, read-outs kept.
        QTest::mouseMove(p.chart, QPoint(g.L() - 10, at.y()));
        QCOMPARE(p.panel->crossX(), -1);
        QCOMPARE(onScreen(p.chart), chart);
        QCOMPARE(p.ui.ShowM->text(), readOut);
        QVERIFY(titleColour(p.ui.sShowM) != faceColour());
    }

    void redrawLeavesNoStrayCrossHair() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        QApplication::processEvents();
        QTest::mouseMove(p.chart, overRearWall(p.chart->layout(), 2));
        QVERIFY(p.panel->crossX() != -1);

        p.click(p.ui.btnZoomOut);  // redraws the chart under the cross-hair
        QApplication::processEvents();
        QCOMPARE(p.panel->crossX(), -1);
        const QImage chart = drawnChart(p.chart);
        QCOMPARE(onScreen(p.chart), chart);

        const ChartLayout g = p.chart->layout();
        const QPoint next = overRearWall(g, 6);
        QTest::mouseMove(p.chart, next);
        QCOMPARE(differences(chart, onScreen(p.chart)), crossHairPixels(g, next.x(), next.y()));
    }

    void mouseMovesDoNotRedrawTheChart() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        QApplication::processEvents();
        const int drawings = p.chart->drawCount();
        const ChartLayout g = p.chart->layout();
        for (double v = 0; v < table.Count(); v += 0.5) {
            QTest::mouseMove(p.chart, overRearWall(g, v));
            QApplication::processEvents();
        }
        QCOMPARE(p.chart->drawCount(), drawings);
    }

    void zoomButtons() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));  // left 0 ... 300
        QApplication::processEvents();
        const Scales start = resolveScales(p.data);

        // Before the first zoom-in, zooming is immediate.
        p.click(p.ui.btnZoomOut);
        QVERIFY(!p.chart->isAnimating());
        QCOMPARE(p.chart->layout().scales().left.minimum, -30.0);
        QCOMPARE(p.chart->layout().scales().left.maximum, 330.0);

        // The zoom-in button turns on mouse zooming and, from then on, zooms
        // move there in five drawn steps.
        p.chart->setAllowZoom(false);
        QApplication::processEvents();
        const int drawings = p.chart->drawCount();
        p.click(p.ui.btnZoomIn);
        QVERIFY(p.chart->allowZoom());
        QVERIFY(p.chart->isAnimating());
        QVERIFY(p.chart->animatedZoom());
        QCOMPARE(p.chart->animatedZoomSteps(), 5);
        const double firstStep = p.chart->layout().scales().left.minimum;
        QVERIFY(firstStep > -30 && firstStep < 6);
        QTRY_VERIFY(!p.chart->isAnimating());
        QApplication::processEvents();
        QCOMPARE(p.chart->drawCount() - drawings, 5);
        QCOMPARE(p.chart->layout().scales().left.minimum, 6.0);  // 360 wide, a tenth off
        QCOMPARE(p.chart->layout().scales().left.maximum, 294.0);

        p.click(p.ui.btnZoomOut);
        QVERIFY(p.chart->isAnimating());
        QTRY_VERIFY(!p.chart->isAnimating());

        // Undo goes back to the scales before the first zoom, at once.
        p.click(p.ui.btnZoomRes);
        QVERIFY(!p.chart->isAnimating());
        QCOMPARE(p.chart->layout().scales(), start);
        QCOMPARE(p.fake.calls, QStringList());
    }

    void undoAfterZoomAndANewCalculationRestoresTheScalesOfThatZoom() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        p.click(p.ui.btnZoomOut);
        p.calculate(table, kelvane::startInputs(200));
        QCOMPARE(p.chart->layout().scales().left.maximum, 600.0);
        p.click(p.ui.btnZoomRes);
        QCOMPARE(p.chart->layout().scales().left.maximum, 300.0);
    }

    void levelOutlinesAndTextsStandAtTheFieldsOfEachDrawing() {
        Panel p;
        const CalculationInputs in = kelvane::startInputs(100);
        p.calculate(table, in);
        // Without the line's marks only the line crosses the outlines.
        p.data.series3.marksVisible = false;
        p.chart->refresh();
        const QImage chart = drawnChart(p.chart);
        const ChartLayout g = p.chart->layout();

        // The front half of the line-length outline lies green over the bars.
        const LevelPixels y = levelPixels(g, p.fields.levels);
        auto greenAlongFront = [&](const QImage& image, int row) {
            return greenIn(image, QRect(g.L() + 2, row, g.R() - g.L() - 4, 1));
        };
        const int green = greenAlongFront(chart, y.yL);
        QVERIFY2(green * 5 > (g.R() - g.L()) * 4, qPrintable(QString::number(green)));
        // White level texts above the line-length and current levels.
        QVERIFY(whiteIn(chart, QRect(g.L() + 10, y.yL - 20, 70, 20)) > 30);
        QVERIFY(whiteIn(chart, QRect(g.R() - 100, y.yI - 20, 70, 20)) > 30);

        // A new line length moves its outline at the next drawing, with no new
        // calculation.
        p.fields.levels.lineLength = 150;
        p.chart->refresh();
        const QImage moved = drawnChart(p.chart);
        const LevelPixels z = levelPixels(g, p.fields.levels);
        QVERIFY(z.yL < y.yL - 10);
        QVERIFY(greenAlongFront(moved, z.yL) * 5 > (g.R() - g.L()) * 4);
        QVERIFY(greenAlongFront(moved, y.yL) * 5 < (g.R() - g.L()));
    }

    void aFailingMouseMoveIsShownOverTheWindowAndKeepsWhatItDid() {
        Panel p;
        p.calculate(table, kelvane::startInputs(100));
        drawnChart(p.chart);  // the drawing's hooks read the fields too, where nothing may fail
        p.fieldsFail = true;
        const QPoint at = overRearWall(p.chart->layout(), 2.2);
        QTest::mouseMove(p.chart, at);
        QCOMPARE(p.fake.errors, QStringList({"I/O error 5."}));
        QCOMPARE(p.fake.errorParents, QList<QWidget*>({&p.window}));
        QCOMPARE(p.panel->crossX(), at.x());  // drawn before the error
        QCOMPARE(p.ui.ShowM->text(), QString());

        p.fieldsFail = false;  // the program goes on
        QTest::mouseMove(p.chart, at + QPoint(1, 0));
        QVERIFY(!p.ui.ShowM->text().isEmpty());
    }
};

QTEST_MAIN(ChartPanelTest)
#include "chartpanel_test.moc"
