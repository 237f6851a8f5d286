// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks beside the selection as tables: a title, the clause the check
// follows, and rows of an item and its value. The window's dialog shows each
// as a table and copies and prints them; kelvane-calc prints the same text
// after its report. A new check adds a function that makes its table.

#include <optional>
#include <string>
#include <vector>

namespace kelvane {

struct CheckRow {
    std::string item;
    std::string value;
};

struct CheckTable {
    std::string title;   // "按灵敏度选择，计入上级电源"
    std::string clause;  // "GB 50054-2011 第 6.2.4 条"
    std::vector<CheckRow> rows;
    std::optional<bool> ok;  // the check's verdict, when it has one
};

// The tables as plain text: per table its title with the clause in
// brackets, then a line "  item：value" per row, a blank line between
// tables. Each line ends with LF.
std::string checkTablesText(const std::vector<CheckTable>& tables);

}  // namespace kelvane
