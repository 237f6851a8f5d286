// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design inputs' fixed choices (phase arrangements, laying media, breaker
// settings) and the load current with the automatic breaker setting, as the
// input side of Kelvane's window computes them while the user types. Shared by
// the window and kelvane-calc, so both choose the same breaker.

#include <array>
#include <optional>
#include <string_view>

namespace kelvane {

// Items of the phase box, by item index: 0 three-phase 380 V; 1 ... 3 single-phase
// 220 V between a phase and neutral; 4 ... 6 single-phase 380 V between two phases.
inline constexpr std::array<std::string_view, 7> kPhaseItems{"三相", "A相",  "B相", "C相",
                                                             "AB相", "BC相", "AC相"};

// Items of the laying-position box: 0 soil, 1 air.
inline constexpr std::array<std::string_view, 2> kPositionItems{"土壤", "空气"};

// Items of the breaker setting-current box, in A, in list order.
inline constexpr std::array<std::string_view, 28> kSwitchCurrentItems{
    "5",   "10",  "15",  "16",  "20",  "30",  "32",  "40",  "50",  "60",
    "63",  "75",  "80",  "100", "125", "150", "160", "175", "180", "200",
    "225", "250", "300", "315", "350", "400", "500", "630"};

// What the load current follows: the load power, the power factor and the phase.
struct Load {
    long double Pjs = 0;     // kW
    long double cosPhi = 0;  // 0.05 ... 1
    int phaseIndex = 0;      // item index of the phase box, 0 ... 6
};

// The calculated load current in A, at extended precision in the order the
// results are defined by: three-phase Pjs / ((cos × 1.732) × 0.38), single-phase
// 220 V Pjs / (cos × 0.22), two-phase 380 V Pjs / (cos × 0.38). Empty for any
// other phase index (the window then keeps the previous current).
std::optional<long double> calcLoadCurrent(const Load& load) noexcept;

// The index of the automatic breaker setting for a load current: the first item
// whose number is greater than 1.1 × Ijs, or the last item ("630") when none is.
int autoSwitchCurrentIndex(long double Ijs) noexcept;

}  // namespace kelvane
