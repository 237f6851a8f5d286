// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The schedule's columns: the inputs of a circuit, each kept in one column of
// the board file under the batch's name, and the results the schedule shows
// beside them. The laying columns (arrangement ...) hold the choices of the
// coefficient calculator; the grid shows them through the coefficient.

#include <array>
#include <optional>
#include <string_view>

namespace kelvaneboard {

enum class BoardColumn {
    // Inputs, kept in the file.
    Id,
    Use,
    Phase,
    Power,
    Cos,
    Breaker,
    Ki,
    Type,
    Length,
    Drop,
    Medium,
    Temp,
    Coef,
    // Results, worked out from the inputs.
    Ijs,
    Chosen,
    Governing,
    DropSection,
    DropOk,
    SensSection,
    SensOk,
    RatingSection,
    RatingOk,
    DropPercent,
    FaultCurrent,
    AllChecks,
    Remark,
    ColumnCount
};

inline constexpr int kColumnCount = static_cast<int>(BoardColumn::ColumnCount);
inline constexpr int kInputColumnCount = static_cast<int>(BoardColumn::Ijs);

constexpr bool isInput(BoardColumn c) noexcept {
    return static_cast<int>(c) < kInputColumnCount;
}

// The grid's header text of a column ("回路编号", "Pjs kW", ...).
std::string_view columnTitle(BoardColumn column) noexcept;

// The file column an input column is kept in ("id", "_用途", "power", ...).
std::string_view fileColumn(BoardColumn input) noexcept;

// The laying columns, which the coefficient calculator fills.
inline constexpr std::array<std::string_view, 7> kLayingColumns{
    "arrangement", "circuits", "trays", "cores", "formation", "spacing", "soil-resistivity"};

// The file column of the cable as a data file, which a typed type replaces.
inline constexpr std::string_view kCableFileColumn = "cable";

// A column name as the batch reads it: without blanks around it, without a
// leading "--" and in lower case (ASCII); a "_" name stays as it is.
std::string normalColumnName(std::string_view name);

}  // namespace kelvaneboard
