// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/sourceimpedance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/numberformat.h"
#include "enginefixture.h"
#include "kelvane/core/sourcesensitivity.h"

using namespace kelvane;

namespace {

// Rows of the library's "YJV-0.6／1kV 4芯铜电缆" (LIB/), as published there:
// section, ..., R1, X1, Rphp, Xphp, ..., highest operating temperature.
constexpr std::array<std::array<float, 14>, 4> kYjv4Rows{{
    {70, 33.5f, 3085, 245, 229, 0.3427f, 0.077f, 0.6854f, 0.154f, 30, 25, 0.7f, 1.2f, 90},
    {95, 37.3f, 4085, 297, 274, 0.2475f, 0.077f, 0.495f, 0.154f, 30, 25, 0.7f, 1.2f, 90},
    {120, 41.2f, 5116, 345, 314, 0.1969f, 0.075f, 0.3937f, 0.15f, 30, 25, 0.7f, 1.2f, 90},
    {150, 45.9f, 6381, 398, 359, 0.1603f, 0.075f, 0.3206f, 0.15f, 30, 25, 0.7f, 1.2f, 90},
}};
constexpr const char* kYjv4 = "YJV-0.6／1kV 4芯铜电缆";
constexpr int k95 = 1;  // index of 95 mm² in kYjv4Rows

void fillYjv4(TCableString& t) {
    for (const auto& row : kYjv4Rows) t.AddRecord(CableRecord::fromFields(row));
}

CableRecord yjv4(int index) {
    return CableRecord::fromFields(kYjv4Rows[static_cast<std::size_t>(index)]);
}

Impedance phpOf(const CableRecord& r) {
    return {r.Rphp, r.Xphp};
}

// 1000 kVA, uk 6 %, ΔPk 10.3 kW, U = 400 V:
//   Z_T = 0.06 × 400² / 1000 kVA = 9.6 mΩ
//   R_T = 10.3 × 400² / 1000² = 1.648 mΩ
//   X_T = √(9.6² − 1.648²) = √(92.16 − 2.715904) = √89.444096 = 9.457489 mΩ
// S″kQ = 300 MVA: Z_Q = 1.1 × 400² / 300 MVA = 0.586667 mΩ,
//   X_Q = 0.995 × Z_Q = 0.583733, R_Q = 0.1 × X_Q = 0.0583733 mΩ.
Transformer transformer1000(std::optional<long double> networkMVA = std::nullopt) {
    return {.ratedKVA = 1000, .ukPercent = 6, .lossesKW = 10.3L, .networkMVA = networkMVA};
}

// Breaker 150 A × 10: the trip needs 1.3 × 10 × 150 = 1950 A, so the loop may
// be at most 220 V / 1950 A = 112.8205 mΩ.
enginetest::TypedCircuit circuit150(const char* length) {
    enginetest::TypedCircuit c;
    c.power = "60";
    c.breaker = "150";
    c.Ki = 10;
    c.length = length;
    return c;
}

std::string oneDecimal(long double x) {
    return common::formatFixed(x, 1);
}

TEST(SourceImpedance, TransformerAndNetworkFromTheirRatings) {
    const Impedance t = transformerImpedance(transformer1000());
    EXPECT_NEAR(static_cast<double>(t.R), 1.648, 1e-12);
    EXPECT_NEAR(static_cast<double>(t.X), 9.457489, 1e-6);
    EXPECT_NEAR(static_cast<double>(t.magnitude()), 9.6, 1e-12);

    const Impedance q = networkImpedance(300);
    EXPECT_NEAR(static_cast<double>(q.X), 0.5837333, 1e-7);
    EXPECT_NEAR(static_cast<double>(q.R), 0.05837333, 1e-8);

    // The loop adds 2/3 of the network: Rs = 1.648 + 0.038916 = 1.686916,
    // Xs = 9.457489 + 0.389156 = 9.846645 mΩ.
    const Impedance loop = loopImpedance({.origin = transformer1000(300)});
    EXPECT_NEAR(static_cast<double>(loop.R), 1.686916, 1e-6);
    EXPECT_NEAR(static_cast<double>(loop.X), 9.846645, 1e-6);
    // Without a network the loop is the transformer's own.
    EXPECT_EQ(loopImpedance({.origin = transformer1000()}), t);
}

// Permitted length of 95 mm² (Rphp 0.495, Xphp 0.154 mΩ/m) on 150 A × 10:
//  - no source: |zphp| = √(0.245025 + 0.023716) = 0.518402 mΩ/m,
//    L = 220000 / (0.518402 × 1950) = 217.63 m.
//  - 1000 kVA, infinite network: a = 0.268741, b = 2(1.648 × 0.495 +
//    9.457489 × 0.154) = 4.544426, c = 92.16 − 112.8205² = −12636.31;
//    L = (−b + √(b² − 4ac)) / 2a = (−4.544426 + √13604.16) / 0.537482
//    = (−4.544426 + 116.6369) / 0.537482 = 208.55 m.
//  - 300 MVA: Rs 1.686916, Xs 9.846645: b = 4.702813, c = 99.80 − 12728.47
//    = −12628.67; L = (−4.702813 + √(22.1165 + 13574.91)) / 0.537482 = 208.20 m.
//  - 50 m of the same 95 mm² upstream adds 50 × (0.495 + j0.154) to the loop:
//    the line is the same loop 50 m longer, so 208.55 − 50 = 158.55 m.
TEST(SourceSensitivity, PermittedLengthOfNinetyFiveWithTheSource) {
    const Impedance php = phpOf(yjv4(k95));
    const UpstreamLine upstream95{kYjv4, yjv4(k95), 50};
    const struct {
        const char* name;
        Impedance source;
        const char* length;
    } cases[] = {
        {"no source impedance", {}, "217.6"},
        {"1000 kVA, infinite network", loopImpedance({.origin = transformer1000()}), "208.6"},
        {"1000 kVA, 300 MVA network", loopImpedance({.origin = transformer1000(300)}), "208.2"},
        {"50 m of 95 mm² upstream",
         loopImpedance({.origin = transformer1000(), .upstream = {upstream95}}), "158.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(oneDecimal(permittedLengthWithSource(c.source, php, 1950)), c.length);
    }
    const long double withSource =
        permittedLengthWithSource(loopImpedance({.origin = transformer1000()}), php, 1950);
    const long double withLine = permittedLengthWithSource(
        loopImpedance({.origin = transformer1000(), .upstream = {upstream95}}), php, 1950);
    EXPECT_NEAR(static_cast<double>(withSource - withLine), 50.0, 1e-9);
}

// Without source impedance the permitted length is the engine's sensLength to
// the last digit, for every section of the type.
TEST(SourceSensitivity, WithoutSourceImpedanceEqualsTheEngine) {
    TCableString cables;
    fillYjv4(cables);
    const CalculationInputs in = enginetest::windowInputs(circuit150("180"));
    ChartData chart;
    const CalculationResult engine = calculate(cables, in, chart);
    const SourceSensitivity s = checkSensitivityWithSource(cables, in, {});
    ASSERT_EQ(s.sections.size(), engine.sections.size());
    for (std::size_t i = 0; i < s.sections.size(); ++i) {
        EXPECT_EQ(s.sections[i].sensLength, engine.sections[i].sensLength) << i;
    }
    EXPECT_EQ(s.index, engine.sensIndex);
    EXPECT_EQ(s.ok, engine.sensOk);
}

// Id at 180 m of 95 mm² behind the 1000 kVA transformer:
//   R = 1.648 + 0.495 × 180 = 90.748, X = 9.457489 + 0.154 × 180 = 37.177489,
//   |Z| = √(8235.20 + 1382.17) = 98.0683 mΩ, Id = 220 V / 98.0683 mΩ = 2243.3 A,
//   at least the 1950 A the trip needs.
// At 210 m 95 mm² (208.6 m) no longer passes with the source although it
// passes without (217.6 m); 120 mm² (Rphp 0.3937, Xphp 0.15) then does:
//   a = 0.177500, b = 2(1.648 × 0.3937 + 9.457489 × 0.15) = 4.134194,
//   L = (−4.134194 + √(17.0916 + 4 × 0.1775 × 12636.31)) / 0.355 = 255.42 m.
TEST(SourceSensitivity, LineEndCurrentAndTheSmallestPassingSection) {
    TCableString cables;
    fillYjv4(cables);
    const Impedance source = loopImpedance({.origin = transformer1000()});

    const SourceSensitivity at180 =
        checkSensitivityWithSource(cables, enginetest::windowInputs(circuit150("180")), source);
    EXPECT_EQ(common::formatFixed(at180.tripCurrent, 0), "1950");
    EXPECT_EQ(common::formatFixed(at180.sections[k95].faultCurrent, 0), "2243");
    EXPECT_GE(at180.sections[k95].faultCurrent, at180.tripCurrent);
    EXPECT_EQ(at180.index, k95);
    EXPECT_TRUE(at180.ok);
    EXPECT_FALSE(at180.sourceTooLarge);

    const CalculationInputs in210 = enginetest::windowInputs(circuit150("210"));
    ChartData chart;
    EXPECT_EQ(calculate(cables, in210, chart).sensIndex, k95);
    const SourceSensitivity at210 = checkSensitivityWithSource(cables, in210, source);
    EXPECT_EQ(at210.index, k95 + 1);
    EXPECT_TRUE(at210.ok);
    EXPECT_EQ(oneDecimal(at210.sections[k95 + 1].sensLength), "255.4");
    // Below the trip current exactly where the length falls short.
    EXPECT_LT(at210.sections[k95].faultCurrent, at210.tripCurrent);
    EXPECT_GE(at210.sections[k95 + 1].faultCurrent, at210.tripCurrent);
}

// A loop of 120 mΩ typed for the board is more than the 112.82 mΩ the trip
// allows: no section, however large or short, passes.
TEST(SourceSensitivity, SourceAloneTooLargeForTheSetting) {
    TCableString cables;
    fillYjv4(cables);
    const SourceSensitivity s = checkSensitivityWithSource(
        cables, enginetest::windowInputs(circuit150("1")), Impedance{100, 65});
    EXPECT_TRUE(s.sourceTooLarge);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.index, static_cast<int>(kYjv4Rows.size()) - 1);
    for (const SourceSectionValues& v : s.sections) {
        EXPECT_EQ(v.sensLength, 0);
        EXPECT_LT(v.faultCurrent, 1950);
    }
    // Even a line of no length: 220 V / 119.27 mΩ = 1844.6 A < 1950 A.
    const SourceSensitivity none = checkSensitivityWithSource(
        cables, enginetest::windowInputs(circuit150("0")), Impedance{100, 65});
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(common::formatFixed(none.sections[0].faultCurrent, 1), "1844.6");
}

// Ik3 = 1.05 × 380 V / (√3 × |K_T·Z_T + Z_Q|):
//   x_T = 9.457489 / (400² / 1000 kVA = 160 mΩ) = 0.0591093,
//   K_T = 0.95 × 1.05 / (1 + 0.6 × 0.0591093) = 0.9975 / 1.0354656 = 0.963335.
//  - infinite network: |K_T·Z_T| = 0.963335 × 9.6 = 9.248014 mΩ,
//    Ik3 = 399 V / (1.7320508 × 9.248014 mΩ) = 24.909 kA.
//  - 300 MVA: K_T·Z_T = 1.587576 + j9.110718, + Z_Q = 1.645949 + j9.694451,
//    |Z| = 9.833185 mΩ, Ik3 = 399 / 17.031578 = 23.427 kA.
//  - with 50 m of 95 mm² upstream (infinite network): R1 at 20 °C =
//    0.2475 / (1 + 0.00393 × (90 − 20)) = 0.2475 / 1.2751 = 0.194102 mΩ/m,
//    Z = (1.587576 + 9.705121) + j(9.110718 + 50 × 0.077) = 11.292697 + j12.960718,
//    |Z| = 17.190267 mΩ, Ik3 = 399 / 29.774528 = 13.401 kA.
TEST(SourceImpedance, ThreePhaseShortCircuitCurrentAtTheBoard) {
    const Transformer t = transformer1000();
    EXPECT_NEAR(static_cast<double>(transformerCorrection(t)), 0.963335, 1e-6);
    const UpstreamLine upstream95{kYjv4, yjv4(k95), 50};
    EXPECT_NEAR(static_cast<double>(r1At20(upstream95)), 0.194102, 1e-6);
    const struct {
        const char* name;
        Source source;
        const char* kA;
    } cases[] = {
        {"infinite network", {.origin = t}, "24.91"},
        {"300 MVA network", {.origin = transformer1000(300)}, "23.43"},
        {"50 m of 95 mm² upstream", {.origin = t, .upstream = {upstream95}}, "13.40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ik3 = threePhaseFaultCurrent(c.source);
        ASSERT_TRUE(ik3.has_value());
        EXPECT_EQ(common::formatFixed(*ik3 / 1000, 2), c.kA);
    }
    // A typed loop impedance has no positive-sequence impedance to give Ik3.
    EXPECT_FALSE(threePhaseFaultCurrent({.origin = Impedance{20, 10}}).has_value());
    EXPECT_FALSE(threePhaseFaultCurrent({.origin = Impedance{20, 10}, .upstream = {upstream95}}));
}

// Aluminium's larger coefficient, also taken when the name does not tell: the
// smaller resistance at 20 °C gives the larger current.
//   0.2475 / (1 + 0.00403 × 70) = 0.2475 / 1.2821 = 0.193043
TEST(SourceImpedance, UpstreamResistanceBackTo20DegreesByConductor) {
    const struct {
        const char* type;
        const char* r20;
    } cases[] = {
        {kYjv4, "0.194102"},
        {"YJLV-0.6／1kV 4芯铝电缆", "0.193043"},
        {"某厂电缆", "0.193043"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(common::formatFixed(r1At20({c.type, yjv4(k95), 1}), 6), c.r20);
    }
    CableRecord noTemperature = yjv4(k95);
    noTemperature.maxTemp = 0;
    EXPECT_EQ(r1At20({kYjv4, noTemperature, 1}), noTemperature.R1);
}

TEST(SourceImpedance, InputsThatDescribeNoSource) {
    const struct {
        const char* name;
        Source source;
        bool ok;
    } cases[] = {
        {"the example transformer", {.origin = transformer1000(300)}, true},
        {"no losses", {.origin = Transformer{1000, 6, 0, {}}}, true},
        {"losses of uk·S exactly", {.origin = Transformer{1000, 6, 60, {}}}, true},
        {"losses above uk·S", {.origin = Transformer{1000, 6, 60.1L, {}}}, false},
        {"no power", {.origin = Transformer{0, 6, 10, {}}}, false},
        {"no uk", {.origin = Transformer{1000, 0, 10, {}}}, false},
        {"negative losses", {.origin = Transformer{1000, 6, -1, {}}}, false},
        {"network of 0 MVA", {.origin = Transformer{1000, 6, 10, 0}}, false},
        {"typed loop", {.origin = Impedance{20, 10}}, true},
        {"typed loop of 0", {.origin = Impedance{0, 0}}, true},
        {"negative typed R", {.origin = Impedance{-1, 10}}, false},
        {"negative upstream length",
         {.origin = Impedance{20, 10}, .upstream = {{kYjv4, yjv4(k95), -5}}},
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sourceProblem(c.source).empty(), c.ok) << c.name;
    }
}

TEST(SourceImpedance, WithstandTakesTheTypedCurrentBeforeIk3) {
    const auto typed = withstandCurrent(10, 24909);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->kA, 10);
    EXPECT_EQ(typed->from, WithstandCurrentFrom::Typed);
    const auto fromSource = withstandCurrent(std::nullopt, 24909);
    ASSERT_TRUE(fromSource);
    EXPECT_NEAR(static_cast<double>(fromSource->kA), 24.909, 1e-12);
    EXPECT_EQ(fromSource->from, WithstandCurrentFrom::Source);
    EXPECT_FALSE(withstandCurrent(std::nullopt, std::nullopt));
}

}  // namespace
