// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sectiontable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "enginefixture.h"

using namespace kelvane;
using enginetest::fill;

namespace {

ChartData chartOf(const std::vector<ChartPoint>& s1, const std::vector<ChartPoint>& s2,
                  const std::vector<ChartPoint>& s3) {
    ChartData chart;
    chart.series1.points = s1;
    chart.series2.points = s2;
    chart.series3.points = s3;
    return chart;
}

}  // namespace

const std::string kHeader =
    "电缆类型,计算功率(kW),功率因数,相位,计算电流(A),整定电流(A),瞬动倍数,线路长度(米),"
    "允许电压降(%),敷设介质,环境温度(°C),校正系数,截面(平方),推荐截面,电压降允许长度(米),"
    "灵敏度允许长度(米),校正后载流量(A),满足电压降,满足灵敏度,满足载流量\r\n";

// The whole file: byte-order mark, Chinese header, the circuit's columns on
// every line (a type name with a comma quoted), lengths with one decimal and
// ratings with two ("." whatever the locale), 1/0 flags, CR LF.
TEST(SectionTable, CsvIsUtf8WithAByteOrderMarkAndCrLf) {
    CalculationInputs in = enginetest::syntheticInputs();
    in.mediumIndex = 1;
    const std::vector<SectionRow> rows = {
        {"2.5", 117.64705882352941L, 0.5L, 35.004L, true, false, true, false},
        {"1,5", 1e20L, 1e-5L, -3, false, true, false, false},
        {"240", 100.06L, 1234567.26L, 137.556L, true, true, true, true},
    };
    EXPECT_EQ(
        sectionTableCsv("VV,特殊", in, rows),
        "\xEF\xBB\xBF" + kHeader +
            "\"VV,特殊\",9.68,1.00,A相,44.00,100,10,100,4,空气,25,1,2.5,0,117.6,0.5,35.00,1,0,1\r\n"
            "\"VV,特殊\",9.68,1.00,A相,44.00,100,10,100,4,空气,25,1,\"1,5\",0,1E20,0.0,-3.00,0,1,"
            "0\r\n"
            "\"VV,特殊\",9.68,1.00,A相,44.00,100,10,100,4,空气,25,1,240,1,100.1,1234567.3,137.56,1,"
            "1,1\r\n");
    EXPECT_EQ(sectionTableCsv("VV", in, {}), "\xEF\xBB\xBF" + kHeader);
}

// The drop and sensitivity flags are the point colours, whatever the values
// say; the rating and its test are the calculation's q, not the rating
// point's whole amperes or colour; the proposed section is the chosen one.
TEST(SectionTable, FlagsAreThePointColoursAndTheSelectionsRatingTest) {
    const ChartData chart = chartOf(
        {{500, "16", colors::clRed}, {10, "25", colors::clBlue}, {80, "35", colors::clBlue}},
        {{500, "", colors::clGray}, {10, "", colors::clSilver}, {90, "", colors::clGray}},
        {{300, "300A", colors::clWhite},
         {1, "1A", colors::clYellow},
         {137, "137A", colors::clYellow}});
    CalculationResult result;
    result.sections = {{500, 500, 330, 300}, {10, 10, 1.1L, 1}, {80, 90, 137.75L, 125.2272L}};
    result.chosenIndex = 1;
    const std::vector<SectionRow> rows = sectionRows(chart, result, 125);
    ASSERT_EQ(rows.size(), 3u);
    const bool drop[] = {false, true, true};
    const bool sens[] = {false, true, false};
    const bool rating[] = {true, false, true};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].dropOk, drop[i]);
        EXPECT_EQ(rows[i].sensOk, sens[i]);
        EXPECT_EQ(rows[i].ratingOk, rating[i]);
        EXPECT_EQ(rows[i].proposed, i == 1);
        EXPECT_EQ(rows[i].correctedRating, result.sections[i].q * 1.1L);
    }
}

// A section label and a type name come from files anyone can edit: one that
// a spreadsheet would run as a formula is written as text, while a negative
// number stays a number.
TEST(SectionTable, LabelsAreNoFormulas) {
    const std::string csv = sectionTableCsv("=VV", enginetest::syntheticInputs(),
                                            {{"=1+1", 1, 2, -3, true, true, true, false}});
    EXPECT_TRUE(
        csv.ends_with("\r\n'=VV,9.68,1.00,A相,44.00,100,10,100,4,土壤,25,1,"
                      "'=1+1,0,1.0,2.0,-3.00,1,1,1\r\n"))
        << csv;
}

TEST(SectionTable, RefusesSeriesOfDifferentCalculations) {
    const ChartPoint p{1, "16", colors::clBlue};
    CalculationResult two;
    two.sections.resize(2);
    EXPECT_THROW(sectionRows(chartOf({p, p}, {p, p}, {p}), two, 100), std::invalid_argument);
    CalculationResult one;
    one.sections.resize(1);
    EXPECT_THROW(sectionRows(chartOf({p, p}, {p, p}, {p, p}), one, 100), std::invalid_argument);
    EXPECT_TRUE(sectionRows(chartOf({}, {}, {}), CalculationResult{}, 100).empty());
}

// Through the engine: a breaker of 125 A puts the chart's rating limit at
// 137.5 A. A corrected rating of 137.75 A shows as 137 A, coloured as failing,
// while the selection's q = 137.75 / 1.1 = 125.2 passes: the table follows
// the selection and writes 137.75. 137.25 A (q = 124.8) fails both.
TEST(SectionTable, RowsOfACalculation) {
    TCableString cables;
    fill(cables, {{10, 60, 200, 100},
                  {16, 101, 99.5, 137.25f},
                  {25, 150, 100, 137.75f},
                  {35, 400, 300, 300}});
    CalculationInputs in = enginetest::syntheticInputs();
    in.Idz = 125;
    in.cmbSwitchCurrentText = "125";
    // The sensitivity lengths above are for a 100 A breaker; 125 A shortens them.
    ChartData chart;
    const CalculationResult result = calculate(cables, in, chart);
    ASSERT_EQ(result.status, CalculationStatus::Completed);

    const std::vector<SectionRow> rows = sectionRows(chart, result, in.Idz);
    ASSERT_EQ(rows.size(), 4u);
    const char* sections[] = {"10", "16", "25", "35"};
    const bool dropOk[] = {false, true, true, true};
    const double sensFor125[] = {160, 79.6, 80, 240};
    const double ratings[] = {100, 137.25, 137.75, 300};
    const bool ratingOk[] = {false, false, true, true};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(sections[i]);
        EXPECT_EQ(rows[i].section, sections[i]);
        EXPECT_EQ(rows[i].dropOk, dropOk[i]);
        EXPECT_NEAR(static_cast<double>(rows[i].sensLength), sensFor125[i], 1e-3 * sensFor125[i]);
        EXPECT_EQ(rows[i].sensOk, rows[i].sensLength >= 100);
        EXPECT_NEAR(static_cast<double>(rows[i].correctedRating), ratings[i], 1e-9);
        EXPECT_EQ(rows[i].ratingOk, ratingOk[i]);
        // The rating first passes at 25 mm², after the drop (16) and the
        // sensitivity (10): that section is proposed.
        EXPECT_EQ(rows[i].proposed, i == 2);
    }
    // The chart colours the 137.75 A section as failing the rating.
    EXPECT_EQ(chart.series3.points[2].color, colors::clYellow);
    EXPECT_EQ(chart.series3.points[2].value, 137);
}
