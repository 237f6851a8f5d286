// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a row of the schedule cannot be computed, in the window's words: the
// batch reports the cause of its error (kelvane/cli/errorcause.h) and the
// schedule says it in Chinese, naming the column at fault by the grid's title
// and the value given. kelvane-calc keeps its English messages.

#include <string>
#include <string_view>

#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/errorcause.h"

namespace kelvaneboard {

// "输入有误：…" for a bad option (`usage`), "无法计算：…" for a file or an
// arithmetic fault.
std::string rowProblemText(const kelvanecalc::ErrorCause& cause, bool usage);

// The warning of a row whose cable table stops early; empty for a whole table.
std::string tableStopWarning(const kelvanecalc::CableTable& table);

// What the window calls an option ("cos φ", "敷设方式", ...).
std::string_view optionTitle(std::string_view option) noexcept;

}  // namespace kelvaneboard
