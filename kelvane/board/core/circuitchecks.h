// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check tables a circuit's calculation sheet carries on a board with a
// source: the schedule then shows the line-end fault current and the section
// meeting every check, and the sheet shows the tables both come from, as
// Kelvane's 上级电源与短路校验 shows them.

#include <vector>

#include "kelvane/cli/calcoutput.h"
#include "kelvane/core/checktables.h"

namespace kelvaneboard {

// The source and Zs, the sensitivity with the source, Ik3 at the board, the
// protective conductor, the standard's rating and the smallest section
// meeting every check. Empty for a circuit without a source. The withstand is
// left out: the sheet works it out itself.
std::vector<kelvane::CheckTable> sourceCheckTables(const kelvanecalc::ComputedCircuit& circuit);

}  // namespace kelvaneboard
