// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables of the protective conductor, the standard's rating and all
// checks (checktables.h), for the window's checks dialog and its copy and
// print: one table per check with its clause.

#include <optional>

#include "kelvane/core/allchecks.h"
#include "kelvane/core/checktables.h"

namespace kelvane {

inline constexpr const char* kProtectiveConductorClause =
    "IEC 60364-5-54:2011 第 543.1.1、543.1.2 条，表 54.2，表 A.54.2";
inline constexpr const char* kStandardRatingClause = "GB 50217-2018 附录 D";

// The protective conductor of the proposed section: which it is, the table's
// minimum, the adiabatic check when a fault is given, the verdict.
CheckTable protectiveConductorTable(const TCableString& cables, const Selection& selection,
                                    const PeChecks& pe);

// The rating by the standard: the smallest section passing it and whether
// the proposal reaches it.
CheckTable standardRatingTable(const TCableString& cables, const Selection& selection,
                               const CalculationInputs& in, const StandardRating& standard);

// The smallest section meeting every check that has its inputs.
CheckTable allChecksTable(const TCableString& cables, std::optional<int> index);

}  // namespace kelvane
