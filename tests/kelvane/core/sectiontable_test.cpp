#include "kelvane/core/sectiontable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "enginefixture.h"

using namespace kelvane;
using enginetest::fill;
using enginetest::Synthetic;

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

// The whole file: byte-order mark, Chinese header, general number format with
// "." whatever the locale, 1/0 flags, a label with a comma quoted, CR LF.
TEST(SectionTable, CsvIsUtf8WithAByteOrderMarkAndCrLf) {
    const std::vector<SectionRow> rows = {
        {"2.5", 117.64705882352941, 0.5, 35, true, false, true},
        {"1,5", 1e20, 1e-5, -3, false, true, false},
        {"240", 100, 1234567.25, 0, true, true, true},
    };
    EXPECT_EQ(sectionTableCsv(rows),
              "\xEF\xBB\xBF"
              "截面(平方),电压降允许长度(米),灵敏度允许长度(米),校正后载流量(A),"
              "满足电压降,满足灵敏度,满足载流量\r\n"
              "2.5,117.647058823529,0.5,35,1,0,1\r\n"
              "\"1,5\",1E20,1E-5,-3,0,1,0\r\n"
              "240,100,1234567.25,0,1,1,1\r\n");
    EXPECT_EQ(sectionTableCsv({}),
              "\xEF\xBB\xBF"
              "截面(平方),电压降允许长度(米),灵敏度允许长度(米),校正后载流量(A),"
              "满足电压降,满足灵敏度,满足载流量\r\n");
}

// The drop and sensitivity flags are the point colours, whatever the values
// say; the rating flag is the selection's test passed in, not the colour of
// the rating point.
TEST(SectionTable, FlagsAreThePointColoursAndTheSelectionsRatingTest) {
    const ChartData chart = chartOf(
        {{500, "16", colors::clRed}, {10, "25", colors::clBlue}, {80, "35", colors::clBlue}},
        {{500, "", colors::clGray}, {10, "", colors::clSilver}, {90, "", colors::clGray}},
        {{300, "300A", colors::clWhite},
         {1, "1A", colors::clYellow},
         {137, "137A", colors::clYellow}});
    const std::vector<SectionRow> expected = {
        {"16", 500, 500, 300, false, false, false},
        {"25", 10, 10, 1, true, true, false},
        {"35", 80, 90, 137, true, false, true},
    };
    EXPECT_EQ(sectionRows(chart, {false, false, true}), expected);
}

// A section label comes from a cable file anyone can edit: one that a
// spreadsheet would run as a formula is written as text, while a negative
// number stays a number.
TEST(SectionTable, LabelsAreNoFormulas) {
    const std::string csv = sectionTableCsv({{"=1+1", 1, 2, -3, true, true, true}});
    EXPECT_TRUE(csv.ends_with("\r\n'=1+1,1,2,-3,1,1,1\r\n")) << csv;
}

TEST(SectionTable, RefusesSeriesOfDifferentCalculations) {
    const ChartPoint p{1, "16", colors::clBlue};
    EXPECT_THROW(sectionRows(chartOf({p, p}, {p, p}, {p}), {true, true}), std::invalid_argument);
    EXPECT_THROW(sectionRows(chartOf({p, p}, {p, p}, {p, p}), {true}), std::invalid_argument);
    EXPECT_TRUE(sectionRows(chartOf({}, {}, {}), {}).empty());
}

// Through the engine: a breaker of 125 A puts the chart's rating limit at
// 137.5 A. A corrected rating of 137.75 A shows as 137 A, coloured as failing,
// while the selection's q = 137.75 / 1.1 = 125.2 passes: the table follows
// the selection. 137.25 A (q = 124.8) fails both.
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

    const std::vector<bool> passes = ratingPasses(result, in.Idz);
    EXPECT_EQ(passes, (std::vector<bool>{false, false, true, true}));
    const std::vector<SectionRow> rows = sectionRows(chart, passes);
    ASSERT_EQ(rows.size(), 4u);
    const char* sections[] = {"10", "16", "25", "35"};
    const bool dropOk[] = {false, true, true, true};
    const double sensFor125[] = {160, 79.6, 80, 240};
    const double ratings[] = {100, 137, 137, 300};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(sections[i]);
        EXPECT_EQ(rows[i].section, sections[i]);
        EXPECT_EQ(rows[i].dropOk, dropOk[i]);
        EXPECT_NEAR(rows[i].sensLength, sensFor125[i], 1e-3 * sensFor125[i]);
        EXPECT_EQ(rows[i].sensOk, rows[i].sensLength >= 100);
        EXPECT_EQ(rows[i].rating, ratings[i]);
        EXPECT_EQ(rows[i].ratingOk, passes[i]);
    }
    // The chart colours the 137.75 A section as failing the rating.
    EXPECT_EQ(chart.series3.points[2].color, colors::clYellow);
}
