// SPDX-License-Identifier: GPL-3.0-or-later
// The calculate buttons: the engine runs on the window's fields and controls,
// the report goes into the result box and the chart gets the series; a fault
// keeps the previous report, an empty cable table changes nothing.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "calctesting.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/resultreport.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using calctesting::memoLines;
using calctesting::pressCalc;
using facetesting::child;
using kelvane::TfrmFace;

namespace {

// Replaces a box's text by typing, as a user does.
template <typename Box>
void typeInto(Box* box, const QString& text) {
    // Focus and select-all make the typed keys replace the whole text rather than insert at the
    // cursor. keyClicks then sends each character, so the box's own checking runs just as it does
    // for a user.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Steps of the fault table: "power=0", "drop=0", "temperature=0", "type=1".
void apply(TfrmFace& face, const QString& step) {
    // Everything before the first '=' is the key and everything after it is the value, so
    // "temperature=0" gives "temperature" and "0". An unknown key fails the test through QFAIL,
    // which returns only from this helper.
    const QString what = step.section('=', 0, 0);
    const QString value = step.section('=', 1);
    if (what == "power") {
        typeInto(child<QLineEdit>(&face, "editPjs"), value);
    } else if (what == "drop") {
        typeInto(child<QLineEdit>(&face, "editVoltageDrop"), value);
    } else if (what == "temperature") {
        typeInto(child<QSpinBox>(&face, "seditTemperature"), value);
    } else if (what == "type") {
        // The value is a combo index, so "type=1" picks the second cable type file in the list.
        facetesting::chooseItem(child<QComboBox>(&face, "cmbCableType"), value.toInt());
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

kelvane::chart::ChartView* chartOf(const TfrmFace& face) {
    return child<kelvane::chart::ChartView>(&face, "Chart1");
}

}  // namespace

class CalculateTest : public QObject {
    Q_OBJECT

  private slots:
    // The line-8 end changes with the phase: 1.732 and 380 at index 0, 2 and 220 at index 2, and 2
    // and 380 at index 6. The line-17 end carries the coefficient as typed, 25.00 or 30.00 by
    // medium, and the typed temperature.
    void reportAndChartFollowTheInputs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("line8End");
        QTest::addColumn<QString>("line17End");
        QTest::newRow("start inputs, 计算") << "btnCalc" << 0 << 0 << 25 << "100"
                                            << "0.70"
                                            << "x108.53x100x1.732/380*10"
                                            << "x0.70x25.00/25";
        QTest::newRow("start inputs, tool button") << "btnJS" << 0 << 0 << 25 << "100"
                                                   << "0.70"
                                                   << "x108.53x100x1.732/380*10"
                                                   << "x0.70x25.00/25";
        QTest::newRow("B相 in air at 30 度 over 200 m") << "btnCalc" << 2 << 1 << 30 << "200"
                                                        << "0.8"
                                                        << "x324.68x200x2/220*10"
                                                        << "x0.8x30.00/30";
        QTest::newRow("AC相 in soil below freezing") << "btnCalc" << 6 << 0 << -5 << "55.5"
                                                     << "1"
                                                     << "x187.97x55.5x2/380*10"
                                                     << "x1x25.00/-5";
    }
    void reportAndChartFollowTheInputs() {
        QFETCH(QString, button);
        QFETCH(int, phase);
        QFETCH(int, medium);
        QFETCH(int, temperature);
        QFETCH(QString, length);
        QFETCH(QString, coefficient);
        QFETCH(QString, line8End);
        QFETCH(QString, line17End);
        // The fake records each message shown; calls must stay empty here, so a normal calculation
        // shows no dialog.
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("YJV.txt", calctesting::yjvLines());
        TfrmFace face(folder.path());
        face.show();
        // The window must be active so that the keys typed below reach the boxes.
        QVERIFY(QTest::qWaitForWindowActive(&face));

        facetesting::chooseItem(child<QComboBox>(&face, "cmbPhase"), phase);
        facetesting::chooseItem(child<QComboBox>(&face, "cmbPosition"), medium);
        typeInto(child<QSpinBox>(&face, "seditTemperature"), QString::number(temperature));
        typeInto(child<QLineEdit>(&face, "editLength"), length);
        typeInto(child<QLineEdit>(&face, "editCoefficient"), coefficient);
        if (button == "btnJS") {
            QTest::mouseClick(child<QToolButton>(&face, "btnJS"), Qt::LeftButton);
        } else {
            pressCalc(face);
        }
        QCOMPARE(fake.calls, QStringList());

        // What the engine makes of these inputs, given to it here by hand.
        const kelvane::CalculationInputs start = calctesting::startInputs();
        kelvane::Circuit circuit = start;
        // The texts are kept apart from the numbers because the report quotes them as typed:
        // "0.70" keeps its trailing zero in row 1, while "0.8" shows as typed in row 3.
        kelvane::CircuitTexts typed = start;
        circuit.phaseIndex = phase;
        circuit.Ijs = *kelvane::calcLoadCurrent(
            {.Pjs = start.Pjs, .cosPhi = start.cosPhi, .phaseIndex = phase});
        // The switch current is the item chosen by autoSwitchCurrentIndex, and Idz is parsed back
        // from that item's text, so the number and the text agree.
        typed.cmbSwitchCurrentText = std::string(
            kelvane::kSwitchCurrentItems.at(kelvane::autoSwitchCurrentIndex(circuit.Ijs)));
        circuit.Idz = std::stold(typed.cmbSwitchCurrentText);
        circuit.mediumIndex = medium;
        circuit.ambientTemperature = temperature;
        typed.seditTemperatureText = std::to_string(temperature);
        circuit.lineLength = std::stold(length.toStdString());
        typed.editLengthText = length.toStdString();
        circuit.JZ = std::stold(coefficient.toStdString());
        typed.editCoefficientText = coefficient.toStdString();
        const kelvane::CalculationInputs in{circuit, kelvane::circuitTexts(circuit, typed)};
        kelvane::ChartData expectedChart;
        // Run on face.cables(), the table the window loaded, with a scratch chart that is compared
        // with the window's chart below.
        const kelvane::CalculationResult expected =
            kelvane::calculate(face.cables(), in, expectedChart);

        const QStringList lines = memoLines(face);
        QCOMPARE(lines.size(), kelvane::kReportLineCount);
        QCOMPARE(lines, calctesting::toQStringList(expected.reportLines));
        // The literal endings pin the text itself, so a change made in the engine and the window
        // alike still fails here.
        QVERIFY2(lines.at(7).endsWith(line8End), qPrintable(lines.at(7)));
        QVERIFY2(lines.at(16).endsWith(line17End), qPrintable(lines.at(16)));

        const kelvane::ChartData& chart = face.chartData();
        QCOMPARE(chart.series1.points, expectedChart.series1.points);
        QCOMPARE(chart.series2.points, expectedChart.series2.points);
        QCOMPARE(chart.series3.points, expectedChart.series3.points);
        QCOMPARE(chart.series1.count(), calctesting::kYjvSections);
        // The left axis ends at trunc(3 × line length): 100 m gives 300 and 55.5 m gives 166.
        QCOMPARE(chart.leftAxis.maximum, std::trunc(3 * static_cast<double>(in.lineLength)));
        QVERIFY(chart.rightAxis.inverted);

        // The report shows from its first line, ready to scroll.
        auto* memo = child<QPlainTextEdit>(&face, "JGMemo");
        // After a calculation the result box has the focus, with the cursor at position 0 and
        // nothing selected, so the report is shown from its top.
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->textCursor().position(), 0);
        QVERIFY(!memo->textCursor().hasSelection());
        QVERIFY(face.calculated());
    }

    // A second press must give the same lines, series and axis maxima, so nothing is carried over
    // from the first run.
    void calculatingTwiceGivesTheSameResult() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("YJV.txt", calctesting::yjvLines());
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowExposed(&face));
        pressCalc(face);
        const QStringList first = memoLines(face);
        const kelvane::ChartData chart = face.chartData();
        QCOMPARE(first.size(), kelvane::kReportLineCount);
        QVERIFY(first.at(0).startsWith("用户: 计算结果: 截面 S = "));

        pressCalc(face);
        QCOMPARE(memoLines(face), first);
        QCOMPARE(face.chartData().series1.points, chart.series1.points);
        QCOMPARE(face.chartData().series2.points, chart.series2.points);
        QCOMPARE(face.chartData().series3.points, chart.series3.points);
        QCOMPARE(face.chartData().leftAxis.maximum, chart.leftAxis.maximum);
        QCOMPARE(face.chartData().rightAxis.maximum, chart.rightAxis.maximum);
        QCOMPARE(fake.calls, QStringList());
    }

    void aBadBoxKeepsTheFocusAndItsLastGoodValue() {
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("YJV.txt", calctesting::yjvLines());
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        auto* editLength = child<QLineEdit>(&face, "editLength");
        // "3.." is rejected as it is typed, with one beep, and the box keeps 3 as its last good
        // length.
        typeInto(editLength, "3..");
        QCOMPARE(fake.beeps, 1);

        // The tool button takes no focus; the calculation then gives the result
        // box the focus, and leaving the bad box beeps and keeps the focus there.
        QTest::mouseClick(child<QToolButton>(&face, "btnJS"), Qt::LeftButton);
        // The second beep comes when the calculation moves the focus off the bad box, which takes
        // the focus back.
        QCOMPARE(fake.beeps, 2);
        QCOMPARE(QApplication::focusWidget(), editLength);
        QCOMPARE(fake.errors, QStringList());
        // Calculated over the last good length; the report quotes the box as it stands.
        QCOMPARE(face.chartData().leftAxis.maximum, 9.0);
        QVERIFY2(memoLines(face).at(7).contains("x3..x1.732/380*10"),
                 qPrintable(memoLines(face).at(7)));
        QVERIFY(memoLines(face).at(10).endsWith(" > 3.0m"));
    }

    // Each row says whether a good calculation runs first, what the second type file holds, the
    // steps applied, the expected error text and how many points each series keeps.
    void faultKeepsThePreviousReport_data() {
        QTest::addColumn<bool>("calculateFirst");
        QTest::addColumn<QByteArray>("badType");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("pointsLeft");
        const QByteArray good = calctesting::yjvLines();
        // The good data is cut just before the row starting "10 17" and ends with a replacement
        // for that row, so the file stops at that section; two points come before it.
        const QByteArray noR1X1 = good.left(good.indexOf("10 17")) +
                                  "10 17 539 75 76 0 0 4.6671 0.182 30 25 0.7 1.2 90\r\n";
        const QByteArray noPhp = good.left(good.indexOf("6 14.9")) +
                                 "6 14.9 362 53 56 3.9274 0.097 0 0 30 25 0.7 1.2 90\r\n";
        const QString byZero = "Floating point division by zero.";
        // A zero ambient temperature or load power divides by zero; with drop 0 as well, the
        // result is 0 / 0 and the error text is different.
        QTest::newRow("ambient temperature 0")
            << true << good << QStringList{"temperature=0"} << byZero << 0;
        QTest::newRow("ambient temperature 0 before any calculation")
            << false << good << QStringList{"temperature=0"} << byZero << 0;
        QTest::newRow("load power 0") << true << good << QStringList{"power=0"} << byZero << 0;
        QTest::newRow("no load and no permitted drop: 0 / 0")
            << true << good << QStringList{"power=0", "drop=0"}
            << "Invalid floating point operation." << 0;
        QTest::newRow("third section without R1 and X1")
            << true << noR1X1 << QStringList{"type=1"} << byZero << 2;
        QTest::newRow("second section without Rphp and Xphp")
            << true << noPhp << QStringList{"type=1"} << byZero << 1;
    }
    // The report text is recorded before the steps and the draw count after them. One press must
    // then show exactly one error and leave the report as it was.
    void faultKeepsThePreviousReport() {
        QFETCH(bool, calculateFirst);
        QFETCH(QByteArray, badType);
        QFETCH(QStringList, steps);
        QFETCH(QString, error);
        QFETCH(int, pointsLeft);
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        folder.addFile("1good.txt", calctesting::yjvLines());
        folder.addFile("2bad.txt", badType);
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        if (calculateFirst) {
            pressCalc(face);
            QCOMPARE(memoLines(face).size(), kelvane::kReportLineCount);
        }
        const QString report = child<QPlainTextEdit>(&face, "JGMemo")->toPlainText();
        for (const QString& step : steps) apply(face, step);
        QCOMPARE(fake.calls, QStringList());
        // Pending repaints are run first, so the draw count baseline already includes the ones the
        // steps caused.
        QApplication::processEvents();
        const int drawings = chartOf(face)->drawCount();

        pressCalc(face);
        QCOMPARE(fake.calls, QStringList({"error: " + error}));
        QCOMPARE(child<QPlainTextEdit>(&face, "JGMemo")->toPlainText(), report);
        // calculated() stays true only when an earlier calculation succeeded; a fault neither sets
        // it nor clears it.
        QCOMPARE(face.calculated(), calculateFirst);
        // The chart holds, and shows, the sections before the fault.
        QCOMPARE(face.chartData().series1.count(), pointsLeft);
        QCOMPARE(face.chartData().series2.count(), pointsLeft);
        QCOMPARE(face.chartData().series3.count(), pointsLeft);
        QApplication::processEvents();
        // The count must rise, so the shortened series is drawn as well as stored.
        QVERIFY(chartOf(face)->drawCount() > drawings);
    }

    // Two ways to reach an empty cable table: a library folder with no type files, and a type
    // whose file is gone by the time it is chosen again.
    void withoutCableDataNothingChanges_data() {
        QTest::addColumn<bool>("hadLibrary");
        QTest::newRow("no cable type at all") << false;
        QTest::newRow("the chosen type failed to load") << true;
    }
    void withoutCableDataNothingChanges() {
        QFETCH(bool, hadLibrary);
        qtcommon::FakeUiServices fake;
        facetesting::ProgramFolder folder;
        if (hadLibrary) {
            folder.addFile("YJV.txt", calctesting::yjvLines());
        } else {
            folder.makeEmptyLib();
        }
        TfrmFace face(folder.path());
        face.show();
        QVERIFY(QTest::qWaitForWindowActive(&face));
        if (hadLibrary) {
            pressCalc(face);
            // The file is removed after a good calculation, so choosing index 0 again fails to
            // load with "File not found." and empties the table.
            folder.remove("YJV.txt");
            facetesting::chooseItem(child<QComboBox>(&face, "cmbCableType"), 0);
            QCOMPARE(fake.errors, QStringList({"File not found."}));
        }
        QCOMPARE(face.cables().Count(), 0);
        const QString report = child<QPlainTextEdit>(&face, "JGMemo")->toPlainText();
        const kelvane::ChartData chart = face.chartData();
        // Cleared so that only the messages of the press below are compared.
        fake.calls.clear();

        pressCalc(face);
        // A warning with the program's title is shown, not an error; the report, the chart and the
        // calculated flag keep what the earlier calculation left.
        QCOMPARE(fake.calls,
                 QStringList({"warning: Kelvane V1.1 | 没有电缆数据，请先选择电缆类型。"}));
        QCOMPARE(child<QPlainTextEdit>(&face, "JGMemo")->toPlainText(), report);
        QCOMPARE(face.chartData().series1.points, chart.series1.points);
        QCOMPARE(face.chartData().series3.points, chart.series3.points);
        QCOMPARE(face.chartData().leftAxis.maximum, chart.leftAxis.maximum);
        QCOMPARE(face.calculated(), hadLibrary);
    }
};

QTEST_MAIN(CalculateTest)
#include "mainwindow_calculate_test.moc"
