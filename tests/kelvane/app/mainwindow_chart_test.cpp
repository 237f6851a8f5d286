// SPDX-License-Identifier: GPL-3.0-or-later
// The result chart in the main window: the read-outs and the cross-hair under
// the mouse before and after a calculation, the level outlines at the window's
// values, the zoom buttons and the button that hides and shows the chart side.

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "calctesting.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/chart/leveloutlines.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using calctesting::pressCalc;
using facetesting::child;
using kelvane::TfrmFace;
using kelvane::chart::ChartLayout;
using kelvane::chart::ChartView;

namespace {

ChartView* chartOf(const TfrmFace& face) {
    return child<ChartView>(&face, "Chart1");
}

QLabel* label(const TfrmFace& face, const char* name) {
    return child<QLabel>(&face, name);
}

// A label that does not fill its background reads as transparent, so expecting faceColour also
// requires the title to fill its background.
QColor titleColour(const QLabel* title) {
    return title->autoFillBackground() ? title->palette().color(QPalette::Window)
                                       : QColor(Qt::transparent);
}

QColor faceColour() {
    return QApplication::palette().color(QPalette::Window);
}

// A point on the rear wall above bottom-axis value `v`, half-way up.
QPoint overRearWall(const ChartLayout& g, double v) {
    // Half-way between the top and bottom of the plot box, raised by dy, the depth offset of the
    // rear wall.
    return {g.bottomAxisPixel(v), (g.T() + g.B()) / 2 - g.dy()};
}

// grab shows what is on screen, cross-hair included, while chartImage is the stored picture; when
// the two are equal, nothing is drawn over the chart.
QImage onScreen(ChartView* view) {
    QApplication::processEvents();
    return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnChart(ChartView* view) {
    return view->chartImage().convertToFormat(QImage::Format_RGB32);
}

// The two images must be the same size; each pixel that differs counts once.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

// The rectangle is inclusive on all sides and only exact (0, 128, 0) counts, the colour of the
// level outlines.
int greenIn(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += QColor(image.pixel(x, y)) == QColor(0, 128, 0);
    }
    return n;
}

// A window on the YJV test type, shown and active.
struct ShownFace {
    qtcommon::FakeUiServices fake;
    facetesting::ProgramFolder folder;
    std::unique_ptr<TfrmFace> face;

    ShownFace() {
        folder.addFile("YJV.txt", calctesting::yjvLines());
        face = std::make_unique<TfrmFace>(folder.path());
        face->show();
        if (!QTest::qWaitForWindowActive(face.get()))
            qFatal("window not shown");
    }
};

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

  private slots:
    void readOutsStayEmptyBeforeAnyCalculation() {
        ShownFace w;
        ChartView* chart = chartOf(*w.face);
        const QImage empty = drawnChart(chart);
        QCOMPARE(greenIn(empty, empty.rect()), 0);  // no level outlines yet

        const QPoint at = overRearWall(chart->layout(), 0.2);
        QTest::mouseMove(chart, at);
        // The cross-hair tracks the mouse before any calculation, but the read-outs stay blank,
        // the titles keep the window colour and no message is shown.
        QCOMPARE(w.face->crossX(), at.x());  // the cross-hair follows all the same
        QCOMPARE(w.face->crossY(), at.y());
        for (const char* value : {"ShowM", "ShowR", "ShowL"})
            QCOMPARE(label(*w.face, value)->text(), QString());
        for (const char* title : {"sShowM", "sShowR", "sShowL"})
            QCOMPARE(titleColour(label(*w.face, title)), faceColour());
        QCOMPARE(w.fake.calls, QStringList());
    }

    // The expected section is the position with its fraction dropped: 2.75 still reads section 2,
    // not the nearer 3, and -0.3 reads 0.
    void readOutsShowTheSectionUnderTheMouse_data() {
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("section");
        QTest::newRow("right half of section 2") << 2.25 << 2;
        QTest::newRow("left half of section 3") << 2.75 << 2;
        QTest::newRow("left of section 0's centre") << -0.3 << 0;
        QTest::newRow("last section") << 9.2 << 9;
    }
    void readOutsShowTheSectionUnderTheMouse() {
        QFETCH(double, position);
        QFETCH(int, section);
        ShownFace w;
        pressCalc(*w.face);
        ChartView* chart = chartOf(*w.face);
        QApplication::processEvents();

        // The section values are computed separately from the start inputs, the same inputs
        // pressCalc used.
        const kelvane::CalculationInputs in = calctesting::startInputs();
        kelvane::ChartData scratch;
        const kelvane::SectionValues v =
            kelvane::calculate(w.face->cables(), in, scratch).sections.at(section);
        const QPoint at = overRearWall(chart->layout(), position);
        QTest::mouseMove(chart, at);
        QCOMPARE(w.face->crossX(), at.x());

        // Truncated and grouped by thousands, as Qt's English locale writes them.
        const QLocale english(QLocale::English);
        // The value is truncated and then grouped by the English locale, so 1234.9 shows as
        // "1,234" followed by the unit.
        auto shown = [&](long double value, const char* unit) {
            return english.toString(static_cast<qlonglong>(std::trunc(value))) + unit;
        };
        QCOMPARE(label(*w.face, "ShowM")->text(), shown(v.dropLength, "m"));
        QCOMPARE(label(*w.face, "ShowR")->text(), shown(v.sensLength, "m"));
        QCOMPARE(label(*w.face, "ShowL")->text(), shown(v.correctedRating, "A"));
        // Blue when the drop length reaches the line length and red otherwise; the sensitivity
        // title goes light or dark grey; the rating title is white when the truncated rating is at
        // least 1.1 × Idz and yellow otherwise.
        QCOMPARE(titleColour(label(*w.face, "sShowM")),
                 v.dropLength >= in.lineLength ? QColor(0, 0, 255) : QColor(255, 0, 0));
        QCOMPARE(titleColour(label(*w.face, "sShowR")),
                 v.sensLength >= in.lineLength ? QColor(192, 192, 192) : QColor(128, 128, 128));
        QCOMPARE(titleColour(label(*w.face, "sShowL")),
                 std::trunc(v.correctedRating) >= 1.1L * in.Idz ? QColor(255, 255, 255)
                                                                : QColor(255, 255, 0));

        // Leaving the plot box erases the cross-hair and keeps the read-outs.
        const QString m = label(*w.face, "ShowM")->text();
        const QColor mColour = titleColour(label(*w.face, "sShowM"));
        // 10 pixels left of the plot box takes the mouse out of it.
        QTest::mouseMove(chart, QPoint(chart->layout().L() - 10, at.y()));
        QCOMPARE(w.face->crossX(), -1);
        QCOMPARE(onScreen(chart), drawnChart(chart));
        QCOMPARE(label(*w.face, "ShowM")->text(), m);
        QCOMPARE(titleColour(label(*w.face, "sShowM")), mColour);
    }

    // The chart still holds the ten sections of the calculation made on type A, while the table
    // now loaded has two records.
    void theReadOutUsesTheLastCalculationAfterTheTypeChanged() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("A.txt", calctesting::yjvLines());
        folder.addFile("B.txt", facetesting::recordLines({16, 25}));
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        pressCalc(face);
        facetesting::chooseItem(child<QComboBox>(&face, "cmbCableType"), 1);
        QCOMPARE(face.cables().Count(), 2);
        ChartView* chart = chartOf(face);
        // Section 5 is on the chart but not in the table now loaded.
        QTest::mouseMove(chart, overRearWall(chart->layout(), 1.2));
        QVERIFY(!label(face, "ShowM")->text().isEmpty());
        // Section 5 is past the two loaded records, so the read-out goes blank and its title goes
        // back to the window colour.
        QTest::mouseMove(chart, overRearWall(chart->layout(), 5.2));
        QCOMPARE(label(face, "ShowM")->text(), QString());
        QCOMPARE(titleColour(label(face, "sShowM")), faceColour());
    }

    void aRedrawLeavesNoStrayCrossHair() {
        ShownFace w;
        pressCalc(*w.face);
        ChartView* chart = chartOf(*w.face);
        QApplication::processEvents();
        QTest::mouseMove(chart, overRearWall(chart->layout(), 3));
        QVERIFY(w.face->crossX() != -1);
        QVERIFY(onScreen(chart) != drawnChart(chart));

        // Zooming out redraws the chart, which resets crossX to -1 and leaves the screen equal to
        // the stored picture.
        QTest::mouseClick(child<QToolButton>(w.face.get(), "btnZoomOut"), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(w.face->crossX(), -1);
        QCOMPARE(onScreen(chart), drawnChart(chart));
        // The next move draws one cross-hair and erases none.
        const ChartLayout& g = chart->layout();
        QTest::mouseMove(chart, overRearWall(g, 5));
        // The cross-hair changes B−T pixels down and R−L across, and the pixel where they cross is
        // counted in both but keeps its colour, so 2 comes off: 200 and 300 give 498.
        const int turned = (g.B() - g.T()) + (g.R() - g.L()) - 2;  // the crossing keeps its colour
        QCOMPARE(differingPixels(onScreen(chart), drawnChart(chart)), turned);
    }

    void levelOutlinesStandAtTheWindowsValues() {
        ShownFace w;
        pressCalc(*w.face);
        ChartView* chart = chartOf(*w.face);
        const QImage image = drawnChart(chart);
        const ChartLayout& g = chart->layout();
        // The rows where the window's length, load current, switch current and voltage drop land
        // on the chart.
        const kelvane::chart::LevelPixels y = kelvane::chart::levelPixels(
            g, {w.face->lineLength(), w.face->Ijs(), w.face->Idz(), w.face->voltageDrop()});
        QVERIFY(y.yL > g.T() && y.yL < g.B());
        QVERIFY(y.yI > g.T() && y.yI < g.B());
        // The front edge of each level: green along most of its width (the line
        // series and its marks cross it here and there).
        for (int row : {y.yL, y.yI, y.yD}) {
            // A one-pixel row across the plot width, more than half of it green.
            const int green = greenIn(image, QRect(g.L(), row, g.R() - g.L(), 1));
            QVERIFY2(green * 2 > g.R() - g.L(), qPrintable(QString::number(row)));
        }
        // The right wall's end of each level rises to the rear.
        QVERIFY(greenIn(image, QRect(g.R() + g.dx() - 1, y.yL - g.dy() - 1, 3, 3)) > 0);
    }

    void zoomButtons() {
        ShownFace w;
        pressCalc(*w.face);  // left axis 0 ... 300
        ChartView* chart = chartOf(*w.face);
        auto click = [&](const char* name) {
            QTest::mouseClick(child<QToolButton>(w.face.get(), name), Qt::LeftButton);
        };
        // Zoom out is applied at once: 0 … 300 widens by 10 % of the range on each side, to −30 …
        // 330.
        click("btnZoomOut");
        QVERIFY(!chart->isAnimating());
        QCOMPARE(chart->layout().scales().left.minimum, -30.0);
        QCOMPARE(chart->layout().scales().left.maximum, 330.0);
        click("btnZoomRes");
        QCOMPARE(chart->layout().scales().left.minimum, 0.0);
        QCOMPARE(chart->layout().scales().left.maximum, 300.0);

        // Zoom in narrows by the same 10 % on each side, to 30 … 270, over five animated steps;
        // QTRY_VERIFY waits until they end.
        click("btnZoomIn");
        QVERIFY(chart->allowZoom());
        QCOMPARE(chart->animatedZoomSteps(), 5);
        QVERIFY(chart->isAnimating());
        QTRY_VERIFY(!chart->isAnimating());
        QCOMPARE(chart->layout().scales().left.minimum, 30.0);
        QCOMPARE(chart->layout().scales().left.maximum, 270.0);
        click("btnZoomRes");
        QCOMPARE(chart->layout().scales().left.maximum, 300.0);
    }

    void showButtonHidesAndShowsTheChartSide_data() {
        QTest::addColumn<int>("pointSize");
        QTest::newRow("usual font") << 9;
        QTest::newRow("large font") << 16;
    }
    void showButtonHidesAndShowsTheChartSide() {
        QFETCH(int, pointSize);
        const QFont font = QApplication::font();
        QFont larger = font;
        larger.setPointSize(pointSize);
        QApplication::setFont(larger);
        // The guard puts the font back even when a check fails, so later tests get the usual font.
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(font); });
        ShownFace w;
        pressCalc(*w.face);
        ChartView* chart = chartOf(*w.face);
        const int startWidth = w.face->width();
        const QSize chartSize = chart->size();
        const std::vector<kelvane::ChartPoint> points = w.face->chartData().series1.points;
        QCOMPARE(int(points.size()), calctesting::kYjvSections);
        auto* outPanel = child<QWidget>(w.face.get(), "outPanel");
        auto* inPanel = child<QWidget>(w.face.get(), "InPanel");
        auto* btnShow = child<QToolButton>(w.face.get(), "btnShow");

        // Narrowed to 370, or to the whole input side when its text needs more.
        QTest::mouseClick(btnShow, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(outPanel->isHidden());
        // Narrowed to 370, or to the input panel's width when the larger font makes that wider; at
        // 9 points it is exactly 370.
        QCOMPARE(w.face->width(), std::max(370, inPanel->width()));
        QVERIFY(inPanel->geometry().right() < w.face->width());
        if (pointSize == 9)
            QCOMPARE(w.face->width(), 370);

        // Back at 750, or at the width it opened with when that was more; the
        // same chart.
        QTest::mouseClick(btnShow, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!outPanel->isHidden());
        // Back at 750 or the opening width, whichever is larger, with the same series, the same
        // chart height and a chart no narrower than before.
        QCOMPARE(w.face->width(), std::max(750, startWidth));
        QCOMPARE(w.face->chartData().series1.points, points);
        QCOMPARE(chart->height(), chartSize.height());
        QVERIFY(chart->width() >= chartSize.width());

        // A window widened by the user comes back at its own width.
        w.face->resize(startWidth + 150, w.face->height());
        QTest::mouseClick(btnShow, Qt::LeftButton);
        QTest::mouseClick(btnShow, Qt::LeftButton);
        QCOMPARE(w.face->width(), startWidth + 150);
        QCOMPARE(w.fake.calls, QStringList());
    }
};

QTEST_MAIN(ChartTest)
#include "mainwindow_chart_test.moc"
