// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/resultreport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enginefixture.h"
#include "tests/support/goldenreports.h"

using namespace kelvane;
using enginetest::TypedCircuit;

namespace {

// Compares line by line so that a failure names the line.
void expectReport(const std::vector<std::string>& actual,
                  const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
}

struct GoldenCase {
    const char* name;
    TypedCircuit circuit;
    std::vector<std::string> lines;
};

// The expected reports were worked out independently of this code, with exact
// rational arithmetic rounded to 80-bit extended at every step.
const GoldenCase kGoldens[] = {
    {"start values: three-phase, soil", {}, goldens::kStartReport},
    {"phase B, air, power factor 0.80, named user",
     {.power = "20",
      .cosPercent = 80,
      .phase = 2,
      .length = "150",
      .medium = 1,
      .temperature = 30,
      .user = "张工"},
     {
         "用户:张工 计算结果: 截面 S = 95 平方",
         "弯曲半径 R = 744 mm   电缆重量 W = 3190 kg/km",
         "计算功率 Pjs = 20 kw   计算电流 Ijs = 113.64A",
         "功率因素 Cos = 0.80   相位 : B相   校正系数 = 0.70",
         "",
         "1:按线路压降选择时，截面 S = 95 平方  满足",
         "计算电压降 U% = 3.099 %  <  线路允许电压降 = 4.00 %",
         "U%= (0.1930x0.80+0.0760x0.60)x113.64x150x2/220*10",
         "",
         "2:按灵敏度选择时，截面 S = 95 平方  满足",
         "线路允许长度 L = 220V/(线路相保阻抗x1.3x自动开关整定电流x瞬动倍数 > 150.0m",
         "     187.8m = 220V/(0.6007x1.3x150Ax10) > 150.0m",
         "注意：此计算未考虑上级系统，实际电缆长度可能会更短，截面要增加一档。",
         "",
         "3:按整定电流选择时，截面 S = 50 平方  满足",
         "A,校正后载流量=样本载流量x校正系数x样本温度/环境温度",
         "     174.53 A=187.00Ax0.70x40.00/30",
         "B,校正后载流量/1.1 > 自动开关整定电流 ",
         "     174.53A/1.1=158.67A>150A",
     }},
    {"phases BC, soil, proposes 35 mm2 (bending radius 508, weight 1235)",
     {.power = "25",
      .cosPercent = 85,
      .phase = 5,
      .length = "80",
      .temperature = 20,
      .coefficient = "0.8"},
     {
         "用户: 计算结果: 截面 S = 35 平方",
         "弯曲半径 R = 508 mm   电缆重量 W = 1235 kg/km",
         "计算功率 Pjs = 25 kw   计算电流 Ijs = 77.40A",
         "功率因素 Cos = 0.85   相位 : BC相   校正系数 = 0.8",
         "",
         "1:按线路压降选择时，截面 S = 16 平方  满足",
         "计算电压降 U% = 3.323 %  <  线路允许电压降 = 4.00 %",
         "U%= (1.1500x0.85+0.0800x0.53)x77.40x80x2/380*10",
         "",
         "2:按灵敏度选择时，截面 S = 35 平方  满足",
         "线路允许长度 L = 220V/(线路相保阻抗x1.3x自动开关整定电流x瞬动倍数 > 80.0m",
         "     107.2m = 220V/(1.5781x1.3x100Ax10) > 80.0m",
         "注意：此计算未考虑上级系统，实际电缆长度可能会更短，截面要增加一档。",
         "",
         "3:按整定电流选择时，截面 S = 25 平方  满足",
         "A,校正后载流量=样本载流量x校正系数x样本温度/环境温度",
         "     136.00 A=136.00Ax0.8x25.00/20",
         "B,校正后载流量/1.1 > 自动开关整定电流 ",
         "     136.00A/1.1=123.64A>100A",
     }},
    {"phases AB, air, only the voltage drop met",
     {.power = "60",
      .cosPercent = 90,
      .phase = 4,
      .breaker = "400",
      .Ki = 12,
      .length = "140",
      .drop = "5",
      .medium = 1},
     goldens::kPhasesAbInAirReport},
};

TEST(ResultReport, GoldenReports) {
    for (const auto& g : kGoldens) {
        SCOPED_TRACE(g.name);
        TCableString cables;
        enginetest::fillRealistic(cables);
        ChartData chart;
        const CalculationResult r = calculate(cables, enginetest::windowInputs(g.circuit), chart);
        expectReport(r.reportLines, g.lines);
    }
}

TEST(ResultReport, DropFormulaEndsWithThePhaseFactor) {
    const char* endings[] = {"x1.732/380*10", "x2/220*10", "x2/220*10", "x2/220*10",
                             "x2/380*10",     "x2/380*10", "x2/380*10"};
    for (int phase = 0; phase < 7; ++phase) {
        SCOPED_TRACE(phase);
        TCableString cables;
        enginetest::fillRealistic(cables);
        ChartData chart;
        const CalculationResult r = calculate(
            cables, enginetest::windowInputs({.power = "20", .cosPercent = 80, .phase = phase}),
            chart);
        const std::string& line8 = r.reportLines[7];
        EXPECT_TRUE(line8.starts_with("U%= (")) << line8;
        EXPECT_NE(line8.find("x0.80+"), std::string::npos) << line8;
        EXPECT_TRUE(line8.ends_with(std::string("x100") + endings[phase])) << line8;
        EXPECT_NE(line8.find("x0.60)x"), std::string::npos) << line8;
        EXPECT_EQ(r.reportLines[3].substr(0, std::string("功率因素 Cos = 0.80").size()),
                  "功率因素 Cos = 0.80");
    }
}

TEST(ResultReport, NoUserNameAndFloatSections) {
    // A section that a float cannot hold exactly prints with its float expansion.
    TCableString cables;
    enginetest::fill(cables, {{2.3f, 150, 150, 150}});
    ChartData chart;
    const CalculationResult r = calculate(cables, enginetest::syntheticInputs(), chart);
    EXPECT_EQ(r.reportLines[0], "用户: 计算结果: 截面 S = 2.29999995231628 平方");
    EXPECT_EQ(r.reportLines[5], "1:按线路压降选择时，截面 S = 2.29999995231628 平方  满足");
    EXPECT_EQ(r.reportLines[4], "");
    EXPECT_EQ(r.reportLines[8], "");
    EXPECT_EQ(r.reportLines[13], "");
}

TEST(ResultReport, ValuesBeyondTenDigitsGoScientific) {
    // A data file may hold absurd values; the report writes them as numbers a
    // person can read instead of long runs of digits.
    CableRecord rec = enginetest::syntheticRecord({16, 150, 150, 0});
    rec.weight = 137438953472.0f;     // 2^37 kg/km
    rec.ratingSoil = 17179869184.0f;  // 2^34 A
    rec.Rphp = 1.0f / 1073741824.0f;  // 2^-30 mΩ/m: a sensitivity length of 1.8E11 m
    TCableString cables;
    cables.AddRecord(rec);
    ChartData chart;
    const CalculationResult r = calculate(cables, enginetest::syntheticInputs(), chart);
    EXPECT_EQ(r.reportLines[1], "弯曲半径 R = 200 mm   电缆重量 W = 1.374389535E11 kg/km");
    EXPECT_EQ(r.reportLines[11], "     1.817101548E11m = 220V/(0.0000x1.3x100Ax10) > 100.0m");
    EXPECT_EQ(r.reportLines[16], "     1.717986918E10 A=1.717986918E10Ax1x25.00/25");
    EXPECT_EQ(r.reportLines[18], "     1.717986918E10A/1.1=1.561806289E10A>100A");
}

}  // namespace
