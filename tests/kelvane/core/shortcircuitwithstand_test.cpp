// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/shortcircuitwithstand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kelvane;

namespace {

constexpr ConductorInsulation kCuPvc{ConductorMaterial::Copper, InsulationMaterial::Pvc};
constexpr ConductorInsulation kAlPvc{ConductorMaterial::Aluminium, InsulationMaterial::Pvc};
constexpr ConductorInsulation kCuXlpe{ConductorMaterial::Copper, InsulationMaterial::Xlpe};
constexpr ConductorInsulation kAlXlpe{ConductorMaterial::Aluminium, InsulationMaterial::Xlpe};

TEST(ShortCircuitWithstand, ConductorAndInsulationFromTheTypeName) {
    const struct {
        const char* name;
        std::optional<ConductorInsulation> kind;
    } cases[] = {
        {"VV-0.6／1kV 4芯铜电缆", kCuPvc},
        {"VLV-0.6／1kV 5芯铝电缆", kAlPvc},
        {"VV22-0.6／1kV 3+1芯铜电缆", kCuPvc},
        {"YJV-0.6／1kV 单芯铜电缆", kCuXlpe},
        {"YJLV22-0.6／1kV 4芯铝电缆", kAlXlpe},
        {"YJY 交联聚乙烯绝缘聚烯烃护套", kCuXlpe},
        {"YJLY23", kAlXlpe},
        {"ZR-YJV22-0.6／1kV", kCuXlpe},
        {"ZRYJV", kCuXlpe},
        {"NH-VV", kCuPvc},
        {"ZC-YJLV", kAlXlpe},
        {"WDZ-YJY", kCuXlpe},
        {"WDZN-YJLY", kAlXlpe},
        {"ZR-NH-VLV22", kAlPvc},
        {"yjv22 lower case", kCuXlpe},
        // The name does not tell: the user has to say.
        {"KVV 控制电缆", std::nullopt},
        {"BV", std::nullopt},
        {"YJLHV 铝合金", std::nullopt},
        {"VVR 软电缆", std::nullopt},
        {"YJ", std::nullopt},
        {"ZR-", std::nullopt},
        {"铜芯电缆", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(conductorInsulationFromTypeName(c.name), c.kind);
    }
}

TEST(ShortCircuitWithstand, KByConductorInsulationAndSection) {
    const struct {
        ConductorInsulation kind;
        long double section;
        long double k;
    } cases[] = {
        {kCuPvc, 300, 115}, {kCuPvc, 400, 103},  {kAlPvc, 300, 76}, {kAlPvc, 400, 68},
        {kCuXlpe, 16, 143}, {kCuXlpe, 630, 143}, {kAlXlpe, 16, 94}, {kAlXlpe, 630, 94},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithstandK::forKind(c.kind).at(c.section), c.k)
            << conductorInsulationCaption(c.kind) << " " << static_cast<double>(c.section);
    }
    // A k the user gives holds for every section.
    EXPECT_EQ(WithstandK::given(100).at(16), 100);
    EXPECT_EQ(WithstandK::given(100).at(500), 100);
}

// Worked by hand:
//  - YJV (copper XLPE, k 143), 10 kA cleared in 0.4 s: I·√t = 10000 × 0.63246
//    = 6324.6 A·√s, S ≥ 6324.6 / 143 = 44.23 mm²: 35 mm² gives 143 × 35 = 5005,
//    too little; 50 mm² gives 7150: 50 is the first.
//  - VV (copper PVC), 25 kA for 2 s: I·√t = 35355.3; / 115 = 307.4 mm², past
//    300 where k is 103: S ≥ 35355.3 / 103 = 343.3 mm². 300 mm² gives
//    115 × 300 = 34500, too little; 400 mm² gives 103 × 400 = 41200.
//  - k 100 given, 5 kA for 1 s: I·√t = 5000 = 100 × 50 exactly: 50 mm² passes.
TEST(ShortCircuitWithstand, SmallestSectionFromWorkedExamples) {
    const std::vector<float> sizes{16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400, 500};
    const struct {
        const char* name;
        WithstandInputs in;
        double letThrough;
        double minSection;
        long double k;
        float first;
    } cases[] = {
        {"copper XLPE", {10, 0.4L, WithstandK::forKind(kCuXlpe)}, 6324.555, 44.2277, 143, 50},
        {"copper PVC past 300 mm²",
         {25, 2, WithstandK::forKind(kCuPvc)},
         35355.34,
         343.256,
         103,
         400},
        {"k given, exactly enough", {5, 1, WithstandK::given(100)}, 5000, 50, 100, 50},
        {"aluminium PVC below 300 mm²", {4, 1, WithstandK::forKind(kAlPvc)}, 4000, 52.6316, 76, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(withstandInputProblem(c.in), "");
        const WithstandResult r = checkWithstand(sizes, c.in);
        EXPECT_NEAR(static_cast<double>(r.letThrough), c.letThrough, 0.01);
        EXPECT_NEAR(static_cast<double>(r.minSection), c.minSection, 0.001);
        EXPECT_EQ(r.k, c.k);
        ASSERT_GE(r.firstIndex, 0);
        EXPECT_EQ(sizes[static_cast<std::size_t>(r.firstIndex)], c.first);
        EXPECT_FALSE(withstands(sizes[static_cast<std::size_t>(r.firstIndex) - 1], c.in));
    }
    // More than the largest section can carry.
    const WithstandResult none = checkWithstand(sizes, {100, 5, WithstandK::forKind(kAlPvc)});
    EXPECT_EQ(none.firstIndex, -1);
}

TEST(ShortCircuitWithstand, InputsOutsideTheAdiabaticRangeAreRefused) {
    const WithstandK k = WithstandK::forKind(kCuXlpe);
    EXPECT_EQ(withstandInputProblem({10, 0.1L, k}), "");
    EXPECT_EQ(withstandInputProblem({10, 5, k}), "");
    EXPECT_NE(withstandInputProblem({0, 1, k}).find("短路电流"), std::string::npos);
    EXPECT_NE(withstandInputProblem({-3, 1, k}).find("短路电流"), std::string::npos);
    EXPECT_NE(withstandInputProblem({10, 0.09L, k}).find("0.1 s"), std::string::npos);
    EXPECT_NE(withstandInputProblem({10, 5.01L, k}).find("5 s"), std::string::npos);
    EXPECT_NE(withstandInputProblem({10, 1, WithstandK::given(0)}).find("k"), std::string::npos);
}

TEST(ShortCircuitWithstand, AllFourIsTheLargestOfTheFirstPassingSections) {
    CalculationResult calc;
    calc.status = CalculationStatus::Completed;
    calc.dropOk = calc.sensOk = calc.ratingOk = true;
    calc.chosenIndex = 4;
    WithstandResult w;
    w.firstIndex = 6;
    EXPECT_EQ(indexMeetingAllFour(calc, w), 6);
    w.firstIndex = 2;
    EXPECT_EQ(indexMeetingAllFour(calc, w), 4);
    w.firstIndex = -1;
    EXPECT_EQ(indexMeetingAllFour(calc, w), -1);
    w.firstIndex = 2;
    calc.sensOk = false;
    EXPECT_EQ(indexMeetingAllFour(calc, w), -1);
}

}  // namespace
