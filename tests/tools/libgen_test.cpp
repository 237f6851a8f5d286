// SPDX-License-Identifier: GPL-3.0-or-later
// The generator of the sample cable library: the committed files must be what
// it writes from the tables, and its formulas must give the figures worked out
// by hand from the public facts.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/filestore.h"
#include "tools/libgen/cableelectrics.h"
#include "tools/libgen/cablegeometry.h"
#include "tools/libgen/cablelibrary.h"
#include "tools/libgen/csvtable.h"
#include "tools/libgen/facts.h"

namespace fs = std::filesystem;
using namespace libgen;

namespace {

const Facts& facts() {
    static const Facts f = loadFacts(KELVANE_LIBGEN_TABLES_DIR);
    return f;
}

CableTypeSpec typeOf(const char* model, Metal metal, Insulation insulation, const char* cores) {
    return {model, metal, insulation, parseCoreLayout(cores), false, 0, 0};
}

TEST(LibGen, CommittedLibraryIsExactlyTheGeneratorsOutput) {
    std::set<std::string> committed;
    for (const fs::directory_entry& e : fs::directory_iterator(KELVANE_LIB_SOURCE_DIR)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".txt" && name != "CMakeLists.txt")
            committed.insert(name);
    }
    std::set<std::string> generated;
    for (const GeneratedFile& file : generateLibrary(facts())) {
        generated.insert(file.name);
        SCOPED_TRACE(file.name);
        const fs::path path = fs::path(KELVANE_LIB_SOURCE_DIR) / file.name;
        ASSERT_TRUE(fs::exists(path)) << "run the regenerate_cable_library target";
        EXPECT_EQ(common::readFileBytes(path), file.bytes)
            << "LIB differs from the tables: run the regenerate_cable_library target";
    }
    EXPECT_EQ(committed, generated);
}

TEST(LibGen, NamesFollowTheCatalogueConvention) {
    EXPECT_EQ(typeOf("YJV", Metal::Copper, Insulation::Xlpe, "4").name(), "YJV-0.6／1kV 4芯铜电缆");
    EXPECT_EQ(typeOf("YJLV22", Metal::Aluminium, Insulation::Xlpe, "3+1").name(),
              "YJLV22-0.6／1kV 3+1芯铝电缆");
    EXPECT_EQ(typeOf("VV", Metal::Copper, Insulation::Pvc, "1").name(), "VV-0.6／1kV 单芯铜电缆");
}

TEST(LibGen, ResistanceAtOperatingTemperature) {
    const CableGeometry g(facts());
    const CableElectrics e(facts(), g);
    // By hand: 0.727 x (1 + 0.00393 x 70) = 0.92700; 1.20 x (1 + 0.00403 x 50) = 1.44180.
    EXPECT_NEAR(e.dcResistance(25, Metal::Copper, 90), 0.9269977, 1e-7);
    EXPECT_NEAR(e.dcResistance(25, Metal::Aluminium, 70), 1.4418, 1e-7);
    EXPECT_NEAR(e.dcResistance(300, Metal::Copper, 20), 0.0601, 1e-12);
}

TEST(LibGen, SkinAndProximityEffectMatchTheRuleOfThumb) {
    // About 2 % at 150 to 185 mm² and 4 to 6 % at 240 to 300 mm² for copper
    // multicore cables at 90 °C; negligible for small conductors.
    const CableGeometry g(facts());
    const CableElectrics e(facts(), g);
    const CableTypeSpec yjv4 = typeOf("YJV", Metal::Copper, Insulation::Xlpe, "4");
    struct Case {
        long double section, low, high;
    } cases[] = {{16, 1.0, 1.001},
                 {150, 1.01, 1.025},
                 {185, 1.015, 1.03},
                 {240, 1.03, 1.05},
                 {300, 1.04, 1.065}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.section));
        const long double factor =
            e.phaseResistance(yjv4, c.section) / e.dcResistance(c.section, Metal::Copper, 90);
        EXPECT_GE(factor, c.low);
        EXPECT_LE(factor, c.high);
    }
}

TEST(LibGen, ReactanceFormula) {
    const CableGeometry g(facts());
    const CableElectrics e(facts(), g);
    // By hand: 2 pi 50 x 1.02 x (0.05 + 0.2 ln(2 x 20 / 10)) / 1000
    //        = 314.159 x 1.02 x 0.327259 / 1000 = 0.104868 Ω/km.
    EXPECT_NEAR(e.formulaReactance(20, 10), 0.104868, 1e-6);
}

TEST(LibGen, ProtectiveConductorOfEachConstruction) {
    const CableGeometry g(facts());
    const CableElectrics e(facts(), g);
    struct Case {
        const char* cores;
        long double section;
        long double pe;
        bool separate;
    } cases[] = {
        {"4", 35, 35, false},   {"5", 2.5, 2.5, false}, {"3+1", 150, 70, false},
        {"3+2", 95, 50, false}, {"4+1", 25, 16, false}, {"3", 10, 10, true},
        {"3", 35, 16, true},    {"1", 150, 95, true},   {"1", 185, 95, true},
        {"1", 400, 240, true},  {"1", 630, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cores) + " " + std::to_string(static_cast<double>(c.section)));
        const auto pe = e.protectiveConductor(
            typeOf("YJV", Metal::Copper, Insulation::Xlpe, c.cores), c.section);
        EXPECT_EQ(pe.section, c.pe);
        EXPECT_EQ(pe.separate, c.separate);
    }
}

TEST(LibGen, GeometryReproducesItsAnchors) {
    const CableGeometry g(facts());
    // The conductor diameters the fill factor is interpolated between.
    EXPECT_NEAR(g.conductorDiameter(1.5), 1.56, 1e-9);
    EXPECT_NEAR(g.conductorDiameter(95), 11.4, 1e-9);
    // The fitted model stays close to every catalogue anchor.
    const CableTypeSpec yjv4 = typeOf("YJV", Metal::Copper, Insulation::Xlpe, "4");
    for (const DimensionAnchor& a : facts().anchors) {
        SCOPED_TRACE(static_cast<double>(a.section));
        EXPECT_NEAR(g.overallDiameter(yjv4, a.section), a.diameter, 0.05 * a.diameter);
        EXPECT_NEAR(g.weight(yjv4, a.section), a.weight, 0.11 * a.weight);
    }
}

TEST(LibGen, TableFaultsNameTheTableAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"# note\nsection,r\n25,0.727\n35,0,524\n", "t.csv line 4: 3 cells where the header has 2"},
        {"section,r\n25,0.7x\n", "t.csv line 2: column r holds \"0.7x\", not a number"},
        {"section,r\n25,\n", "t.csv line 2: column r is empty"},
        {"section,r\n25,1\n", "t.csv: no column x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message;
        try {
            const CsvTable t = CsvTable::parse(c.text, "t.csv");
            for (std::size_t r = 0; r < t.rowCount(); ++r) {
                t.number(r, "r");
                t.number(r, "x");
            }
        } catch (const TableError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

}  // namespace
