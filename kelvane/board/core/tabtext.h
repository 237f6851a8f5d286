// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells on the clipboard as spreadsheets put them there: a row a line, cells
// separated by tabs; a cell holding a tab, a line break or starting with a
// quote is quoted, its quotes written twice (as Excel and LibreOffice do).

#include <string>
#include <string_view>
#include <vector>

namespace kelvaneboard {

using TextGrid = std::vector<std::vector<std::string>>;

// The rows of a copied range. A last line end adds no empty row; CR LF and
// LF both end a line.
TextGrid parseTabText(std::string_view text);

// The text of a range: cells joined by tabs, each row ended by LF.
std::string tabText(const TextGrid& rows);

}  // namespace kelvaneboard
