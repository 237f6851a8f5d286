// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The totals of a board, as designers work out a distribution board's
// calculated load by the demand-factor method (需要系数法):
//   Pjs = K∑p · ΣPjs,  Qjs = K∑q · Σ(Pjs · tan φ),
//   cos φ = Pjs / √(Pjs² + Qjs²),  Ijs = Pjs / (√3 × 0.38 kV × cos φ),
// the load of each phase (a three-phase circuit a third to each, a
// single-phase circuit to its phase, a two-phase circuit half to each of its
// two), the imbalance (max − min) / max, and the incoming breaker's setting
// suggested: the first standard setting above 1.1 × Ijs, as Kelvane chooses
// a circuit's. See docs/board-totals.md.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/board/core/board.h"
#include "kelvane/board/core/rowresult.h"

namespace kelvaneboard {

// One circuit's load, as its row gives it.
struct CircuitLoad {
    long double Pjs = 0;     // kW
    long double cosPhi = 1;  // 0.05 ... 1
    int phaseIndex = 0;      // 0 三相, 1 A相, 2 B相, 3 C相, 4 AB相, 5 BC相, 6 AC相
};

inline constexpr long double kDefaultKp = 0.9L;
inline constexpr long double kDefaultKq = 0.95L;

struct BoardTotals {
    // Why there are no totals (a factor that is no number in (0, 1]); empty
    // when there are.
    std::string problem;
    int counted = 0;  // circuits counted
    int left = 0;     // circuits that cannot be computed, left out
    long double kp = kDefaultKp, kq = kDefaultKq;
    long double sumP = 0;  // ΣPjs, kW
    long double sumQ = 0;  // Σ(Pjs · tan φ), kvar
    long double Pjs = 0, Qjs = 0;
    std::optional<long double> cosPhi;            // empty without load
    long double Ijs = 0;                          // A
    std::array<long double, 3> phaseKW{};         // A, B, C
    std::optional<long double> imbalancePercent;  // empty without load
    // The incoming setting suggested ("225"); empty above the list's end.
    std::optional<std::string> setting;
};

// The totals of `loads` with the coincidence factors given.
BoardTotals boardTotals(const std::vector<CircuitLoad>& loads, long double kp, long double kq);

// The totals of a board: its K∑p and K∑q from the notes "kp" and "kq" (0.9
// and 0.95 when empty), the loads of the rows computed.
BoardTotals boardTotals(const Board& board, const std::vector<RowResult>& results);

// The totals as the window and the printed schedule show them, one line.
std::string totalsText(const BoardTotals& totals);

}  // namespace kelvaneboard
