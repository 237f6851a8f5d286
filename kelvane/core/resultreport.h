// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result report: the 19 lines the engine writes into the result box after a
// completed calculation (the proposed cable, the design inputs and one block
// per criterion with its formula filled in). Saving and printing take these
// lines as they stand.

#include <string>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane {

inline constexpr int kReportLineCount = 19;

// The report of a completed calculation `result` made with `inputs` on `cables`.
std::vector<std::string> resultReportLines(const TCableString& cables,
                                           const CalculationInputs& inputs,
                                           const CalculationResult& result);

}  // namespace kelvane
