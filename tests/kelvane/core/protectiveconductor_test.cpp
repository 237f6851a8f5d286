// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/protectiveconductor.h"

#include <gtest/gtest.h>

#include <string>

#include "kelvane/core/allchecks.h"
#include "kelvane/core/designchecktables.h"

using namespace kelvane;

namespace {

const WithstandK kCopperXlpe =
    WithstandK::forKind({ConductorMaterial::Copper, InsulationMaterial::Xlpe});
const WithstandK kCopperPvc =
    WithstandK::forKind({ConductorMaterial::Copper, InsulationMaterial::Pvc});

// IEC 60364-5-54, Table 54.2: S for S ≤ 16, 16 for 16 < S ≤ 35, S/2 above,
// unrounded.
TEST(ProtectiveConductor, TheTablesMinimumSection) {
    const struct {
        long double phase, minimum;
    } cases[] = {{1.5L, 1.5L}, {10, 10},    {16, 16},  {25, 16},   {35, 16},
                 {50, 25},     {95, 47.5L}, {150, 75}, {240, 120}, {630, 315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.phase));
        EXPECT_EQ(tableMinimumSection(c.phase), c.minimum);
    }
}

TEST(ProtectiveConductor, TheMakeUpFromTheTypeName) {
    const struct {
        const char* name;
        std::optional<CoreMakeUp> makeUp;
    } cases[] = {
        {"YJV-0.6／1kV 4芯铜电缆", CoreMakeUp{4, 0}},
        {"YJV22-0.6／1kV 3+2芯铜电缆", CoreMakeUp{3, 2}},
        {"VV-0.6／1kV 4+1芯铜电缆", CoreMakeUp{4, 1}},
        {"YJLV-0.6／1kV 单芯铝电缆", CoreMakeUp{1, 0}},
        {"VV-0.6／1kV 3芯铜电缆", CoreMakeUp{3, 0}},
        {"VV22四芯不等铜电缆", std::nullopt},
        {"kvv", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coreMakeUpFromTypeName(c.name), c.makeUp);
    }
}

// The pairing of the library (3x25+1x16 ... 3x300+1x150), a phase-sized core
// of 4- and 5-core cables, and the separate cable of 3-core and single-core
// types: the next standard size at or above Table 54.2's minimum.
TEST(ProtectiveConductor, WhichConductorItIs) {
    const struct {
        CoreMakeUp makeUp;
        long double phase;
        long double pe;
        bool separate;
    } cases[] = {
        {{3, 1}, 25, 16, false},   {{3, 1}, 150, 70, false}, {{3, 2}, 95, 50, false},
        {{4, 1}, 300, 150, false}, {{4, 0}, 35, 35, false},  {{5, 0}, 2.5L, 2.5L, false},
        {{3, 0}, 10, 10, true},    {{3, 0}, 35, 16, true},   {{1, 0}, 95, 50, true},
        {{1, 0}, 120, 70, true},   {{1, 0}, 185, 95, true},  {{1, 0}, 400, 240, true},
        {{1, 0}, 630, 400, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.makeUp.full) + "+" + std::to_string(c.makeUp.reduced) + " " +
                     std::to_string(static_cast<double>(c.phase)));
        const auto pe = protectiveConductor(c.makeUp, c.phase);
        ASSERT_TRUE(pe.has_value());
        EXPECT_EQ(pe->section, c.pe);
        EXPECT_EQ(pe->separate, c.separate);
    }
    EXPECT_FALSE(protectiveConductor({3, 1}, 2.5L));  // the pairing starts at 4
    EXPECT_FALSE(protectiveConductor({2, 0}, 16));
}

// Without a current and a time, the table decides; a core below its minimum
// is not passed but needs the adiabatic check: 3x150+1x70 (70 < 75).
TEST(ProtectiveConductor, WithoutAFaultTheTableDecides) {
    const struct {
        CoreMakeUp makeUp;
        long double phase;
        PeVerdict verdict;
    } cases[] = {
        {{3, 1}, 120, PeVerdict::Passes},                                            // 70 ≥ 60
        {{3, 1}, 150, PeVerdict::NeedsAdiabatic}, {{3, 1}, 185, PeVerdict::Passes},  // 95 ≥ 92.5
        {{4, 0}, 95, PeVerdict::Passes},          {{1, 0}, 240, PeVerdict::Passes},  // 120 ≥ 120
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.phase));
        const PeCheck check = checkProtectiveConductor(c.makeUp, c.phase, {}, kCopperXlpe);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_FALSE(check.adiabaticSection);
    }
    const PeCheck unknown = checkProtectiveConductor(std::nullopt, 95, {}, kCopperXlpe);
    EXPECT_FALSE(unknown.conductor);
    EXPECT_FALSE(unknown.verdict);
    EXPECT_EQ(unknown.minSection, 47.5L);
}

// Adiabatic, S ≥ √(I²t) / k with k from IEC 60364-5-54 Table A.54.2 (a core
// of the cable or a cable bunched with it): copper XLPE 143, copper PVC 115
// up to 300 mm², 103 above.
TEST(ProtectiveConductor, TheAdiabaticCheckWithItsOwnK) {
    const struct {
        const char* name;
        CoreMakeUp makeUp;
        long double phase;
        PeFault fault;
        const WithstandK* k;
        long double kUsed;
        double minimum;  // √(I²t) / k, mm²
        PeVerdict verdict;
    } cases[] = {
        // 10 kA for 0.2 s: 10000 x 0.44721 = 4472.1 A·√s / 143 = 31.27 mm²:
        // the 70 mm² core of 3x150+1x70 passes, though below the table.
        {"3x150+1x70, 10 kA 0.2 s",
         {3, 1},
         150,
         {10000, 0.2L},
         &kCopperXlpe,
         143,
         31.2737,
         PeVerdict::Passes},
        // 25 kA for 1 s: 25000 / 143 = 174.83 mm²: 70 fails.
        {"3x150+1x70, 25 kA 1 s",
         {3, 1},
         150,
         {25000, 1},
         &kCopperXlpe,
         143,
         174.8252,
         PeVerdict::Fails},
        // A PVC single-core 400 mm² with its 240 mm² protective cable, 27 kA
        // for 1 s: the protective conductor's own k is 115 (not above 300 mm²),
        // 27000 / 115 = 234.78 mm² ≤ 240 passes; the phase's 103 would fail it.
        {"PVC 1x400 with 1x240, 27 kA 1 s",
         {1, 0},
         400,
         {27000, 1},
         &kCopperPvc,
         115,
         234.7826,
         PeVerdict::Passes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeCheck check = checkProtectiveConductor(c.makeUp, c.phase, c.fault, *c.k);
        EXPECT_EQ(check.k, c.kUsed);
        ASSERT_TRUE(check.adiabaticSection);
        EXPECT_NEAR(static_cast<double>(*check.adiabaticSection), c.minimum, 1e-4);
        EXPECT_EQ(check.verdict, c.verdict);
    }
}

// The library's generator and the check read the one pairing.
TEST(ProtectiveConductor, ThePairingIsHalfThePhaseSectionButOne) {
    for (const ReducedCorePair& p : reducedCorePairs()) {
        SCOPED_TRACE(static_cast<double>(p.phase));
        if (p.phase < 25 || p.phase == 150 || p.phase == 400) {
            EXPECT_LT(p.reduced, tableMinimumSection(p.phase));
        } else {
            EXPECT_GE(p.reduced, tableMinimumSection(p.phase));
        }
    }
}

// The smallest section meeting every check: the largest first-passing one,
// then upward to the first whose protective conductor passes.
TEST(AllChecks, TheSmallestSectionMeetingEveryCheck) {
    PeChecks pe;
    pe.makeUp = CoreMakeUp{3, 1};
    for (long double s : {95.0L, 120.0L, 150.0L, 185.0L})
        pe.sections.push_back(checkProtectiveConductor(pe.makeUp, s, {}, kCopperXlpe));
    AllChecksInputs in{{1, true}, {0, true}, {2, true}, std::nullopt, &pe};
    // 150 mm² needs the adiabatic check: 185 mm² is the first meeting all.
    EXPECT_EQ(indexMeetingAllChecks(in), 3);
    in.standardRating = {1, true};
    EXPECT_EQ(indexMeetingAllChecks(in), 1);
    in.withstandIndex = 2;
    EXPECT_EQ(indexMeetingAllChecks(in), 3);
    in.withstandIndex = -1;  // asked for, and no section withstands
    EXPECT_EQ(indexMeetingAllChecks(in), std::nullopt);
    in.withstandIndex.reset();
    in.sensitivity = {3, false};
    EXPECT_EQ(indexMeetingAllChecks(in), std::nullopt);
}

}  // namespace

namespace {

// The dialog's tables: 3x150+1x70 below the table, then with a fault that it
// withstands (10 kA, 0.2 s: 31.27 mm² with k 143).
TEST(DesignCheckTables, TheProtectiveConductorOfTheProposal) {
    TCableString cables;
    for (float s : {120.0f, 150.0f}) {
        CableRecord r;
        r.section = s;
        cables.AddRecord(r);
    }
    Selection chosen;
    chosen.chosenIndex = 1;
    const auto text = [](const CheckTable& t) { return checkTablesText({t}); };

    PeChecks pe = checkProtectiveConductors(cables, "YJV-0.6／1kV 3+1芯铜电缆", {}, kCopperXlpe);
    CheckTable t = protectiveConductorTable(cables, chosen, pe);
    EXPECT_EQ(t.ok, false);
    EXPECT_NE(text(t).find("推荐截面的保护导体：70 mm²（电缆芯线）"), std::string::npos) << text(t);
    EXPECT_NE(text(t).find("表 54.2 最小截面（相导体 150 mm²）：75 mm²"), std::string::npos);
    EXPECT_NE(text(t).find("须作绝热校验"), std::string::npos);

    pe = checkProtectiveConductors(cables, "YJV-0.6／1kV 3+1芯铜电缆", PeFault{10000, 0.2L},
                                   kCopperXlpe);
    t = protectiveConductorTable(cables, chosen, pe);
    EXPECT_EQ(t.ok, true);
    EXPECT_NE(text(t).find("绝热校验 S ≥ √(I²t)/k：31.27 mm²，k = 143"), std::string::npos)
        << text(t);

    pe = checkProtectiveConductors(cables, "KVV", {}, kCopperXlpe);
    EXPECT_EQ(protectiveConductorTable(cables, chosen, pe).ok, std::nullopt);
}

}  // namespace
