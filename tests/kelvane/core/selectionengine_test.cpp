// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/selectionengine.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/numberformat.h"
#include "common/runtimeerror.h"
#include "enginefixture.h"

using namespace kelvane;
using enginetest::fill;
using enginetest::Synthetic;
using enginetest::syntheticInputs;

namespace {

std::vector<Rgb> colorsOf(const ChartSeries& s) {
    std::vector<Rgb> c;
    for (const auto& p : s.points) c.push_back(p.color);
    return c;
}

const Rgb R = colors::clRed, B = colors::clBlue, G = colors::clGray, S = colors::clSilver,
          Y = colors::clYellow, W = colors::clWhite;

struct SelectionCase {
    const char* name;
    std::vector<Synthetic> sections;
    double lineLength;
    std::vector<Rgb> dropColors, sensColors, ratingColors;
    int dropIndex;
    bool dropOk;
    int sensIndex;
    bool sensOk;
    int ratingIndex;
    bool ratingOk;
    int chosenIndex;
};

// Each row sets the three per-section values directly (see Synthetic) and
// checks the point colours, the three first-passing indexes and the choice.
const SelectionCase kSelectionCases[] = {
    {"a drop length equal to the line length passes",
     {{10, 60, 200, 200}, {16, 95, 200, 200}, {25, 100, 200, 200}, {35, 210, 200, 200}},
     100,
     {R, R, B, B},
     {S, S, S, S},
     {W, W, W, W},
     2,
     true,
     0,
     true,
     0,
     true,
     2},
    {"first passing 2, 4 and 3 proposes index 4",
     {{10, 50, 50, 100},
      {16, 80, 60, 105},
      {25, 120, 70, 109},
      {35, 150, 90, 112},
      {50, 170, 120, 140}},
     100,
     {R, R, B, B, B},
     {G, G, G, G, S},
     {Y, Y, Y, W, W},
     2,
     true,
     4,
     true,
     3,
     true,
     4},
    {"no section keeps the sensitivity: its index is the last",
     {{10, 120, 50, 120}, {16, 150, 60, 130}, {25, 170, 90, 140}},
     100,
     {B, B, B},
     {G, G, G},
     {W, W, W},
     0,
     true,
     2,
     false,
     0,
     true,
     2},
    {"one passing section",
     {{10, 150, 150, 150}},
     100,
     {B},
     {S},
     {W},
     0,
     true,
     0,
     true,
     0,
     true,
     0},
    {"one failing section",
     {{10, 50, 50, 50}},
     100,
     {R},
     {G},
     {Y},
     0,
     false,
     0,
     false,
     0,
     false,
     0},
    {"line length 0 passes criteria 1 and 2 everywhere",
     {{10, 50, 50, 50}, {16, 60, 60, 150}},
     0,
     {B, B},
     {S, S},
     {Y, W},
     0,
     true,
     0,
     true,
     1,
     true,
     1},
    // The chart colours criterion 3 with whole amperes against 1.1 × Idz, the
    // selection with the exact rating / 1.1 strictly above Idz: 110 A gives a
    // white point (110 >= 110) that the selection rejects (110 / 1.1 is not
    // above 100), 111 A passes both.
    {"a white rating point the selection rejects",
     {{10, 150, 150, 110}, {16, 150, 150, 111}},
     100,
     {B, B},
     {S, S},
     {W, W},
     0,
     true,
     0,
     true,
     1,
     true,
     1},
};

TEST(SelectionEngine, ColoursIndexesAndChoice) {
    for (const auto& c : kSelectionCases) {
        SCOPED_TRACE(c.name);
        TCableString t;
        for (const auto& s : c.sections) t.AddRecord(enginetest::syntheticRecord(s));
        CalculationInputs in = syntheticInputs();
        in.lineLength = c.lineLength;
        ChartData chart;
        const CalculationResult r = calculate(t, in, chart);
        ASSERT_EQ(r.status, CalculationStatus::Completed);
        EXPECT_EQ(colorsOf(chart.series1), c.dropColors);
        EXPECT_EQ(colorsOf(chart.series2), c.sensColors);
        EXPECT_EQ(colorsOf(chart.series3), c.ratingColors);
        EXPECT_EQ(r.dropIndex, c.dropIndex);
        EXPECT_EQ(r.dropOk, c.dropOk);
        EXPECT_EQ(r.sensIndex, c.sensIndex);
        EXPECT_EQ(r.sensOk, c.sensOk);
        EXPECT_EQ(r.ratingIndex, c.ratingIndex);
        EXPECT_EQ(r.ratingOk, c.ratingOk);
        EXPECT_EQ(r.chosenIndex, c.chosenIndex);
        EXPECT_EQ(r.chosenRecord, t.GetRecord(c.chosenIndex));
        ASSERT_EQ(r.reportLines.size(), 19u);
        const std::string section = t.SectionText(c.chosenIndex);
        EXPECT_EQ(r.reportLines[0], "用户: 计算结果: 截面 S = " + section +
                                        (r.allOk() ? " 平方" : " 平方  不能满足!"));
    }
}

TEST(SelectionEngine, RatingSelectedAlthoughItsPointIsYellow) {
    // 137.9 A against a 125 A breaker: 137 whole amperes lie below 1.1 × 125 =
    // 137.5 (yellow), but 137.9 / 1.1 = 125.36 is above 125, so it is chosen.
    TCableString t;
    fill(t, {{10, 150, 150, 130}, {16, 150, 150, 137.9f}});
    CalculationInputs in = syntheticInputs();
    in.Idz = 125;
    in.cmbSwitchCurrentText = "125";
    ChartData chart;
    const CalculationResult r = calculate(t, in, chart);
    EXPECT_EQ(colorsOf(chart.series3), (std::vector<Rgb>{Y, Y}));
    EXPECT_EQ(r.ratingIndex, 1);
    EXPECT_TRUE(r.ratingOk);
    EXPECT_EQ(r.reportLines[18], "     137.90A/1.1=125.36A>125A");
}

TEST(SelectionEngine, FillsTheChartAsDrawnAfterACalculation) {
    TCableString t;
    fill(t, {{2.5f, 60, 50, 235.7f}, {4, 150, 200, 310.2f}});
    CalculationInputs in = syntheticInputs();
    in.lineLength = 100;
    in.Ijs = 95.3L;                   // right axis 0 ... 285
    in.voltageDrop = 4 * 95.3L / 44;  // keeps the drop lengths of the table

    // A chart left scrolled and zoomed by the user, with an older calculation.
    ChartData chart;
    chart.leftAxis.setMinMax(-500, -200);
    chart.rightAxis.setMinMax(-90, -10);
    chart.series1.add(1, "old", R);
    chart.series3.marksVisible = false;

    const CalculationResult r = calculate(t, in, chart);
    ASSERT_EQ(r.status, CalculationStatus::Completed);
    EXPECT_EQ(chart.leftAxis.minimum, 0);
    EXPECT_EQ(chart.leftAxis.maximum, 300);
    EXPECT_FALSE(chart.leftAxis.inverted);
    EXPECT_FALSE(chart.leftAxis.automatic);
    EXPECT_EQ(chart.rightAxis.minimum, 0);
    EXPECT_EQ(chart.rightAxis.maximum, 285);
    EXPECT_TRUE(chart.rightAxis.inverted);
    EXPECT_FALSE(chart.rightAxis.automatic);
    EXPECT_FALSE(chart.bottomAxis.tickOnLabelsOnly);
    EXPECT_FALSE(chart.legendVisible);
    EXPECT_FALSE(chart.series1.marksVisible);
    EXPECT_FALSE(chart.series2.marksVisible);
    EXPECT_TRUE(chart.series3.marksVisible);
    EXPECT_EQ(chart.series3.vertAxis, VerticalAxis::Right);

    ASSERT_EQ(chart.series1.count(), 2);
    ASSERT_EQ(chart.series2.count(), 2);
    ASSERT_EQ(chart.series3.count(), 2);
    EXPECT_EQ(chart.series1.points[0].label, "2.5");
    EXPECT_EQ(chart.series1.points[1].label, "4");
    EXPECT_NEAR(chart.series1.points[0].value, 60, 1e-4);
    EXPECT_NEAR(chart.series2.points[1].value, 200, 1e-4);
    EXPECT_EQ(chart.series2.points[0].label, "");
    EXPECT_EQ(chart.series3.points[0].value, 235);
    EXPECT_EQ(chart.series3.points[0].label, "235A");
    EXPECT_EQ(chart.series3.points[1].value, 310);
    EXPECT_EQ(chart.series3.points[1].label, "310A");

    // The same inputs again give the same chart and report.
    const ChartData first = chart;
    const CalculationResult again = calculate(t, in, chart);
    EXPECT_EQ(again.reportLines, r.reportLines);
    EXPECT_EQ(chart.series1.points, first.series1.points);
    EXPECT_EQ(chart.series2.points, first.series2.points);
    EXPECT_EQ(chart.series3.points, first.series3.points);
}

TEST(SelectionEngine, SmallCurrentAndNegativeRatings) {
    TCableString t;
    fill(t, {{10, 150, 150, 120}, {16, 150, 150, 130}});
    CalculationInputs in = syntheticInputs();
    in.Ijs = 0.3L;                   // right axis maximum truncates to 0
    in.voltageDrop = 4 * 0.3L / 44;  // same drop lengths
    in.ambientTemperature = -5;      // every corrected rating negative
    in.seditTemperatureText = "-5";
    ChartData chart;
    const CalculationResult r = calculate(t, in, chart);
    EXPECT_EQ(chart.rightAxis.maximum, 0);
    EXPECT_EQ(chart.series3.points[0].value, -600);
    EXPECT_EQ(chart.series3.points[0].label, "-600A");
    EXPECT_FALSE(r.ratingOk);
    EXPECT_EQ(r.ratingIndex, 1);
    EXPECT_EQ(r.reportLines[14], "3:按整定电流选择时，截面 S = 16 平方  不满足");
    EXPECT_EQ(r.reportLines[16], "     -650.00 A=130.00Ax1x25.00/-5");
}

struct FaultCase {
    const char* name;
    std::function<void(TCableString&, CalculationInputs&)> setUp;
    const char* error;
    int pointsKept;
};

TEST(SelectionEngine, ArithmeticFaultStopsAtTheSection) {
    const FaultCase cases[] = {
        {"ambient temperature 0",
         [](TCableString&, CalculationInputs& in) { in.ambientTemperature = 0; },
         "Floating point division by zero", 0},
        {"load current 0", [](TCableString&, CalculationInputs& in) { in.Ijs = 0; },
         "Floating point division by zero", 0},
        {"load current 0 and permitted drop 0",
         [](TCableString&, CalculationInputs& in) {
             in.Ijs = 0;
             in.voltageDrop = 0;
         },
         "Invalid floating point operation", 0},
        {"R1 and X1 both 0 in the third section",
         [](TCableString& t, CalculationInputs&) {
             CableRecord rec = t.GetRecord(2);
             rec.R1 = 0;
             rec.X1 = 0;
             t.Delete(2);
             t.InsertItem(2, rec);
         },
         "Floating point division by zero", 2},
        {"Rphp and Xphp both 0 in the second section",
         [](TCableString& t, CalculationInputs&) {
             CableRecord rec = t.GetRecord(1);
             rec.Rphp = 0;
             rec.Xphp = 0;
             t.Delete(1);
             t.InsertItem(1, rec);
         },
         "Floating point division by zero", 1},
        {"zero rating at 0 degrees",
         [](TCableString& t, CalculationInputs& in) {
             CableRecord rec = t.GetRecord(0);
             rec.ratingSoil = 0;
             t.Delete(0);
             t.InsertItem(0, rec);
             in.ambientTemperature = 0;
         },
         "Invalid floating point operation", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCableString t;
        fill(t, {{10, 50, 50, 100}, {16, 80, 60, 105}, {25, 120, 70, 109}, {35, 150, 90, 112}});
        CalculationInputs in = syntheticInputs();
        c.setUp(t, in);
        ChartData chart;
        chart.series1.add(5, "old", R);  // an earlier calculation's points go first
        try {
            calculate(t, in, chart);
            ADD_FAILURE() << "no error";
        } catch (const SectionFault& e) {
            EXPECT_STREQ(e.what(), c.error);
            EXPECT_EQ(e.section(), c.pointsKept);
        }
        // The selection alone stops at the same section with the same error.
        try {
            selectSection(t, in);
            ADD_FAILURE() << "no error from the selection alone";
        } catch (const SectionFault& e) {
            EXPECT_STREQ(e.what(), c.error);
            EXPECT_EQ(e.section(), c.pointsKept);
        }
        EXPECT_EQ(chart.series1.count(), c.pointsKept);
        EXPECT_EQ(chart.series2.count(), c.pointsKept);
        EXPECT_EQ(chart.series3.count(), c.pointsKept);
        EXPECT_EQ(chart.leftAxis.maximum, 3 * in.lineLength);
    }
}

// What a run came to, for comparing the full calculation with the selection
// alone: the selection, or the fault and its section.
std::string outcomeOf(const std::function<Selection()>& run) {
    try {
        const Selection r = run();
        if (r.status == CalculationStatus::NoCableData)
            return "no cable data";
        return std::to_string(r.dropIndex) + (r.dropOk ? "+ " : "- ") +
               std::to_string(r.sensIndex) + (r.sensOk ? "+ " : "- ") +
               std::to_string(r.ratingIndex) + (r.ratingOk ? "+ " : "- ") +
               std::to_string(r.chosenIndex) + " q=" + common::formatGeneral(r.ratingQ) +
               " sin=" + common::formatGeneral(r.sinPhi);
    } catch (const SectionFault& e) {
        return std::string(e.what()) + " at " + std::to_string(e.section());
    } catch (const common::RuntimeError& e) {
        return e.what();
    }
}

// The selection alone skips what the selection does not need; over random
// tables and circuits, faults and exact boundaries included, it comes to what
// the full calculation comes to.
TEST(SelectionEngine, SelectionAloneAgreesWithTheFullCalculation) {
    std::mt19937 random(4711);
    const auto pick = [&](std::initializer_list<float> values) {
        return *(values.begin() +
                 std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random));
    };
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    int faults = 0, boundaries = 0;
    for (int run = 0; run < 3000; ++run) {
        TCableString t;
        const int n = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < n; ++i) {
            CableRecord rec;
            rec.section = static_cast<float>(10 * (i + 1));
            rec.ratingSoil = static_cast<float>(uniform(0, 400));
            rec.ratingAir = pick({0, 50, 150, 300, 500});
            rec.R1 = random() % 40 == 0 ? 0 : static_cast<float>(uniform(0.05, 2));
            rec.X1 = pick({0, 0.07f, 0.08f});
            rec.Rphp = random() % 40 == 0 ? 0 : static_cast<float>(uniform(0.1, 5));
            rec.Xphp = random() % 2 == 0 ? 0 : 0.16f;
            rec.sampleSoilTemp = pick({20, 25});
            rec.sampleAirTemp = pick({30, 40});
            t.AddRecord(rec);
        }
        CalculationInputs in = syntheticInputs();
        in.cosPhi = std::uniform_int_distribution<int>(1, 20)(random) * 5 / 100.0L;
        in.phaseIndex = std::uniform_int_distribution<int>(0, 6)(random);
        in.Ijs = random() % 50 == 0 ? 0 : uniform(0.1, 600);
        in.Idz = pick({5, 63, 125, 400, 630});
        in.cmbSwitchCurrentText = random() % 100 == 0 ? "x" : common::formatGeneral(in.Idz);
        in.Ki = std::uniform_int_distribution<int>(1, 12)(random);
        in.JZ = pick({0, 0.7f, 1});
        in.lineLength = pick({0, 20, 100, 300, 1500});
        in.voltageDrop = pick({0, 4, 5});
        in.mediumIndex = static_cast<int>(random() % 2);
        in.ambientTemperature =
            random() % 30 == 0 ? 0 : std::uniform_int_distribution<int>(-20, 100)(random);
        ChartData chart;
        const auto full = [&] { return Selection(calculate(t, in, chart)); };
        // Half the runs put the line length or the setting current exactly on
        // a section's value, where "passes" turns on equality.
        if (run % 2 == 0 && outcomeOf(full).find(" at ") == std::string::npos && n > 0) {
            ++boundaries;
            const auto k = std::uniform_int_distribution<std::size_t>(
                0, static_cast<std::size_t>(n - 1))(random);
            const CalculationResult r = calculate(t, in, chart);
            if (run % 4 == 0)
                in.lineLength =
                    random() % 2 ? chart.series1.points[k].value : chart.series2.points[k].value;
            else
                in.Idz = r.sections[k].q;
        }
        const std::string expected = outcomeOf(full);
        faults += expected.find(" at ") != std::string::npos;
        ASSERT_EQ(outcomeOf([&] { return selectSection(t, in); }), expected) << "run " << run;
    }
    // The random tables reach the faults and the boundaries they are made for.
    EXPECT_GT(faults, 100);
    EXPECT_GT(boundaries, 1000);
}

TEST(SelectionEngine, EmptyCableTableChangesNothing) {
    TCableString t;
    ChartData chart;
    chart.series1.add(42, "95", B);
    chart.leftAxis.setMinMax(10, 20);
    const ChartData before = chart;
    const CalculationResult r = calculate(t, syntheticInputs(), chart);
    EXPECT_EQ(r.status, CalculationStatus::NoCableData);
    EXPECT_TRUE(r.reportLines.empty());
    EXPECT_EQ(chart.series1.points, before.series1.points);
    EXPECT_EQ(chart.leftAxis.minimum, 10);
    EXPECT_EQ(chart.leftAxis.maximum, 20);
    EXPECT_FALSE(kNoCableDataMessage.empty());
}

TEST(SelectionEngine, DefaultChartIsTheStateBeforeTheFirstCalculation) {
    const ChartData chart;
    EXPECT_EQ(chart.leftAxis.minimum, 0);
    EXPECT_EQ(chart.leftAxis.maximum, 929);
    EXPECT_FALSE(chart.leftAxis.automatic);
    EXPECT_FALSE(chart.rightAxis.automatic);
    EXPECT_EQ(chart.series1.count() + chart.series2.count() + chart.series3.count(), 0);
    EXPECT_EQ(chart.series1.seriesColor, colors::clRed);
    EXPECT_EQ(chart.series2.seriesColor, colors::clGreen);
    EXPECT_EQ(chart.series3.seriesColor, colors::clYellow);
    EXPECT_EQ(chart.series3.kind, SeriesKind::Line);
}

}  // namespace
