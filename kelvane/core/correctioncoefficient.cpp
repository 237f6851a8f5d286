// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/correctioncoefficient.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/numberformat.h"
#include "common/numbertext.h"

namespace kelvane {

using iec60364::CableKind;
using iec60364::FactorGrid;
using iec60364::GroundSpacing;
using iec60364::TrayFormation;
using iec60364::TraySupport;

namespace {

// The ratings of the library are for free air (methods E, F) and direct
// burial (D2); embedded or enclosed cables and cables in ducts are other
// installation methods (IEC 60364-5-52, Table B.52.1).
constexpr std::string_view kEnclosedNote =
    "电缆数据的载流量按空气中敷设和直埋给出；嵌入或封闭敷设属于另一种安装方式，"
    "其载流量另有规定，本系数不含安装方式之间的换算。";
// The English wording of the bunched note, which kelvane-calc prints in place of the Chinese one.
constexpr std::string_view kEnclosedNoteEnglish =
    "the library's ratings are for cables in free air and buried directly; cables embedded or "
    "enclosed are another installation method with ratings of their own, and no ratio between "
    "methods is applied";
// Attached only to the InDucts entry, because B.52.19 assumes ducts while the library's soil
// ratings assume direct burial.
constexpr std::string_view kDuctsNote =
    "电缆数据的土壤载流量按直埋给出；穿管埋地属于另一种安装方式（D1），其载流量另有规定，"
    "本系数不含安装方式之间的换算。";
constexpr std::string_view kDuctsNoteEnglish =
    "the library's soil ratings are for cables buried directly; cables in ducts are another "
    "installation method (D1) with ratings of their own, and no ratio between methods is applied";

// arrangementInfo indexes this array by the enum's value, so the entries must stay in
// Arrangement's order. The two flags are inGround and then onTrays: only the two ground entries
// have inGround set, and only the three tray and ladder entries have onTrays set.
constexpr ArrangementInfo kArrangements[] = {
    {Arrangement::Bunched, "bunched", "成束敷设（空气中、表面上或封闭）", false, false,
     kEnclosedNote, kEnclosedNoteEnglish},
    {Arrangement::SingleLayerWall,
     "wall",
     "单层敷设在墙面、地面或无孔托盘上",
     false,
     false,
     {},
     {}},
    {Arrangement::SingleLayerCeiling, "ceiling", "单层固定在天花板下", false, false, {}, {}},
    {Arrangement::PerforatedTray, "tray", "有孔托盘（水平）", false, true, {}, {}},
    {Arrangement::VerticalPerforatedTray, "vertical-tray", "有孔托盘（垂直）", false, true, {}, {}},
    {Arrangement::Ladder, "ladder", "梯架或夹具", false, true, {}, {}},
    {Arrangement::DirectInGround, "ground", "直埋", true, false, {}, {}},
    {Arrangement::InDucts, "ducts", "穿管埋地", true, false, kDuctsNote, kDuctsNoteEnglish},
};

// spacingInfo indexes this array by the GroundSpacing value, so the order must follow that enum.
// The direct and ducts flags must agree with the columns of B.52.18 and B.52.19. inGround lists
// the flagged names when a spacing is missing from a table, so a wrong flag gives a wrong hint.
constexpr SpacingInfo kSpacings[] = {
    {GroundSpacing::Touching, "touching", "相互接触", true, true},
    {GroundSpacing::OneDiameter, "diameter", "一根电缆外径", true, false},
    {GroundSpacing::M0125, "0.125", "0.125 m", true, false},
    {GroundSpacing::M025, "0.25", "0.25 m", true, true},
    {GroundSpacing::M05, "0.5", "0.5 m", true, true},
    {GroundSpacing::M10, "1.0", "1.0 m", false, true},
};

// Formats a number for the messages and descriptions, for example a resistivity of 2.5 or a factor
// read from B.52.16.
std::string number(long double value) {
    return common::formatGeneral(value);
}

// The printed two-decimal value at extended precision (0.88, not the double
// nearest to it widened).
long double printed(double value) {
    // Rounds to hundredths through an integer and then divides in long double. For 0.88 the result
    // is 88/100 at extended precision, so the factors multiply as the table prints them.
    return static_cast<long double>(std::llround(value * 100)) / 100;
}

// Gives, for example, 表 B.52.20（有孔托盘（水平），电缆相互接触）. This heads every description and refusal that
// names a grid.
std::string gridName(const FactorGrid& grid) {
    return "表 " + std::string(grid.table) + "（" + std::string(grid.part) + "）";
}

// The index of the first key not below `count`; empty above the last key.
std::optional<std::size_t> nextKey(std::span<const int> keys, int count) {
    // The keys must be ascending. With keys 1…9, 12, 16, 20, a count of 9 gives index 8, and a
    // count of 10 gives index 9 (key 12). A count of 21 finds no key.
    const auto it = std::lower_bound(keys.begin(), keys.end(), count);
    if (it == keys.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(it - keys.begin());
}

// "12 个回路" or "10 个回路（按 12 个回路查表）".
std::string countText(int count, int key, std::string_view unit) {
    std::string text = std::to_string(count) + " " + std::string(unit);
    // The bracket appears only when the count was rounded up to a larger key. An exact match reads
    // plainly.
    if (key != count) {
        text += "（按 " + std::to_string(key) + " " + std::string(unit) + "查表）";
    }
    return text;
}

// Why the tables give nothing, for the window and for kelvane-calc.
struct Refusal {
    std::string chinese;
    std::string english;
};

// What one lookup gives: the factor and what was read, or why nothing was.
struct Reading {
    // Stays 0 in a refused reading, and only a non-empty refusal tells the two apart.
    long double factor = 0;
    // A view of the grid's name. The grids are namespace-scope constants in correctiontables.cpp,
    // so the view outlives the reading.
    std::string_view table;
    std::string description;
    // Success is known by refusal.chinese being empty. correctionCoefficient checks only the
    // Chinese text, so every refusal must fill it.
    Refusal refusal;
};

// Builds a reading with no factor, table or description, carrying only the reason.
Reading refused(Refusal why) {
    Reading r;
    r.refusal = std::move(why);
    return r;
}

// "1 to 20": the range of counts a table lists.
std::string rangeText(std::span<const int> keys) {
    // Takes the first and last key, so the key span must not be empty.
    return std::to_string(keys.front()) + " to " + std::to_string(keys.back());
}

// Builds the refusal for a count above the table's last key. For item 1 with 25 circuits it reads
// "table B.52.17 lists 1 to 20 circuits or multi-core cables; 25 is beyond it".
Refusal beyondText(const FactorGrid& grid, std::span<const int> keys, int count,
                   std::string_view unit, std::string_view unitEnglish) {
    return {gridName(grid) + "只列到 " + std::to_string(keys.back()) + " " + std::string(unit) +
                "，" + std::to_string(count) + " " + std::string(unit) + "超出表的范围。",
            "table " + std::string(grid.table) + " lists " + rangeText(keys) + " " +
                std::string(unitEnglish) + "; " + std::to_string(count) + " is beyond it"};
}

// Builds the refusal for a cell that the table prints as a dash. The caller describes the cell in
// both languages.
Refusal noValueText(const FactorGrid& grid, const std::string& where,
                    const std::string& whereEnglish) {
    return {gridName(grid) + "没有给出" + where + "的数值。",
            "table " + std::string(grid.table) + " gives no value for " + whereEnglish};
}

// Reads one of the three B.52.17 items, chosen by item, which runs from 1 to 3. These grids have a
// single row, so the factor is always cell 0 of the chosen column.
Reading groupInAir(int item, int circuits) {
    const FactorGrid& grid = iec60364::groupInAirGrid(item);
    const std::string_view unit = "个回路或多芯电缆";
    // Item 1 with 10 circuits reads the 12 column (0.45), and item 1 with 25 circuits finds no
    // column.
    std::optional<std::size_t> column = nextKey(grid.columns, circuits);
    std::string read;
    if (column) {
        read = countText(circuits, grid.columns[*column], unit);
    } else if (grid.lastColumnHoldsBeyond) {
        column = grid.columns.size() - 1;
        read = std::to_string(circuits) + " " + std::string(unit) + "（表中超过 " +
               std::to_string(grid.columns.back()) + " 个不再折减，按 " +
               std::to_string(grid.columns.back()) + " 个查表）";
    } else {
        return refused(
            beyondText(grid, grid.columns, circuits, unit, "circuits or multi-core cables"));
    }
    // Dereferenced without a check: no B.52.17 cell is a dash.
    const std::optional<double> value = grid.cell(0, *column);
    return {printed(*value), grid.table, gridName(grid) + "，" + read, {}};
}

// Every arrangement that is not vertical tray or ladder maps to a horizontal perforated tray. Only
// the three tray arrangements reach onTrays, so the default in practice stands for PerforatedTray.
TraySupport supportOf(Arrangement arrangement) {
    switch (arrangement) {
        case Arrangement::VerticalPerforatedTray:
            return TraySupport::PerforatedVertical;
        case Arrangement::Ladder:
            return TraySupport::Ladder;
        default:
            return TraySupport::PerforatedHorizontal;
    }
}

Reading onTrays(const LayingGroup& g) {
    // The grid depends on cable kind, support and formation together. Multi-core cables read
    // B.52.20 and single-core circuits read B.52.21.
    const FactorGrid& grid = iec60364::trayGrid(g.cableKind, supportOf(g.arrangement), g.formation);
    const bool multiCore = g.cableKind == CableKind::MultiCore;
    const bool ladder = g.arrangement == Arrangement::Ladder;
    const std::string_view trayUnit = ladder ? "层梯架" : "层托盘";
    const std::string_view trayUnitEnglish = ladder ? "ladders" : "trays";
    const std::string_view unit = multiCore ? "根电缆" : "个三相回路";
    const std::string_view unitEnglish =
        multiCore ? "cables per tray" : "three-phase circuits per tray";
    // Trays are looked up first, so too many trays is reported even when the per-tray count is
    // also too large. For example, 4 multi-core trays touching read the 6 row, while spaced grids
    // stop at 3 and refuse 4.
    const std::optional<std::size_t> row = nextKey(grid.rows, g.trays);
    if (!row) {
        return refused(beyondText(grid, grid.rows, g.trays, trayUnit, trayUnitEnglish));
    }
    std::optional<std::size_t> column = nextKey(grid.columns, g.circuits);
    std::string read;
    if (column) {
        read = countText(g.circuits, grid.columns[*column], unit);
    } else if (multiCore && g.trays == 1 && g.formation == TrayFormation::Touching) {
        // B.52.17 items 4 and 5: one layer on a perforated tray or a ladder,
        // no further reduction for more than nine multi-core cables.
        column = grid.columns.size() - 1;
        read = std::to_string(g.circuits) + " " + std::string(unit) +
               "（表 B.52.17 第 4、5 项：单层超过 " + std::to_string(grid.columns.back()) +
               " 根不再折减，按 " + std::to_string(grid.columns.back()) + " 根查表）";
    } else {
        // The English suffix says which case would have covered the count. Several trays get the
        // one-tray hint, and one spaced tray gets the touching hint. Single-core circuits get no
        // suffix.
        const std::string beyondNine =
            multiCore ? (g.trays > 1 ? "; more than nine cables are covered on one tray only"
                                     : "; more than nine cables are covered touching only")
                      : "";
        return refused({gridName(grid) + "每层只列到 " + std::to_string(grid.columns.back()) + " " +
                            std::string(unit) + "，每层 " + std::to_string(g.circuits) + " " +
                            std::string(unit) + "超出表的范围。",
                        "table " + std::string(grid.table) + " lists " + rangeText(grid.columns) +
                            " " + std::string(unitEnglish) + "; " + std::to_string(g.circuits) +
                            " is beyond it" + beyondNine});
    }
    const int rowKey = grid.rows[*row];
    const int columnKey = grid.columns[*column];
    const std::optional<double> value = grid.cell(*row, *column);
    // In these tables dashes sit only in the nine-cable column of the multi-core spaced grids and
    // in the third column of the single-core vertical touching grid. That is why the suffix picks
    // " spaced" or " touching" by cable kind alone.
    if (!value) {
        return refused(
            noValueText(grid,
                        std::to_string(rowKey) + " " + std::string(trayUnit) + "、每层 " +
                            std::to_string(columnKey) + " " + std::string(unit),
                        std::to_string(rowKey) + " " + std::string(trayUnitEnglish) + " of " +
                            std::to_string(columnKey) + " " + std::string(unitEnglish) +
                            (multiCore ? " spaced" : " touching") + " (a dash)"));
    }
    // The description shows the tray count, including any rounding up, and then the per-tray
    // reading.
    return {printed(*value),
            grid.table,
            gridName(grid) + "，" + countText(g.trays, rowKey, trayUnit) + "，每层 " + read,
            {}};
}

Reading inGround(const LayingGroup& g) {
    const bool ducts = g.arrangement == Arrangement::InDucts;
    // Direct burial uses one grid for both kinds. Ducts use B.52.19 a) for multi-core cables and
    // b) for single-core circuits.
    const FactorGrid& grid =
        ducts ? iec60364::inDuctsGrid(g.cableKind) : iec60364::directInGroundGrid();
    // Only multi-core cables in ducts are counted as cables. Every other ground group is counted
    // in circuits.
    const std::string_view unit =
        ducts && g.cableKind == CableKind::MultiCore ? "根电缆" : "个回路";
    const std::string_view unitEnglish =
        ducts && g.cableKind == CableKind::MultiCore ? "cables" : "circuits";
    const SpacingInfo& spacing = spacingInfo(g.spacing);
    // The columns hold GroundSpacing values cast to int, so the spacing is found by value rather
    // than by position. For example, 1.0 m exists only in ducts, and one diameter and 0.125 m
    // exist only for direct burial.
    const auto column =
        std::find(grid.columns.begin(), grid.columns.end(), static_cast<int>(g.spacing));
    if (column == grid.columns.end()) {
        std::string columns;
        // Builds the list of spacings this table does have, from the flags in kSpacings, to add to
        // the refusal.
        for (const SpacingInfo& s : groundSpacings()) {
            if (ducts ? s.ducts : s.direct) {
                columns += (columns.empty() ? "" : ", ") + std::string(s.name);
            }
        }
        return refused({gridName(grid) + "没有间距“" + std::string(spacing.caption) + "”这一列。",
                        "table " + std::string(grid.table) + " has no column for spacing " +
                            std::string(spacing.name) + " (it has " + columns + ")"});
    }
    // Checked after the spacing, so one circuit with a spacing the table lacks is still refused.
    // Checked before the row lookup, because the rows start at 2 and nextKey would round 1 up to
    // the two-circuit row.
    if (g.circuits == 1) {
        return {1, grid.table, gridName(grid) + "，1 " + std::string(unit) + "，不需成组校正", {}};
    }
    // Example: 10 circuits buried directly read the 12 row. Ducts list every count from 2 to 20,
    // so there a count is read exactly or refused.
    const std::optional<std::size_t> row = nextKey(grid.rows, g.circuits);
    if (!row) {
        return refused(beyondText(grid, grid.rows, g.circuits, unit, unitEnglish));
    }
    const auto columnIndex = static_cast<std::size_t>(column - grid.columns.begin());
    // Dereferenced without a check: neither B.52.18 nor B.52.19 has a dash.
    const std::optional<double> value = grid.cell(*row, columnIndex);
    return {printed(*value),
            grid.table,
            gridName(grid) + "，" + countText(g.circuits, grid.rows[*row], unit) + "，间距 " +
                std::string(spacing.caption),
            {}};
}

// The resistivity every section of the type states; a refusal when there is
// none to take.
struct TypeResistivity {
    long double value = 0;
    Refusal refusal;
};

// Refuses for three reasons, in this order: no cable data, sections that disagree, and a stated
// value that is not finite or not positive.
TypeResistivity typeResistivity(const TCableString& cables) {
    if (cables.Count() == 0) {
        return {0,
                {"没有电缆数据，取不到电缆类型的土壤热阻系数，请先选择电缆类型。",
                 "no cable data to take the type's soil thermal resistivity from"}};
    }
    // The empty case was already handled above, so an empty result here can only mean that the
    // sections disagree.
    const std::optional<long double> value = typeSoilResistivity(cables);
    if (!value) {
        return {0,
                {"电缆类型各截面的土壤热阻系数不一致，无法换算土壤热阻系数。",
                 "the sections of the cable type state different soil thermal resistivities "
                 "(field 13), so the soil factor cannot be referred to one"}};
    }
    // A resistivity of 0, negative or NaN cannot be looked up in B.52.16. The message shows the
    // value that was read.
    if (!std::isfinite(*value) || *value <= 0) {
        return {0,
                {"电缆类型的土壤热阻系数为 " + number(*value) +
                     "（数据文件未给出），无法换算土壤热阻系数。",
                 "the cable type's soil thermal resistivity is " + number(*value) +
                     " (not given in its data file, field 13), so the soil factor cannot be "
                     "referred to it"}};
    }
    return {*value, {}};
}

// For B.52.16 this shows the first and last resistivity column, 0.5 and 3 K·m/W.
std::string resistivityRange(const iec60364::ResistivityRow& row) {
    return "表 " + std::string(row.table) + " 的范围（" + number(row.resistivity.front()) + "～" +
           number(row.resistivity.back()) + " K·m/W）";
}

std::string resistivityRangeEnglish(const iec60364::ResistivityRow& row) {
    return "the range of table " + std::string(row.table) + ", " + number(row.resistivity.front()) +
           " to " + number(row.resistivity.back()) + " K·m/W";
}

}  // namespace

std::span<const ArrangementInfo> arrangements() {
    return kArrangements;
}

const ArrangementInfo& arrangementInfo(Arrangement arrangement) {
    // No bounds check: the value must be one of the eight enumerators.
    return kArrangements[static_cast<std::size_t>(arrangement)];
}

std::span<const SpacingInfo> groundSpacings() {
    return kSpacings;
}

const SpacingInfo& spacingInfo(GroundSpacing spacing) {
    // No bounds check: the value must be one of the spacings listed in kSpacings.
    return kSpacings[static_cast<std::size_t>(spacing)];
}

long double roundCoefficientDown(long double product) {
    const long double hundredths = product * 100;
    // Example: 0.73 × 0.88 = 0.6424 gives 64.24 hundredths, which is not within tolerance of 64,
    // so floor keeps 64 and the result is 0.64.
    const long double nearest = std::nearbyint(hundredths);
    const long double kept =
        std::fabs(hundredths - nearest) <= 1e-9L ? nearest : std::floor(hundredths);
    return kept / 100;
}

iec60364::CableKind cableKindOfType(std::string_view typeName) {
    // A plain substring search, so the marker may appear anywhere in the name.
    return typeName.find("单芯") != std::string_view::npos ? CableKind::SingleCore
                                                           : CableKind::MultiCore;
}

std::optional<long double> typeSoilResistivity(const TCableString& cables) {
    if (cables.Count() == 0) {
        return std::nullopt;
    }
    // Exact float equality: sections that differ only in the last bit count as disagreeing.
    const float first = cables.GetRecord(0).sampleThermalRes;
    for (int i = 1; i < cables.Count(); ++i) {
        if (cables.GetRecord(i).sampleThermalRes != first) {
            return std::nullopt;
        }
    }
    // Converts the float to the decimal it was written as, so that the B.52.16 column comparison
    // finds 1.2 and not a nearby binary value.
    return common::decimalOfFloat(first);
}

std::optional<long double> soilResistivityFactor(bool inDucts, long double resistivity) {
    const iec60364::ResistivityRow& row = iec60364::soilResistivityRow(inDucts);
    const auto& rho = row.resistivity;
    // Compare with the printed resistivities as decimals, so 0.7 is a column.
    const auto at = [&](std::size_t i) { return printed(rho[i]); };
    // Written as a negated test so that a NaN resistivity is also refused, since both comparisons
    // fail for it.
    if (!(resistivity >= at(0) && resistivity <= at(rho.size() - 1))) {
        return std::nullopt;
    }
    std::size_t upper = 0;
    // Ends at the first column not below the resistivity. It stops at the last column at most,
    // because the range check above guarantees that.
    while (at(upper) < resistivity) {
        ++upper;
    }
    // Hitting a column exactly, including the first, returns the printed factor unchanged. This
    // also keeps upper at 1 or more for the interpolation that follows.
    if (at(upper) == resistivity) {
        return printed(row.factors[upper]);
    }
    const std::size_t lower = upper - 1;
    const long double f0 = printed(row.factors[lower]);
    const long double f1 = printed(row.factors[upper]);
    // Example, direct burial at 1.2 K·m/W: the columns are 1.0 and 1.5 with factors 1.5 and 1.28.
    // The result is 1.5 + (1.28 − 1.5) × 0.2 / 0.5 = 1.412.
    return f0 + (f1 - f0) * (resistivity - at(lower)) / (at(upper) - at(lower));
}

CorrectionCoefficient correctionCoefficient(const LayingGroup& group, const TCableString& cables) {
    // A refused group gives no factors at all, not the ones read before.
    const auto refuse = [](Refusal why) {
        CorrectionCoefficient refused;
        refused.refusal = std::move(why.chinese);
        refused.refusalEnglish = std::move(why.english);
        return refused;
    };
    const ArrangementInfo& info = arrangementInfo(group.arrangement);
    if (group.circuits < 1) {
        return refuse({"回路数至少为 1。", "the number of circuits must be 1 or more"});
    }
    // The tray count matters only on trays and ladders. Elsewhere it is ignored, whatever its
    // value.
    if (info.onTrays && group.trays < 1) {
        return refuse(
            {"托盘或梯架的层数至少为 1。", "the number of trays or ladders must be 1 or more"});
    }

    // The switch handles every enumerator. Each branch sets grouping, so the grid lookups in the
    // helpers decide whether a group is covered.
    Reading grouping;
    switch (group.arrangement) {
        case Arrangement::Bunched:
            grouping = groupInAir(1, group.circuits);
            break;
        case Arrangement::SingleLayerWall:
            grouping = groupInAir(2, group.circuits);
            break;
        case Arrangement::SingleLayerCeiling:
            grouping = groupInAir(3, group.circuits);
            break;
        case Arrangement::PerforatedTray:
        case Arrangement::VerticalPerforatedTray:
        case Arrangement::Ladder:
            grouping = onTrays(group);
            break;
        case Arrangement::DirectInGround:
        case Arrangement::InDucts:
            grouping = inGround(group);
            break;
    }
    // A refused reading is recognised by its Chinese text, which every refusal built in this file
    // fills in.
    if (!grouping.refusal.chinese.empty()) {
        return refuse(grouping.refusal);
    }
    CorrectionCoefficient result;
    CoefficientFactor groupingFactor;
    groupingFactor.kind = CoefficientFactor::Kind::Grouping;
    groupingFactor.table = std::string(grouping.table);
    groupingFactor.description = grouping.description;
    groupingFactor.value = grouping.factor;
    // The grouping factor always comes first in factors. The soil factor, when present, follows
    // it.
    result.factors.push_back(groupingFactor);
    result.product = grouping.factor;

    if (info.inGround) {
        const bool ducts = group.arrangement == Arrangement::InDucts;
        const iec60364::ResistivityRow& row = iec60364::soilResistivityRow(ducts);
        // The type's resistivity is checked before the soil's, so missing cable data is reported
        // even when the soil value is also out of range.
        const TypeResistivity type = typeResistivity(cables);
        if (!type.refusal.chinese.empty()) {
            return refuse(type.refusal);
        }
        const std::optional<long double> atSoil =
            soilResistivityFactor(ducts, group.soilResistivity);
        if (!atSoil) {
            return refuse({"土壤热阻系数 " + number(group.soilResistivity) + " K·m/W 超出" +
                               resistivityRange(row) + "。",
                           "a soil thermal resistivity of " + number(group.soilResistivity) +
                               " K·m/W is outside " + resistivityRangeEnglish(row)});
        }
        const std::optional<long double> atType = soilResistivityFactor(ducts, type.value);
        if (!atType) {
            return refuse({"电缆类型的土壤热阻系数 " + number(type.value) + " K·m/W 超出" +
                               resistivityRange(row) + "，无法换算。",
                           "the cable type's soil thermal resistivity of " + number(type.value) +
                               " K·m/W (field 13) is outside " + resistivityRangeEnglish(row)});
        }
        CoefficientFactor soil;
        soil.kind = CoefficientFactor::Kind::SoilResistivity;
        soil.table = std::string(row.table);
        soil.atSoil = *atSoil;
        soil.atType = *atType;
        soil.typeResistivity = type.value;
        // Both factors come from the same B.52.16 row. Example: the soil at 1.0 and the type at
        // 2.5 give 1.5 / 1 = 1.5. With a grouping factor of 0.75 the product 1.125 is kept as
        // 1.12.
        soil.value = *atSoil / *atType;
        soil.description = "表 " + std::string(row.table) + "（" + std::string(row.part) +
                           "），土壤 " + number(group.soilResistivity) + " K·m/W 时 " +
                           number(*atSoil) + "，电缆数据的 " + number(type.value) + " K·m/W 时 " +
                           number(*atType) + "，" + number(*atSoil) + " / " + number(*atType);
        result.factors.push_back(soil);
        result.product *= soil.value;
    }
    // Saved before rounding, so that callers can show both the exact and the rounded product.
    result.exactProduct = result.product;
    result.product = roundCoefficientDown(result.product);
    return result;
}

}  // namespace kelvane
