// SPDX-License-Identifier: GPL-3.0-or-later
// The board's totals against a seven-circuit board worked out by hand: three
// three-phase circuits, one on each phase and one two-phase circuit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardfixture.h"
#include "kelvane/board/core/board.h"
#include "kelvane/board/core/boardfile.h"
#include "kelvane/board/core/boardtotals.h"
#include "kelvane/board/core/rowresult.h"

namespace kelvaneboard {
namespace {

// Pjs kW, cos φ, tan φ = √(1 − cos²φ) / cos φ, Pjs·tan φ kvar:
//   WL1 三相 30 0.8  0.75    22.5
//   WL2 三相 15 0.6  4/3     20
//   WL3 三相 45 1    0        0
//   WL4 A相   6 0.8  0.75     4.5
//   WL5 B相   9 0.6  4/3     12
//   WL6 C相   3 1    0        0
//   WL7 AB相 12 0.8  0.75     9
// ΣPjs = 120 kW, Σ(Pjs·tan φ) = 68 kvar.
// Per phase: the three-phase circuits give (30 + 15 + 45) / 3 = 30 kW to
// each phase, the two-phase one 6 kW to A and to B:
//   A = 30 + 6 + 6 = 42, B = 30 + 9 + 6 = 45, C = 30 + 3 = 33 kW;
//   imbalance (45 − 33) / 45 = 26.67 %.
const std::string kRows =
    "id,phase,power,cos,type,length\r\n"
    "WL1,三相,30,0.8,T,20\r\n"
    "WL2,三相,15,0.6,T,20\r\n"
    "WL3,三相,45,1,T,20\r\n"
    "WL4,A相,6,0.8,T,20\r\n"
    "WL5,B相,9,0.6,T,20\r\n"
    "WL6,C相,3,1,T,20\r\n"
    "WL7,AB相,12,0.8,T,20\r\n";

struct Expected {
    std::string notes;
    long double Pjs, Qjs, cosPhi, Ijs;
    std::string line;  // the totals as the window shows them
};

TEST(BoardTotals, ASevenCircuitBoardWorkedByHand) {
    const boardtest::TempLibrary lib("totals");
    const std::vector<Expected> cases{
        // K∑p 0.9, K∑q 0.95 (the defaults): Pjs = 0.9 × 120 = 108 kW,
        // Qjs = 0.95 × 68 = 64.6 kvar, S = √(108² + 64.6²) = √15837.16 =
        // 125.8458 kVA, cos φ = 108 / 125.8458 = 0.8582,
        // Ijs = 108 / (1.732 × 0.38 × 0.8582) = 125.8458 / 0.65816 = 191.21 A;
        // 1.1 × 191.21 = 210.33 A: the first standard setting above is 225 A.
        {"", 108, 64.6L, 0.858193L, 191.2085L,
         "合计：ΣPjs 120.00 kW，K∑p 0.9，K∑q 0.95，Pjs 108.00 kW，Qjs 64.60 kvar，cos φ 0.86，"
         "Ijs 191.21 A；A相 42.00 kW，B相 45.00 kW，C相 33.00 kW，不平衡度 26.7 %；进线整定 "
         "225 A"},
        // Both factors 1: S = √(120² + 68²) = √19024 = 137.9275 kVA,
        // cos φ = 120 / 137.9275 = 0.8700, Ijs = 137.9275 / 0.65816 = 209.57 A;
        // 1.1 × 209.57 = 230.52 A: 250 A.
        {"# kp=1\r\n# kq = 1\r\n", 120, 68, 0.870022L, 209.5653L,
         "合计：ΣPjs 120.00 kW，K∑p 1，K∑q 1，Pjs 120.00 kW，Qjs 68.00 kvar，cos φ 0.87，"
         "Ijs 209.57 A；A相 42.00 kW，B相 45.00 kW，C相 33.00 kW，不平衡度 26.7 %；进线整定 "
         "250 A"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.notes);
        Board board(readBoard(e.notes + kRows));
        BoardCalculator calculator(lib.lib());
        std::vector<RowResult> results;
        for (int r = 0; r < board.rowCount(); ++r) results.push_back(calculator.compute(board, r));
        const BoardTotals t = boardTotals(board, results);
        EXPECT_EQ(t.problem, "");
        EXPECT_EQ(t.counted, 7);
        EXPECT_NEAR(static_cast<double>(t.sumP), 120, 1e-9);
        EXPECT_NEAR(static_cast<double>(t.sumQ), 68, 1e-9);
        EXPECT_NEAR(static_cast<double>(t.Pjs), static_cast<double>(e.Pjs), 1e-9);
        EXPECT_NEAR(static_cast<double>(t.Qjs), static_cast<double>(e.Qjs), 1e-9);
        ASSERT_TRUE(t.cosPhi);
        EXPECT_NEAR(static_cast<double>(*t.cosPhi), static_cast<double>(e.cosPhi), 1e-6);
        EXPECT_NEAR(static_cast<double>(t.Ijs), static_cast<double>(e.Ijs), 1e-3);
        EXPECT_NEAR(static_cast<double>(t.phaseKW[0]), 42, 1e-9);
        EXPECT_NEAR(static_cast<double>(t.phaseKW[1]), 45, 1e-9);
        EXPECT_NEAR(static_cast<double>(t.phaseKW[2]), 33, 1e-9);
        ASSERT_TRUE(t.imbalancePercent);
        EXPECT_NEAR(static_cast<double>(*t.imbalancePercent), 100.0 * 12 / 45, 1e-9);
        EXPECT_EQ(totalsText(t), e.line);
    }
}

// Beyond the list's end, rows that cannot be computed, a bad factor.
TEST(BoardTotals, BeyondTheSettingsARowLeftOutABadFactor) {
    // 400 kW at cos φ 0.8: Pjs = 360 kW, Qjs = 0.95 × 300 = 285 kvar,
    // S = √(360² + 285²) = 459.16 kVA, Ijs = 459.16 / 0.65816 = 697.64 A;
    // 1.1 × 697.64 = 767.4 A is above 630 A, the last standard setting.
    const BoardTotals big = boardTotals({{400, 0.8L, 0}}, kDefaultKp, kDefaultKq);
    EXPECT_NEAR(static_cast<double>(big.Ijs), 697.637, 1e-3);
    EXPECT_FALSE(big.setting);
    EXPECT_NE(totalsText(big).find("进线整定 超出标准整定值 630 A"), std::string::npos);

    const boardtest::TempLibrary lib("totals-bad");
    Board board(readBoard("# kp=0.8\r\n" + kRows + "WL8,三相,abc,0.8,T,20\r\n"));
    BoardCalculator calculator(lib.lib());
    std::vector<RowResult> results;
    for (int r = 0; r < board.rowCount(); ++r) results.push_back(calculator.compute(board, r));
    const BoardTotals t = boardTotals(board, results);
    EXPECT_EQ(t.counted, 7);
    EXPECT_EQ(t.left, 1);
    EXPECT_NEAR(static_cast<double>(t.Pjs), 96, 1e-9);  // 0.8 × 120
    EXPECT_NE(totalsText(t).find("（1 个回路无法计算，未计入）"), std::string::npos);

    for (const char* bad : {"0", "1.2", "abc"}) {
        board.setNote("kq", bad);
        EXPECT_EQ(totalsText(boardTotals(board, results)), "合计：K∑q 应为大于 0、不大于 1 的数");
    }
    // No load at all: no power factor, no imbalance and no setting to suggest.
    const BoardTotals none = boardTotals({}, kDefaultKp, kDefaultKq);
    EXPECT_FALSE(none.cosPhi);
    EXPECT_FALSE(none.imbalancePercent);
    EXPECT_NE(totalsText(none).find("cos φ —，Ijs 0.00 A"), std::string::npos);
    EXPECT_TRUE(totalsText(none).ends_with("不平衡度 —；进线整定 —"));
}

}  // namespace
}  // namespace kelvaneboard
