// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/correctiontables.h"

#include <array>

// The values below are copied from the printed tables, row by row, in the
// printed order; a "–" of the table is na. Check a change against the table,
// never against what the program computed.

namespace kelvane::iec60364 {
namespace {

// A dash is stored as 0, and cell reports any cell equal to 0 as empty. For that reason no real
// factor may be 0.
constexpr double na = 0;

// The single row of the B.52.17 grids, so their factor is always read from row 0.
constexpr std::array<int, 1> kOneRow{1};

// ---------------------------------------------------------------- B.52.17
// Reduction factors for groups of more than one circuit or of more than one
// multi-core cable, cables touching. Columns: number of circuits or
// multi-core cables.
constexpr std::array<int, 12> kB5217Columns{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20};
// One factor per entry of kB5217Columns, in the same order. The 1.00 at one circuit means no
// reduction.
constexpr std::array<double, 12> kB5217Item1{1.00, 0.80, 0.70, 0.65, 0.60, 0.57,
                                             0.54, 0.52, 0.50, 0.45, 0.41, 0.38};
// Items 2 and 3 stop at nine: "no further reduction factor for more than nine
// circuits or multi-core cables".
constexpr std::array<int, 9> kB5217SingleLayerColumns{1, 2, 3, 4, 5, 6, 7, 8, 9};
// Paired with kB5217SingleLayerColumns. The value at nine, 0.70, is the one used for any larger
// group.
constexpr std::array<double, 9> kB5217Item2{1.00, 0.85, 0.79, 0.75, 0.73, 0.72, 0.72, 0.71, 0.70};
// Starts at 0.95, since item 3 reduces even a single circuit. It holds 0.61 beyond nine circuits.
constexpr std::array<double, 9> kB5217Item3{0.95, 0.81, 0.72, 0.68, 0.66, 0.64, 0.63, 0.62, 0.61};

// groupInAirGrid reads this array by item minus one, so the items must stay in printed order. The
// trailing true on items 2 and 3 is what lets groupInAir use their last column beyond nine. Item 1
// leaves it at its default.
constexpr FactorGrid kB5217[] = {
    {"B.52.17", "1 成束敷设在空气中、表面上、嵌入或封闭", Axis::None, kOneRow, Axis::Count,
     kB5217Columns, kB5217Item1},
    {"B.52.17", "2 单层敷设在墙面、地面或无孔托盘上", Axis::None, kOneRow, Axis::Count,
     kB5217SingleLayerColumns, kB5217Item2, true},
    {"B.52.17", "3 单层直接固定在木质天花板下", Axis::None, kOneRow, Axis::Count,
     kB5217SingleLayerColumns, kB5217Item3, true},
};

// ---------------------------------------------------------------- B.52.20
// Multi-core cables in free air (method E). Rows: number of trays or ladders;
// columns: number of cables per tray or ladder.
constexpr std::array<int, 6> kB5220Columns{1, 2, 3, 4, 6, 9};
// Row keys for the touching grids. nextKey rounds 4 or 5 trays up to the 6 row.
constexpr std::array<int, 4> kTrays1236{1, 2, 3, 6};
// Row keys for the spaced and trefoil horizontal and ladder grids, where 4 or more trays are
// refused.
constexpr std::array<int, 3> kTrays123{1, 2, 3};
// Vertical trays are tabulated only for one or two trays.
constexpr std::array<int, 2> kTrays12{1, 2};

// Cells are row-major: four tray rows of six cable columns, 24 in all. Example: 2 trays of 4
// cables is cell 1 × 6 + 3 = 9, which is 0.77.
constexpr std::array<double, 24> kB5220PerforatedTouching{
    1.00, 0.88, 0.82, 0.79, 0.76, 0.73,  // 1 tray
    1.00, 0.87, 0.80, 0.77, 0.73, 0.68,  // 2
    1.00, 0.86, 0.79, 0.76, 0.71, 0.66,  // 3
    1.00, 0.84, 0.77, 0.73, 0.68, 0.64,  // 6
};
// Three rows of six cells. The nine-cable column is a dash in every row, so nine spaced cables are
// refused rather than read.
constexpr std::array<double, 18> kB5220PerforatedSpaced{
    1.00, 1.00, 0.98, 0.95, 0.91, na,  // 1 tray
    1.00, 0.99, 0.96, 0.92, 0.87, na,  // 2
    1.00, 0.98, 0.95, 0.91, 0.85, na,  // 3
};
// Two rows of six cells. The nine-cable value of one tray, 0.72, is also used for more than nine
// cables touching on one tray.
constexpr std::array<double, 12> kB5220VerticalTouching{
    1.00, 0.88, 0.82, 0.78, 0.73, 0.72,  // 1 tray
    1.00, 0.88, 0.81, 0.76, 0.71, 0.70,  // 2
};
// Spaced cables on vertical trays. The nine-cable column is a dash here too.
constexpr std::array<double, 12> kB5220VerticalSpaced{
    1.00, 0.91, 0.89, 0.88, 0.87, na,  // 1 tray
    1.00, 0.91, 0.88, 0.87, 0.85, na,  // 2
};
// The row for 6 ladders repeats the 6-tray row of the horizontal perforated grid.
constexpr std::array<double, 24> kB5220LadderTouching{
    1.00, 0.87, 0.82, 0.80, 0.79, 0.78,  // 1 ladder
    1.00, 0.86, 0.80, 0.78, 0.76, 0.73,  // 2
    1.00, 0.85, 0.79, 0.76, 0.73, 0.70,  // 3
    1.00, 0.84, 0.77, 0.73, 0.68, 0.64,  // 6
};
// One spaced ladder gives no reduction up to six cables.
constexpr std::array<double, 18> kB5220LadderSpaced{
    1.00, 1.00, 1.00, 1.00, 1.00, na,  // 1 ladder
    1.00, 0.99, 0.98, 0.97, 0.96, na,  // 2
    1.00, 0.98, 0.97, 0.96, 0.93, na,  // 3
};

// Positional fields: table, part, row axis, row keys, column axis, column keys, cells. cell does
// no bounds check, so the cells must number the row keys times the column keys.
constexpr FactorGrid kB5220PerforatedTouchingGrid{
    "B.52.20",     "有孔托盘（水平），电缆相互接触", Axis::Count, kTrays1236, Axis::Count,
    kB5220Columns, kB5220PerforatedTouching};
// Three tray rows against six columns, matching the 18 cells.
constexpr FactorGrid kB5220PerforatedSpacedGrid{"B.52.20",
                                                "有孔托盘（水平），电缆间距为一根电缆外径",
                                                Axis::Count,
                                                kTrays123,
                                                Axis::Count,
                                                kB5220Columns,
                                                kB5220PerforatedSpaced};
constexpr FactorGrid kB5220VerticalTouchingGrid{"B.52.20",
                                                "有孔托盘（垂直），电缆相互接触",
                                                Axis::Count,
                                                kTrays12,
                                                Axis::Count,
                                                kB5220Columns,
                                                kB5220VerticalTouching};
// Two tray rows, matching the 12 cells.
constexpr FactorGrid kB5220VerticalSpacedGrid{
    "B.52.20",           "有孔托盘（垂直），电缆间距为一根电缆外径",
    Axis::Count,         kTrays12,
    Axis::Count,         kB5220Columns,
    kB5220VerticalSpaced};
constexpr FactorGrid kB5220LadderTouchingGrid{
    "B.52.20",     "梯架、夹具等，电缆相互接触", Axis::Count, kTrays1236, Axis::Count,
    kB5220Columns, kB5220LadderTouching};
constexpr FactorGrid kB5220LadderSpacedGrid{
    "B.52.20",         "梯架、夹具等，电缆间距为一根电缆外径",
    Axis::Count,       kTrays123,
    Axis::Count,       kB5220Columns,
    kB5220LadderSpaced};

// ---------------------------------------------------------------- B.52.21
// Three-phase circuits of single-core cables in free air (method F). Rows:
// number of trays or ladders; columns: number of three-phase circuits per
// tray or ladder.
constexpr std::array<int, 3> kB5221Columns{1, 2, 3};

// B.52.21 grids are three circuits wide. Here three rows give 9 cells, read as row × 3 + column.
constexpr std::array<double, 9> kB5221PerforatedTouching{
    0.98, 0.91, 0.87,  // 1 tray
    0.96, 0.87, 0.81,  // 2
    0.95, 0.85, 0.78,  // 3
};
// Three touching circuits on a vertical tray have no value and are refused with a dash message.
constexpr std::array<double, 6> kB5221VerticalTouching{
    0.96, 0.86, na,  // 1 tray
    0.95, 0.84, na,  // 2
};
// On one ladder, single-core circuits touching reduce only slightly: 0.97 for two and 0.96 for
// three.
constexpr std::array<double, 9> kB5221LadderTouching{
    1.00, 0.97, 0.96,  // 1 ladder
    0.98, 0.93, 0.89,  // 2
    0.97, 0.90, 0.86,  // 3
};
// Trefoil groups are the non-touching formation for single-core circuits: trayGrid picks these
// grids whenever the formation is not Touching.
constexpr std::array<double, 9> kB5221PerforatedTrefoil{
    1.00, 0.98, 0.96,  // 1 tray
    0.97, 0.93, 0.89,  // 2
    0.96, 0.92, 0.86,  // 3
};
// Vertical trefoil has values for all three columns, unlike vertical touching.
constexpr std::array<double, 6> kB5221VerticalTrefoil{
    1.00, 0.91, 0.89,  // 1 tray
    1.00, 0.90, 0.86,  // 2
};
// One ladder in trefoil gives no reduction for up to three circuits.
constexpr std::array<double, 9> kB5221LadderTrefoil{
    1.00, 1.00, 1.00,  // 1 ladder
    0.97, 0.95, 0.93,  // 2
    0.96, 0.94, 0.90,  // 3
};

// The part texts are shown to the user as the name of the table section that was read.
constexpr FactorGrid kB5221PerforatedTouchingGrid{
    "B.52.21",
    "有孔托盘（水平），三根单芯电缆水平排列、相互接触",
    Axis::Count,
    kTrays123,
    Axis::Count,
    kB5221Columns,
    kB5221PerforatedTouching};
constexpr FactorGrid kB5221VerticalTouchingGrid{"B.52.21",
                                                "有孔托盘（垂直），三根单芯电缆垂直排列、相互接触",
                                                Axis::Count,
                                                kTrays12,
                                                Axis::Count,
                                                kB5221Columns,
                                                kB5221VerticalTouching};
constexpr FactorGrid kB5221LadderTouchingGrid{
    "B.52.21",           "梯架、夹具等，三根单芯电缆水平排列、相互接触",
    Axis::Count,         kTrays123,
    Axis::Count,         kB5221Columns,
    kB5221LadderTouching};
constexpr FactorGrid kB5221PerforatedTrefoilGrid{
    "B.52.21",
    "有孔托盘（水平），品字形排列，回路间距为两倍电缆外径",
    Axis::Count,
    kTrays123,
    Axis::Count,
    kB5221Columns,
    kB5221PerforatedTrefoil};
constexpr FactorGrid kB5221VerticalTrefoilGrid{
    "B.52.21",
    "有孔托盘（垂直），品字形排列，回路间距为两倍电缆外径",
    Axis::Count,
    kTrays12,
    Axis::Count,
    kB5221Columns,
    kB5221VerticalTrefoil};
constexpr FactorGrid kB5221LadderTrefoilGrid{
    "B.52.21",          "梯架、夹具等，品字形排列，回路间距为两倍电缆外径",
    Axis::Count,        kTrays123,
    Axis::Count,        kB5221Columns,
    kB5221LadderTrefoil};

// ---------------------------------------------------------------- B.52.18
// Cables laid directly in the ground (method D2), single-core or multi-core.
// Rows: number of circuits; columns: cable-to-cable clearance.
constexpr std::array<int, 11> kB5218Rows{2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20};
// The columns are GroundSpacing values cast to int, and Axis::Spacing marks them as such. There is
// no 1.0 m column, so that spacing is refused for direct burial.
constexpr std::array<int, 5> kB5218Columns{
    static_cast<int>(GroundSpacing::Touching), static_cast<int>(GroundSpacing::OneDiameter),
    static_cast<int>(GroundSpacing::M0125), static_cast<int>(GroundSpacing::M025),
    static_cast<int>(GroundSpacing::M05)};
// Eleven rows of five cells make 55. Example: 10 circuits at 0.25 m read the 12 row and column 3,
// which is cell 8 × 5 + 3 = 43, giving 0.59.
constexpr std::array<double, 55> kB5218{
    // nil  one diameter  0.125 m  0.25 m  0.5 m
    0.75, 0.80, 0.85, 0.90, 0.90,  // 2 circuits
    0.65, 0.70, 0.75, 0.80, 0.85,  // 3
    0.60, 0.60, 0.70, 0.75, 0.80,  // 4
    0.55, 0.55, 0.65, 0.70, 0.80,  // 5
    0.50, 0.55, 0.60, 0.70, 0.80,  // 6
    0.45, 0.51, 0.59, 0.67, 0.76,  // 7
    0.43, 0.48, 0.57, 0.65, 0.75,  // 8
    0.41, 0.46, 0.55, 0.63, 0.74,  // 9
    0.36, 0.42, 0.51, 0.59, 0.71,  // 12
    0.32, 0.38, 0.47, 0.56, 0.68,  // 16
    0.29, 0.35, 0.44, 0.53, 0.66,  // 20
};
// One grid serves single-core and multi-core cables alike, so directInGroundGrid takes no cable
// kind.
constexpr FactorGrid kB5218Grid{
    "B.52.18", "直埋敷设，单芯或多芯电缆", Axis::Count, kB5218Rows, Axis::Spacing, kB5218Columns,
    kB5218};

// ---------------------------------------------------------------- B.52.19
// Cables in ducts in the ground (method D1). Rows: number of cables (a) or of
// circuits of two or three single-core cables (b); columns: duct-to-duct
// clearance.
constexpr std::array<int, 19> kB5219Rows{2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                         12, 13, 14, 15, 16, 17, 18, 19, 20};
// Ducts have columns for touching, 0.25, 0.5 and 1.0 m only. One diameter and 0.125 m are refused.
constexpr std::array<int, 4> kB5219Columns{
    static_cast<int>(GroundSpacing::Touching), static_cast<int>(GroundSpacing::M025),
    static_cast<int>(GroundSpacing::M05), static_cast<int>(GroundSpacing::M10)};
// Nineteen rows of four cells make 76. Every count from 2 to 20 has its own row, so no rounding up
// happens.
constexpr std::array<double, 76> kB5219MultiCore{
    // nil  0.25 m  0.5 m  1.0 m
    0.85, 0.90, 0.95, 0.95,  // 2 cables
    0.75, 0.85, 0.90, 0.95,  // 3
    0.70, 0.80, 0.85, 0.90,  // 4
    0.65, 0.80, 0.85, 0.90,  // 5
    0.60, 0.80, 0.80, 0.90,  // 6
    0.57, 0.76, 0.80, 0.88,  // 7
    0.54, 0.74, 0.78, 0.88,  // 8
    0.52, 0.73, 0.77, 0.87,  // 9
    0.49, 0.72, 0.76, 0.86,  // 10
    0.47, 0.70, 0.75, 0.86,  // 11
    0.45, 0.69, 0.74, 0.85,  // 12
    0.44, 0.68, 0.73, 0.85,  // 13
    0.42, 0.68, 0.72, 0.84,  // 14
    0.41, 0.67, 0.72, 0.84,  // 15
    0.39, 0.66, 0.71, 0.83,  // 16
    0.38, 0.65, 0.70, 0.83,  // 17
    0.37, 0.65, 0.70, 0.83,  // 18
    0.35, 0.64, 0.69, 0.82,  // 19
    0.34, 0.63, 0.68, 0.82,  // 20
};
// Counted in circuits of single-core cables rather than in cables.
constexpr std::array<double, 76> kB5219SingleCore{
    // nil  0.25 m  0.5 m  1.0 m
    0.80, 0.90, 0.90, 0.95,  // 2 circuits
    0.70, 0.80, 0.85, 0.90,  // 3
    0.65, 0.75, 0.80, 0.90,  // 4
    0.60, 0.70, 0.80, 0.90,  // 5
    0.60, 0.70, 0.80, 0.90,  // 6
    0.53, 0.66, 0.76, 0.87,  // 7
    0.50, 0.63, 0.74, 0.87,  // 8
    0.47, 0.61, 0.73, 0.86,  // 9
    0.45, 0.59, 0.72, 0.85,  // 10
    0.43, 0.57, 0.70, 0.85,  // 11
    0.41, 0.56, 0.69, 0.84,  // 12
    0.39, 0.54, 0.68, 0.84,  // 13
    0.37, 0.53, 0.68, 0.83,  // 14
    0.35, 0.52, 0.67, 0.83,  // 15
    0.34, 0.51, 0.66, 0.83,  // 16
    0.33, 0.50, 0.65, 0.82,  // 17
    0.31, 0.49, 0.65, 0.82,  // 18
    0.30, 0.48, 0.64, 0.82,  // 19
    0.29, 0.47, 0.63, 0.81,  // 20
};
// inDuctsGrid picks a) or b) by cable kind.
constexpr FactorGrid kB5219MultiCoreGrid{"B.52.19",      "a) 多芯电缆穿单孔管埋地",
                                         Axis::Count,    kB5219Rows,
                                         Axis::Spacing,  kB5219Columns,
                                         kB5219MultiCore};
constexpr FactorGrid kB5219SingleCoreGrid{"B.52.19",       "b) 单芯电缆回路穿单孔管埋地",
                                          Axis::Count,     kB5219Rows,
                                          Axis::Spacing,   kB5219Columns,
                                          kB5219SingleCore};

// ---------------------------------------------------------------- B.52.16
// Correction factors for soil thermal resistivities other than 2.5 K·m/W.
constexpr std::array<double, 7> kB5216Resistivity{0.5, 0.7, 1, 1.5, 2, 2.5, 3};
// Aligned with kB5216Resistivity, which must stay ascending for the search in
// soilResistivityFactor. The 1 at 2.5 K·m/W is the reference the soil tables assume.
constexpr std::array<double, 7> kB5216Ducts{1.28, 1.20, 1.18, 1.1, 1.05, 1, 0.96};
// Direct burial reacts more strongly to the soil than ducts do: 1.88 at 0.5 K·m/W against 1.28 for
// ducts.
constexpr std::array<double, 7> kB5216Direct{1.88, 1.62, 1.5, 1.28, 1.12, 1, 0.90};

// Both rows share one resistivity array, so a resistivity is refused or accepted alike for ducts
// and direct burial.
constexpr ResistivityRow kB5216DuctsRow{"B.52.16", "穿管埋地", kB5216Resistivity, kB5216Ducts};
constexpr ResistivityRow kB5216DirectRow{"B.52.16", "直埋", kB5216Resistivity, kB5216Direct};

// allGrids returns this list, so a grid left out of it is absent from that span. It holds all 18
// FactorGrid constants of this file.
constexpr const FactorGrid* kAllGrids[] = {
    &kB5217[0],
    &kB5217[1],
    &kB5217[2],
    &kB5220PerforatedTouchingGrid,
    &kB5220PerforatedSpacedGrid,
    &kB5220VerticalTouchingGrid,
    &kB5220VerticalSpacedGrid,
    &kB5220LadderTouchingGrid,
    &kB5220LadderSpacedGrid,
    &kB5221PerforatedTouchingGrid,
    &kB5221VerticalTouchingGrid,
    &kB5221LadderTouchingGrid,
    &kB5221PerforatedTrefoilGrid,
    &kB5221VerticalTrefoilGrid,
    &kB5221LadderTrefoilGrid,
    &kB5218Grid,
    &kB5219MultiCoreGrid,
    &kB5219SingleCoreGrid,
};

}  // namespace

// Row-major, with no bounds check: the indices must lie within rows and columns. A stored 0 comes
// back empty.
std::optional<double> FactorGrid::cell(std::size_t row, std::size_t column) const noexcept {
    const double value = cells[row * columns.size() + column];
    if (value == na) {
        return std::nullopt;
    }
    return value;
}

// item must be 1, 2 or 3, and nothing outside that range is checked.
const FactorGrid& groupInAirGrid(int item) {
    return kB5217[item - 1];
}

// Multi-core cables read B.52.20, spaced or touching. Single-core circuits read B.52.21, where the
// non-touching choice is trefoil. The Ladder cases break out to the final return, so every path
// returns a grid.
const FactorGrid& trayGrid(CableKind kind, TraySupport support, TrayFormation formation) {
    const bool touching = formation == TrayFormation::Touching;
    if (kind == CableKind::MultiCore) {
        switch (support) {
            case TraySupport::PerforatedHorizontal:
                return touching ? kB5220PerforatedTouchingGrid : kB5220PerforatedSpacedGrid;
            case TraySupport::PerforatedVertical:
                return touching ? kB5220VerticalTouchingGrid : kB5220VerticalSpacedGrid;
            case TraySupport::Ladder:
                break;
        }
        return touching ? kB5220LadderTouchingGrid : kB5220LadderSpacedGrid;
    }
    switch (support) {
        case TraySupport::PerforatedHorizontal:
            return touching ? kB5221PerforatedTouchingGrid : kB5221PerforatedTrefoilGrid;
        case TraySupport::PerforatedVertical:
            return touching ? kB5221VerticalTouchingGrid : kB5221VerticalTrefoilGrid;
        case TraySupport::Ladder:
            break;
    }
    return touching ? kB5221LadderTouchingGrid : kB5221LadderTrefoilGrid;
}

const FactorGrid& directInGroundGrid() {
    return kB5218Grid;
}

// Any kind other than MultiCore reads the single-core table b).
const FactorGrid& inDuctsGrid(CableKind kind) {
    return kind == CableKind::MultiCore ? kB5219MultiCoreGrid : kB5219SingleCoreGrid;
}

std::span<const FactorGrid* const> allGrids() {
    return kAllGrids;
}

// Ducts and direct burial use the two rows of B.52.16.
const ResistivityRow& soilResistivityRow(bool inDucts) {
    return inDucts ? kB5216DuctsRow : kB5216DirectRow;
}

}  // namespace kelvane::iec60364
