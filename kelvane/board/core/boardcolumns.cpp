// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/boardcolumns.h"

#include <algorithm>
#include <string>

#include "kelvane/cli/csvtable.h"

namespace kelvaneboard {
namespace {

struct ColumnInfo {
    std::string_view title;
    std::string_view file;  // empty for a result
};

constexpr std::array<ColumnInfo, kColumnCount> kColumns{{
    {"回路编号", "id"},   {"用途", "_用途"},     {"相位", "phase"},  {"Pjs kW", "power"},
    {"cos φ", "cos"},     {"整定 A", "breaker"}, {"Ki", "ki"},       {"电缆型号", "type"},
    {"长度 m", "length"}, {"允许压降%", "drop"}, {"敷设", "medium"}, {"温度 °C", "temp"},
    {"校正系数", "coef"}, {"Ijs A", ""},         {"建议截面", ""},   {"决定条件", ""},
    {"压降截面", ""},     {"压降", ""},          {"灵敏截面", ""},   {"灵敏度", ""},
    {"载流截面", ""},     {"载流量", ""},        {"压降 U%", ""},    {"末端短路 A", ""},
    {"校验截面", ""},     {"说明", ""},
}};

}  // namespace

std::string_view columnTitle(BoardColumn column) noexcept {
    return kColumns[static_cast<std::size_t>(column)].title;
}

std::string_view fileColumn(BoardColumn input) noexcept {
    return kColumns[static_cast<std::size_t>(input)].file;
}

std::string normalColumnName(std::string_view name) {
    name = kelvanecalc::trimmedCell(name);
    if (name.starts_with('_'))
        return std::string(name);
    if (name.starts_with("--"))
        name.remove_prefix(2);
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return out;
}

}  // namespace kelvaneboard
