// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sourcechecktables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "enginefixture.h"

using namespace kelvane;

namespace {

// 95 and 120 mm² of the library's "YJV-0.6／1kV 4芯铜电缆".
void fillYjv4(TCableString& t) {
    t.AddRecord(CableRecord::fromFields(
        {95, 37.3f, 4085, 297, 274, 0.2475f, 0.077f, 0.495f, 0.154f, 30, 25, 0.7f, 1.2f, 90}));
    t.AddRecord(CableRecord::fromFields(
        {120, 41.2f, 5116, 345, 314, 0.1969f, 0.075f, 0.3937f, 0.15f, 30, 25, 0.7f, 1.2f, 90}));
}

CalculationInputs circuit(const char* length) {
    enginetest::TypedCircuit c;
    c.power = "60";
    c.breaker = "150";
    c.Ki = 10;
    c.length = length;
    return enginetest::windowInputs(c);
}

const std::string* valueOf(const CheckTable& t, const std::string& item) {
    for (const CheckRow& row : t.rows)
        if (row.item == item)
            return &row.value;
    return nullptr;
}

TEST(CheckTables, TextHasTitleClauseAndOneLinePerRow) {
    const std::vector<CheckTable> tables{
        {"甲", "某标准 第 1 条", {{"a", "1"}, {"b", "2"}}, true},
        {"乙", "", {{"c", "3"}}, std::nullopt},
    };
    EXPECT_EQ(checkTablesText(tables), "甲（某标准 第 1 条）\n  a：1\n  b：2\n\n乙\n  c：3\n");
    EXPECT_EQ(checkTablesText({}), "");
}

// The worked example: 1000 kVA, uk 6 %, ΔPk 10.3 kW, infinite network, 95 mm²
// at 180 m on 150 A × 10: Id = 220 V / 98.068 mΩ = 2243 A ≥ 1950 A, permitted
// length 208.6 m; Ik3 = 24.91 kA.
TEST(SourceCheckTables, WorkedExampleReadsAsTheDesignerChecksIt) {
    TCableString cables;
    fillYjv4(cables);
    const Source source{.origin = Transformer{1000, 6, 10.3L, {}}};
    const CalculationInputs in = circuit("180");
    const SourceSensitivity s = checkSensitivityWithSource(cables, in, loopImpedance(source));

    const CheckTable sens = sensitivityWithSourceTable(cables, in, s);
    EXPECT_EQ(sens.clause, kSensitivityClause);
    EXPECT_EQ(sens.ok, std::optional<bool>(true));
    ASSERT_TRUE(valueOf(sens, "截面"));
    EXPECT_EQ(*valueOf(sens, "截面"), "95 平方  满足");
    EXPECT_EQ(*valueOf(sens, "线路允许长度"), "208.6m ≥ 180.0m");
    EXPECT_EQ(*valueOf(sens, "线路末端单相短路电流"),
              "Id = 220V/|Zs+(0.4950+j0.1540)x180.0m| = 2243 A ≥ 1950 A");

    const CheckTable src = sourceTable(source);
    EXPECT_EQ(*valueOf(src, "配电盘处相保回路阻抗 Zs"), "1.6480 + j9.4575 mΩ");
    EXPECT_EQ(*valueOf(src, "系统短路容量 S″kQ"), "无穷大");

    const CheckTable ik3 = shortCircuitTable(source);
    ASSERT_TRUE(valueOf(ik3, "三相短路电流 Ik3"));
    EXPECT_EQ(*valueOf(ik3, "三相短路电流 Ik3"), "1.05x380V/(√3x|Zk|) = 24.91 kA");
}

// 120 mΩ typed for the board leave less than the 1950 A the trip needs: the
// table says that no section can pass instead of naming one, and a typed
// loop gives no Ik3.
TEST(SourceCheckTables, SourceTooLargeAndTypedLoopSaySoPlainly) {
    TCableString cables;
    fillYjv4(cables);
    const Source source{.origin = Impedance{100, 65}};
    const CalculationInputs in = circuit("10");
    const SourceSensitivity s = checkSensitivityWithSource(cables, in, loopImpedance(source));
    const CheckTable sens = sensitivityWithSourceTable(cables, in, s);
    EXPECT_EQ(sens.ok, std::optional<bool>(false));
    EXPECT_EQ(valueOf(sens, "截面"), nullptr);
    ASSERT_TRUE(valueOf(sens, "结论"));
    EXPECT_NE(valueOf(sens, "结论")->find("112.82 mΩ，任何截面都不能满足"), std::string::npos);

    const CheckTable ik3 = shortCircuitTable(source);
    ASSERT_EQ(ik3.rows.size(), 1u);
    EXPECT_NE(ik3.rows[0].value.find("无正序阻抗"), std::string::npos);
}

}  // namespace
