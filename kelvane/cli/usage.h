// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --help text of kelvane-calc, written for the electrical designers who
// use Kelvane.

#include <string_view>

namespace kelvanecalc {

std::string_view usageText() noexcept;

}  // namespace kelvanecalc
