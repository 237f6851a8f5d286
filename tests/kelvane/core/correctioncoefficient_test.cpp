// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/correctioncoefficient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numberformat.h"
#include "kelvane/core/correctiontables.h"

using namespace kelvane;
using iec60364::CableKind;
using iec60364::GroundSpacing;
using iec60364::TrayFormation;

namespace {

// A cable type whose sections all state `resistivity` for their soil ratings.
void fillType(TCableString& cables, std::initializer_list<float> resistivities) {
    float section = 16;
    for (float rho : resistivities) {
        CableRecord r;
        r.section = section;
        r.sampleThermalRes = rho;
        cables.AddRecord(r);
        section *= 1.5f;
    }
}

struct TableValue {
    const char* name;
    LayingGroup group;
    const char* table;
    long double factor;  // as printed in the table
};

// Each row is read off the printed table by hand: the arrangement names the
// table and its block, the counts its row and column.
const TableValue kTableValues[] = {
    {"B.52.17 item 1, six bunched circuits",
     {.arrangement = Arrangement::Bunched, .circuits = 6},
     "B.52.17",
     0.57L},
    {"B.52.17 item 1, twenty bunched circuits",
     {.arrangement = Arrangement::Bunched, .circuits = 20},
     "B.52.17",
     0.38L},
    {"B.52.17 item 2, four on a wall",
     {.arrangement = Arrangement::SingleLayerWall, .circuits = 4},
     "B.52.17",
     0.75L},
    {"B.52.17 item 3, one alone under a ceiling",
     {.arrangement = Arrangement::SingleLayerCeiling, .circuits = 1},
     "B.52.17",
     0.95L},
    {"B.52.20 perforated trays touching, 2 trays of 4 cables",
     {.arrangement = Arrangement::PerforatedTray, .circuits = 4, .trays = 2},
     "B.52.20",
     0.77L},
    {"B.52.20 vertical trays touching, 2 trays of 9 cables",
     {.arrangement = Arrangement::VerticalPerforatedTray, .circuits = 9, .trays = 2},
     "B.52.20",
     0.70L},
    {"B.52.20 ladders spaced, 3 ladders of 6 cables",
     {.arrangement = Arrangement::Ladder,
      .circuits = 6,
      .trays = 3,
      .formation = TrayFormation::Spaced},
     "B.52.20",
     0.93L},
    {"B.52.21 perforated trays touching, 3 trays of 3 circuits",
     {.arrangement = Arrangement::PerforatedTray,
      .circuits = 3,
      .trays = 3,
      .cableKind = CableKind::SingleCore},
     "B.52.21",
     0.78L},
    {"B.52.21 ladders in trefoil, 2 ladders of 3 circuits",
     {.arrangement = Arrangement::Ladder,
      .circuits = 3,
      .trays = 2,
      .cableKind = CableKind::SingleCore,
      .formation = TrayFormation::Spaced},
     "B.52.21",
     0.93L},
    {"B.52.18 three circuits 0.25 m apart",
     {.arrangement = Arrangement::DirectInGround, .circuits = 3, .spacing = GroundSpacing::M025},
     "B.52.18",
     0.80L},
    {"B.52.18 twelve circuits one diameter apart",
     {.arrangement = Arrangement::DirectInGround,
      .circuits = 12,
      .spacing = GroundSpacing::OneDiameter},
     "B.52.18",
     0.42L},
    {"B.52.19 a, five multi-core cables in touching ducts",
     {.arrangement = Arrangement::InDucts, .circuits = 5},
     "B.52.19",
     0.65L},
    {"B.52.19 b, ten single-core circuits in ducts 1 m apart",
     {.arrangement = Arrangement::InDucts,
      .circuits = 10,
      .cableKind = CableKind::SingleCore,
      .spacing = GroundSpacing::M10},
     "B.52.19",
     0.85L},
};

TEST(CorrectionCoefficient, GroupingFactorsAreThePrintedValues) {
    TCableString cables;
    fillType(cables, {2.5f, 2.5f});  // soil as the tables' own reference: factor 1
    for (const TableValue& c : kTableValues) {
        SCOPED_TRACE(c.name);
        const CorrectionCoefficient k = correctionCoefficient(c.group, cables);
        ASSERT_TRUE(k.ok()) << k.refusal;
        ASSERT_FALSE(k.factors.empty());
        EXPECT_EQ(k.factors[0].table, c.table);
        // Exactly the two-decimal value, not the double nearest to it.
        EXPECT_EQ(k.factors[0].value, c.factor);
        EXPECT_EQ(k.product, c.factor);
        EXPECT_EQ(k.factors.size(), arrangementInfo(c.group.arrangement).inGround ? 2u : 1u);
    }
}

TEST(CorrectionCoefficient, ACountBetweenColumnsTakesTheNextLargerOne) {
    TCableString cables;
    fillType(cables, {2.5f});
    const struct {
        const char* name;
        LayingGroup group;
        long double factor;
        const char* read;  // what the description says was looked up
    } cases[] = {
        {"ten bunched read as twelve",
         {.arrangement = Arrangement::Bunched, .circuits = 10},
         0.45L,
         "按 12 个"},
        {"thirteen bunched read as sixteen",
         {.arrangement = Arrangement::Bunched, .circuits = 13},
         0.41L,
         "按 16 个"},
        {"five cables per tray read as six, four trays as six",
         {.arrangement = Arrangement::PerforatedTray, .circuits = 5, .trays = 4},
         0.68L,
         "按 6 层托盘"},
        {"ten circuits in the ground read as twelve",
         {.arrangement = Arrangement::DirectInGround, .circuits = 10},
         0.36L,
         "按 12 个回路"},
        {"fifteen on a wall: no further reduction after nine",
         {.arrangement = Arrangement::SingleLayerWall, .circuits = 15},
         0.70L,
         "不再折减"},
        {"one circuit alone in the ground has no grouping",
         {.arrangement = Arrangement::DirectInGround, .circuits = 1},
         1,
         "不需成组校正"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CorrectionCoefficient k = correctionCoefficient(c.group, cables);
        ASSERT_TRUE(k.ok()) << k.refusal;
        EXPECT_EQ(k.factors[0].value, c.factor);
        EXPECT_NE(k.factors[0].description.find(c.read), std::string::npos)
            << k.factors[0].description;
    }
}

TEST(CorrectionCoefficient, GroupsTheTablesDoNotCoverAreRefused) {
    TCableString cables;
    fillType(cables, {1.2f, 1.2f});
    const struct {
        const char* name;
        LayingGroup group;
        const char* says;         // a word of the message that names the cause
        const char* saysEnglish;  // the allowed range, or the cause, in kelvane-calc's words
    } cases[] = {
        {"21 bunched circuits",
         {.arrangement = Arrangement::Bunched, .circuits = 21},
         "20",
         "lists 1 to 20 circuits or multi-core cables; 21 is beyond"},
        {"no circuit",
         {.arrangement = Arrangement::Bunched, .circuits = 0},
         "至少为 1",
         "1 or more"},
        {"ten cables on each of two trays: nine holds beyond on one tray only",
         {.arrangement = Arrangement::PerforatedTray, .circuits = 10, .trays = 2},
         "9 根电缆",
         "lists 1 to 9 cables per tray; 10 is beyond it; more than nine cables are covered on "
         "one tray only"},
        {"ten spaced cables on one tray",
         {.arrangement = Arrangement::Ladder, .circuits = 10, .formation = TrayFormation::Spaced},
         "9 根电缆",
         "touching only"},
        {"seven trays",
         {.arrangement = Arrangement::Ladder, .circuits = 2, .trays = 7},
         "6 层",
         "lists 1 to 6 ladders; 7 is beyond"},
        {"no tray",
         {.arrangement = Arrangement::Ladder, .circuits = 2, .trays = 0},
         "至少为 1",
         "trays or ladders must be 1 or more"},
        {"three vertical trays",
         {.arrangement = Arrangement::VerticalPerforatedTray, .circuits = 2, .trays = 3},
         "2 层",
         "lists 1 to 2 trays"},
        {"nine spaced cables: a dash in the table",
         {.arrangement = Arrangement::PerforatedTray,
          .circuits = 9,
          .formation = TrayFormation::Spaced},
         "没有给出",
         "gives no value"},
        {"three single-core circuits touching on a vertical tray: a dash",
         {.arrangement = Arrangement::VerticalPerforatedTray,
          .circuits = 3,
          .cableKind = CableKind::SingleCore},
         "没有给出",
         "gives no value"},
        // B.52.17's "no further reduction" is for more than nine circuits;
        // B.52.21 stops at three, so its last column cannot stand for four.
        {"four single-core circuits per tray",
         {.arrangement = Arrangement::PerforatedTray,
          .circuits = 4,
          .cableKind = CableKind::SingleCore},
         "3 个三相回路",
         "lists 1 to 3 three-phase circuits per tray; 4 is beyond it"},
        {"21 circuits in the ground",
         {.arrangement = Arrangement::DirectInGround, .circuits = 21},
         "B.52.18",
         "table B.52.18 lists 2 to 20 circuits"},
        {"21 ducts",
         {.arrangement = Arrangement::InDucts, .circuits = 21},
         "B.52.19",
         "table B.52.19 lists 2 to 20 cables"},
        {"direct burial 1 m apart: no such column",
         {.arrangement = Arrangement::DirectInGround, .circuits = 2, .spacing = GroundSpacing::M10},
         "1.0 m",
         "no column for spacing 1.0 (it has touching, diameter, 0.125, 0.25, 0.5)"},
        {"ducts one diameter apart: no such column",
         {.arrangement = Arrangement::InDucts,
          .circuits = 2,
          .spacing = GroundSpacing::OneDiameter},
         "一根电缆外径",
         "(it has touching, 0.25, 0.5, 1.0)"},
        {"a soil wetter than the table",
         {.arrangement = Arrangement::DirectInGround, .circuits = 2, .soilResistivity = 0.4L},
         "0.4 K·m/W",
         "0.4 K·m/W is outside the range of table B.52.16, 0.5 to 3 K·m/W"},
        {"a soil drier than the table",
         {.arrangement = Arrangement::InDucts, .circuits = 2, .soilResistivity = 3.5L},
         "3.5 K·m/W",
         "0.5 to 3 K·m/W"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CorrectionCoefficient k = correctionCoefficient(c.group, cables);
        EXPECT_FALSE(k.ok());
        EXPECT_NE(k.refusal.find(c.says), std::string::npos) << k.refusal;
        EXPECT_NE(k.refusalEnglish.find(c.saysEnglish), std::string::npos) << k.refusalEnglish;
        EXPECT_EQ(k.product, 0);
        EXPECT_TRUE(k.factors.empty());
    }
}

// B.52.17 items 4 and 5 (one layer on a perforated tray, on a ladder): no
// further reduction for more than nine multi-core cables, so one tray of
// touching cables beyond nine reads B.52.20's column of nine, row of one tray.
TEST(CorrectionCoefficient, MoreThanNineCablesOnOneTrayTakeTheNineCableColumn) {
    TCableString cables;
    fillType(cables, {2.5f});
    const struct {
        const char* name;
        Arrangement arrangement;
        int cables;
        long double factor;  // B.52.20, 1 tray, touching, 9 cables
    } cases[] = {
        {"ten on a perforated tray", Arrangement::PerforatedTray, 10, 0.73L},
        {"forty on a perforated tray", Arrangement::PerforatedTray, 40, 0.73L},
        {"twelve on a ladder", Arrangement::Ladder, 12, 0.78L},
        {"fifteen on a vertical perforated tray", Arrangement::VerticalPerforatedTray, 15, 0.72L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CorrectionCoefficient k =
            correctionCoefficient({.arrangement = c.arrangement, .circuits = c.cables}, cables);
        ASSERT_TRUE(k.ok()) << k.refusal;
        EXPECT_EQ(k.factors[0].table, "B.52.20");
        EXPECT_EQ(k.product, c.factor);
        EXPECT_NE(k.factors[0].description.find("不再折减，按 9 根查表"), std::string::npos)
            << k.factors[0].description;
    }
}

TEST(CorrectionCoefficient, TheProductIsRoundedDownToHundredths) {
    const struct {
        const char* name;
        long double product;
        long double rounded;
    } cases[] = {
        {"the soil example", 0.8L * 1.12L / 1.412L, 0.63L},
        {"a grouping factor alone", 0.57L, 0.57L},
        {"just below a hundredth, within 1e-9", 0.57L - 1e-12L, 0.57L},
        {"below a hundredth by more", 0.57L - 1e-7L, 0.56L},
        {"just above", 0.57L + 1e-12L, 0.57L},
        {"0.8 x 1.12", 0.8L * 1.12L, 0.89L},
        {"one", 1, 1},
        {"above one", 1.0596L, 1.05L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundCoefficientDown(c.product), c.rounded);
    }
    // Six bunched circuits: the coefficient is 0.57, written so.
    TCableString cables;
    fillType(cables, {2.5f});
    const CorrectionCoefficient six =
        correctionCoefficient({.arrangement = Arrangement::Bunched, .circuits = 6}, cables);
    EXPECT_EQ(six.product, 0.57L);
    EXPECT_EQ(common::formatGeneral(six.product), "0.57");
}

TEST(CorrectionCoefficient, TheCableKindComesFromTheTypeName) {
    EXPECT_EQ(cableKindOfType("YJV-0.6／1kV 单芯铜电缆"), CableKind::SingleCore);
    EXPECT_EQ(cableKindOfType("YJV-0.6／1kV 4芯铜电缆"), CableKind::MultiCore);
    EXPECT_EQ(cableKindOfType("VV-0.6／1kV 3+1芯铜电缆"), CableKind::MultiCore);
    EXPECT_EQ(cableKindOfType(""), CableKind::MultiCore);
}

// Only the two arrangements whose tables assume another installation method
// than the library's ratings carry a note.
TEST(CorrectionCoefficient, EnclosedAndDuctArrangementsNoteTheirInstallationMethod) {
    for (const ArrangementInfo& a : arrangements()) {
        const bool other =
            a.arrangement == Arrangement::Bunched || a.arrangement == Arrangement::InDucts;
        EXPECT_EQ(!a.methodNote.empty(), other) << a.name;
        EXPECT_EQ(!a.methodNoteEnglish.empty(), other) << a.name;
    }
}

// Worked by hand: three circuits directly in the ground 0.25 m apart, soil of
// 2 K·m/W, a cable type rated for 1.2 K·m/W (the sample library's value).
//   grouping, B.52.18, 3 circuits, 0.25 m:            0.80
//   B.52.16, direct, 2 K·m/W:                          1.12
//   B.52.16, direct, 1.2 K·m/W, between 1 (1.5) and 1.5 (1.28):
//                                 1.5 + (1.2 - 1) / 0.5 × (1.28 - 1.5) = 1.412
//   resistivity factor 1.12 / 1.412 = 0.79320..., coefficient 0.80 × 1.12 / 1.412 = 0.63456...
TEST(CorrectionCoefficient, SoilFactorIsTheTableAtTheSoilOverTheTableAtTheType) {
    TCableString cables;
    fillType(cables, {1.2f, 1.2f, 1.2f});
    const CorrectionCoefficient k =
        correctionCoefficient({.arrangement = Arrangement::DirectInGround,
                               .circuits = 3,
                               .spacing = GroundSpacing::M025,
                               .soilResistivity = 2},
                              cables);
    ASSERT_TRUE(k.ok()) << k.refusal;
    ASSERT_EQ(k.factors.size(), 2u);
    EXPECT_EQ(k.factors[0].value, 0.80L);
    const CoefficientFactor& soil = k.factors[1];
    EXPECT_EQ(soil.kind, CoefficientFactor::Kind::SoilResistivity);
    EXPECT_EQ(soil.table, "B.52.16");
    EXPECT_EQ(soil.typeResistivity, 1.2L);  // the file's 1.2, not the float's 1.2000000477
    EXPECT_EQ(soil.atSoil, 1.12L);
    EXPECT_NEAR(static_cast<double>(soil.atType), 1.412, 1e-15);
    EXPECT_NEAR(static_cast<double>(soil.value), 1.12 / 1.412, 1e-15);
    EXPECT_NEAR(static_cast<double>(k.exactProduct), 0.8 * 1.12 / 1.412, 1e-15);
    EXPECT_EQ(k.product, 0.63L);  // 0.6345... rounded down
    EXPECT_NE(soil.description.find("1.412"), std::string::npos) << soil.description;

    // The same soil as the type's ratings: no correction at all.
    const CorrectionCoefficient same = correctionCoefficient(
        {.arrangement = Arrangement::InDucts, .circuits = 1, .soilResistivity = 1.2L}, cables);
    ASSERT_TRUE(same.ok()) << same.refusal;
    EXPECT_EQ(same.factors[1].value, 1);
    EXPECT_EQ(same.product, 1);
}

TEST(CorrectionCoefficient, SoilResistivityFactorsReadAndInterpolateTableB5216) {
    const struct {
        const char* name;
        bool ducts;
        long double resistivity;
        double factor;  // printed, or worked out by hand between two columns
    } cases[] = {
        {"direct, first column", false, 0.5L, 1.88},
        {"direct, 0.7", false, 0.7L, 1.62},
        {"direct, 2", false, 2, 1.12},
        {"direct, reference 2.5", false, 2.5L, 1},
        {"direct, last column", false, 3, 0.90},
        {"ducts, 1", true, 1, 1.18},
        {"ducts, 1.5", true, 1.5L, 1.1},
        {"ducts, last column", true, 3, 0.96},
        {"direct, 1.2 between 1 and 1.5", false, 1.2L, 1.412},
        {"ducts, 1.2 between 1 and 1.5: 1.18 + 0.4 x (1.1 - 1.18)", true, 1.2L, 1.148},
        {"direct, 2.75 halfway between 2.5 and 3", false, 2.75L, 0.95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<long double> f = soilResistivityFactor(c.ducts, c.resistivity);
        ASSERT_TRUE(f.has_value());
        EXPECT_NEAR(static_cast<double>(*f), c.factor, 1e-15);
    }
    EXPECT_FALSE(soilResistivityFactor(false, 0.49L));
    EXPECT_FALSE(soilResistivityFactor(true, 3.01L));
}

TEST(CorrectionCoefficient, TheTypeMustStateOneUsableResistivity) {
    const LayingGroup buried{.arrangement = Arrangement::DirectInGround, .circuits = 2};
    const struct {
        const char* name;
        std::initializer_list<float> resistivities;
        const char* says;
    } cases[] = {
        {"no cable type loaded", {}, "没有电缆数据"},
        {"not given in the file", {0, 0}, "为 0"},
        {"above the table", {4, 4}, "4 K·m/W 超出"},
        {"below the table", {0.3f}, "0.3 K·m/W 超出"},
        {"sections that disagree", {1.2f, 1.5f}, "不一致"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCableString cables;
        fillType(cables, c.resistivities);
        const CorrectionCoefficient k = correctionCoefficient(buried, cables);
        EXPECT_FALSE(k.ok());
        EXPECT_NE(k.refusal.find(c.says), std::string::npos) << k.refusal;
    }
    // In air the type's soil data plays no part.
    TCableString none;
    EXPECT_TRUE(
        correctionCoefficient({.arrangement = Arrangement::Bunched, .circuits = 2}, none).ok());
}

// Guards the transcription: a mistyped value almost always breaks the order
// the tables have (more circuits or trays, less; more clearance, more).
TEST(CorrectionTables, EveryGridIsCompleteAndOrderedAsPrinted) {
    for (const iec60364::FactorGrid* grid : iec60364::allGrids()) {
        SCOPED_TRACE(std::string(grid->table) + " " + std::string(grid->part));
        ASSERT_EQ(grid->cells.size(), grid->rows.size() * grid->columns.size());
        EXPECT_TRUE(std::is_sorted(grid->rows.begin(), grid->rows.end()));
        EXPECT_TRUE(std::is_sorted(grid->columns.begin(), grid->columns.end()));
        const auto value = [&](std::size_t r, std::size_t c) { return grid->cell(r, c); };
        for (std::size_t r = 0; r < grid->rows.size(); ++r) {
            for (std::size_t c = 0; c < grid->columns.size(); ++c) {
                const auto v = value(r, c);
                if (!v) {
                    continue;
                }
                EXPECT_GT(*v, 0.2);
                EXPECT_LE(*v, 1.0);
                // Two decimals, as printed.
                EXPECT_NEAR(*v * 100, std::round(*v * 100), 1e-9);
                if (c > 0 && value(r, c - 1)) {
                    if (grid->columnAxis == iec60364::Axis::Count) {
                        EXPECT_LE(*v, *value(r, c - 1)) << "row " << r << " column " << c;
                    } else {
                        EXPECT_GE(*v, *value(r, c - 1)) << "row " << r << " column " << c;
                    }
                }
                if (r > 0 && value(r - 1, c)) {
                    EXPECT_LE(*v, *value(r - 1, c)) << "row " << r << " column " << c;
                }
            }
        }
    }
    for (bool ducts : {false, true}) {
        const iec60364::ResistivityRow& row = iec60364::soilResistivityRow(ducts);
        ASSERT_EQ(row.resistivity.size(), row.factors.size());
        EXPECT_TRUE(std::is_sorted(row.resistivity.begin(), row.resistivity.end()));
        EXPECT_TRUE(std::is_sorted(row.factors.rbegin(), row.factors.rend()));
    }
}

TEST(CorrectionCoefficient, NamesAreUniqueAndFoundAgain) {
    for (const ArrangementInfo& a : arrangements()) {
        EXPECT_EQ(&arrangementInfo(a.arrangement), &a) << a.name;
        for (const ArrangementInfo& b : arrangements()) {
            if (&a != &b) {
                EXPECT_NE(a.name, b.name);
            }
        }
    }
    for (const SpacingInfo& s : groundSpacings()) {
        EXPECT_EQ(&spacingInfo(s.spacing), &s) << s.name;
    }
}

}  // namespace
