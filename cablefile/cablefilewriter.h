// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing cable data files: each row's fourteen texts as they stand, separated
// by one blank, every line (the last included) ended by CR LF.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cablefilereader.h"

namespace cablefile {

using TextRow = std::array<std::string, kFieldCount>;

std::string formatCableFile(const std::vector<TextRow>& rows);

// Appends the line of one row to `out`, its line end included.
void appendCableFileLine(std::string& out, const std::array<std::string_view, kFieldCount>& texts);

}  // namespace cablefile
