// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reduction factors a laying correction coefficient is made of, as data:
// the grouping and soil tables of IEC 60364-5-52:2009, Annex B, which
// GB/T 16895.6-2014 adopts unchanged (table numbers included). Each grid here
// is one table, or one block of a table, as printed: rows and columns keyed as
// the table heads them, the printed two-decimal values, and no value where the
// table prints "–". docs/correction-tables.md names the source of each table.
//
// Nothing here interpolates or extends a table: correctioncoefficient.h reads
// the grids by the rules a designer applies (a count between two columns takes
// the next larger one) and refuses what they do not cover.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kelvane::iec60364 {

// How the cables are supported in air, for the tray and ladder tables.
enum class TraySupport {
    PerforatedHorizontal,  // perforated trays, horizontal
    PerforatedVertical,    // perforated trays, vertical
    Ladder,                // ladder supports, cleats and the like
};

// Multi-core cables (B.52.19 a, B.52.20), or circuits of single-core cables
// (B.52.19 b, B.52.21).
enum class CableKind { MultiCore, SingleCore };

// How the cables on one tray lie: touching; or spaced, which for multi-core
// cables is a clearance of one cable diameter and for single-core circuits is
// trefoil groups two diameters apart.
enum class TrayFormation { Touching, Spaced };

// Clearances between circuits in the ground, as the soil tables head their
// columns (B.52.18: touching to 0.5 m; B.52.19: touching, 0.25, 0.5, 1.0 m).
enum class GroundSpacing { Touching, OneDiameter, M0125, M025, M05, M10 };

// What a row or a column of a grid counts.
enum class Axis {
    Count,    // circuits, cables or trays: the more there are, the lower the factor
    Spacing,  // GroundSpacing values: the wider, the higher the factor
    None,     // a grid of a single row
};

// One table or block of a table.
struct FactorGrid {
    std::string_view table;  // "B.52.20"
    std::string_view part;   // the block, in the words of the table
    Axis rowAxis;
    std::span<const int> rows;
    Axis columnAxis;
    std::span<const int> columns;
    std::span<const double> cells;  // row after row; 0 where the table prints "–"
    // The table says so for counts above its last column (B.52.17 items 2
    // and 3: "no further reduction factor for more than nine circuits").
    bool lastColumnHoldsBeyond = false;

    // The printed value, empty where the table prints "–".
    std::optional<double> cell(std::size_t row, std::size_t column) const noexcept;
};

// B.52.17, item 1 to 3: bunched in air, on a surface, embedded or enclosed;
// single layer on a wall, floor or unperforated tray; single layer fixed
// directly under a wooden ceiling. One row; columns: circuits or multi-core
// cables.
const FactorGrid& groupInAirGrid(int item);

// B.52.20 (multi-core cables) and B.52.21 (three-phase circuits of single-core
// cables) for a support and formation: rows trays or ladders, columns cables
// (B.52.20) or circuits (B.52.21) per tray.
const FactorGrid& trayGrid(CableKind kind, TraySupport support, TrayFormation formation);

// B.52.18: rows circuits (2 and more), columns GroundSpacing Touching ... M05.
const FactorGrid& directInGroundGrid();

// B.52.19 a (multi-core cables in single-way ducts) or b (circuits of
// single-core cables in single-way ducts): rows circuits (2 and more), columns
// GroundSpacing Touching, M025, M05, M10.
const FactorGrid& inDuctsGrid(CableKind kind);

// Every grid above, for checks over all of them.
std::span<const FactorGrid* const> allGrids();

// B.52.16: the factor for a soil thermal resistivity other than 2.5 K·m/W, one
// row for cables in buried ducts and one for cables buried directly.
struct ResistivityRow {
    std::string_view table;  // "B.52.16"
    std::string_view part;
    std::span<const double> resistivity;  // K·m/W, ascending
    std::span<const double> factors;
};
const ResistivityRow& soilResistivityRow(bool inDucts);

}  // namespace kelvane::iec60364
