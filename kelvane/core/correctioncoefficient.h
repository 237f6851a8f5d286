// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The laying correction coefficient worked out from how the cables are laid and
// grouped, as designers do by hand: the grouping factor of the tables in
// correctiontables.h and, in the ground, the factor for the soil's thermal
// resistivity; the coefficient is their product. The window's dialog
// 校正系数计算 and kelvane-calc's --arrangement options both use it.
//
// The soil tables are referred to 2.5 K·m/W, while a cable type's soil ratings
// assume the resistivity its data file states (sampleThermalRes): the
// resistivity factor is the table's factor at the soil's resistivity divided
// by its factor at the type's.
//
// Reading the tables:
//  - a number of circuits, cables or trays between two columns (rows) takes
//    the next larger one; above the last one the table does not cover the
//    group, except where it says that the last value holds beyond: B.52.17
//    items 2 and 3, and items 4 and 5 for multi-core cables in one layer on
//    one perforated tray or ladder (touching), which take B.52.20's column
//    of nine cables;
//  - one circuit alone in the ground has no grouping reduction (factor 1);
//  - a resistivity between two columns of B.52.16 is interpolated linearly
//    between them; outside the first and last column it is refused.
// A group the tables do not cover is refused with a message saying why;
// nothing is extrapolated. Ambient temperature is no part of it: the engine
// corrects for temperature itself.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/correctiontables.h"

namespace kelvane {

enum class Arrangement {
    Bunched,                 // bunched in air, on a surface, embedded or enclosed
    SingleLayerWall,         // single layer on a wall, floor or unperforated tray
    SingleLayerCeiling,      // single layer fixed directly under a ceiling
    PerforatedTray,          // on perforated trays, horizontal
    VerticalPerforatedTray,  // on perforated trays, vertical
    Ladder,                  // on ladder supports, cleats and the like
    DirectInGround,          // laid directly in the ground
    InDucts,                 // in ducts in the ground
};

// What each arrangement is called and which inputs its tables need.
struct ArrangementInfo {
    Arrangement arrangement;
    std::string_view name;     // kelvane-calc's --arrangement value
    std::string_view caption;  // the dialog's item
    bool inGround;             // spacing and soil resistivity apply
    bool onTrays;              // trays, cable kind and formation apply
    // The library's ratings are for cables in free air and buried directly;
    // an arrangement that assumes another installation method says so here
    // (no ratio between methods is applied). Empty when none is due.
    std::string_view methodNote;         // the dialog's words
    std::string_view methodNoteEnglish;  // kelvane-calc's
};
std::span<const ArrangementInfo> arrangements();
const ArrangementInfo& arrangementInfo(Arrangement arrangement);

// The clearances the ground tables know, with kelvane-calc's --spacing value
// and the dialog's text.
struct SpacingInfo {
    iec60364::GroundSpacing spacing;
    std::string_view name;     // "touching", "diameter", "0.125", "0.25", "0.5", "1.0"
    std::string_view caption;  // "相互接触", "一根电缆外径", "0.125 m", ...
    bool direct;               // a column of B.52.18 (cables directly in the ground)
    bool ducts;                // a column of B.52.19 (ducts)
};
std::span<const SpacingInfo> groundSpacings();
const SpacingInfo& spacingInfo(iec60364::GroundSpacing spacing);

// How the cables of one circuit group are laid.
struct LayingGroup {
    Arrangement arrangement = Arrangement::Bunched;
    // Circuits or multi-core cables in the group; on trays and ladders the
    // cables (multi-core) or three-phase circuits (single-core) per tray.
    int circuits = 1;
    int trays = 1;  // trays or ladders, one above the other
    iec60364::CableKind cableKind = iec60364::CableKind::MultiCore;  // trays, ducts
    iec60364::TrayFormation formation = iec60364::TrayFormation::Touching;
    iec60364::GroundSpacing spacing = iec60364::GroundSpacing::Touching;
    long double soilResistivity = 2.5;  // K·m/W
};

struct CoefficientFactor {
    enum class Kind { Grouping, SoilResistivity };
    Kind kind = Kind::Grouping;
    std::string table;        // "B.52.20"
    std::string description;  // what was read where, for the user
    long double value = 0;
    // Kind::SoilResistivity: the table's factors at the soil's and at the
    // cable type's resistivity (value = atSoil / atType).
    long double atSoil = 0;
    long double atType = 0;
    long double typeResistivity = 0;  // K·m/W, as the data file states it
};

struct CorrectionCoefficient {
    std::vector<CoefficientFactor> factors;  // grouping first
    // The coefficient: the product of the factors rounded down to two
    // decimals (roundCoefficientDown), so the window's box and kelvane-calc
    // show the value that is used.
    long double product = 0;
    std::string refusal;           // why the tables give no coefficient; empty when they do
    std::string refusalEnglish;    // the same in English, for kelvane-calc
    long double exactProduct = 0;  // the product before rounding
    bool ok() const noexcept { return refusal.empty(); }
};

// A product of factors rounded down to two decimals: the smaller coefficient
// is the safe side. A product within 1e-9 of a hundredth is that hundredth
// (0.57 stays 0.57, though 0.57 is no binary fraction).
long double roundCoefficientDown(long double product);

// The kind of cable a type is, from its name: "单芯" (single-core) in the
// name is a single-core type, any other a multi-core one. The tables for
// trays and ducts differ by kind.
iec60364::CableKind cableKindOfType(std::string_view typeName);

// The standard the tables come from, as the dialog and JSON name it.
inline constexpr std::string_view kCoefficientStandard = "IEC 60364-5-52:2009 附录 B";

// The coefficient for `group`. In the ground the resistivity of the cable
// type comes from `cables`: every section must state the same one.
CorrectionCoefficient correctionCoefficient(const LayingGroup& group, const TCableString& cables);

// The soil thermal resistivity the type's soil ratings assume, as its data
// file states it (1.2, not the float's 1.2000000477): the one value every
// section states. Empty for an empty table or sections that disagree.
std::optional<long double> typeSoilResistivity(const TCableString& cables);

// B.52.16's factor at `resistivity` K·m/W for cables in ducts or buried
// directly, interpolated between columns; empty outside the table.
std::optional<long double> soilResistivityFactor(bool inDucts, long double resistivity);

}  // namespace kelvane
