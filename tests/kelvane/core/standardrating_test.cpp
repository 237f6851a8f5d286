// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/standardrating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kelvane/core/startinputs.h"

using namespace kelvane;

namespace {

// GB 50217-2018, Appendix D: K = √((θm − θa) / (θm − θs)).
TEST(StandardRating, TheTemperatureFactor) {
    // Each case gives the maximum conductor temperature, the sample temperature and the ambient,
    // with the expected K; in the first, (90 − 10) / (90 − 30) = 80 / 60, whose root is 1.1547005.
    const struct {
        const char* name;
        long double maxTemp, sample, ambient;
        double k;
    } cases[] = {
        {"XLPE sampled at 30 °C, at 10 °C: √(80/60)", 90, 30, 10, 1.1547005383792515},
        {"at the sample temperature", 90, 30, 30, 1},
        {"XLPE at 40 °C: √(50/60)", 90, 30, 40, 0.9128709291752769},
        {"PVC in soil sampled at 25 °C, at 15 °C: √(55/45)", 70, 25, 15, 1.1055415967851332},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto k = standardTemperatureFactor(c.maxTemp, c.sample, c.ambient);
        ASSERT_TRUE(k);
        // The 1e-15 tolerance asks for the factor to agree to nearly the last digit a double
        // holds.
        EXPECT_NEAR(static_cast<double>(*k), c.k, 1e-15);
    }
    // An ambient equal to the maximum temperature gives no factor at all, rather than K = 0.
    EXPECT_FALSE(standardTemperatureFactor(90, 30, 90));  // θa ≥ θm
    EXPECT_FALSE(standardTemperatureFactor(90, 30, 95));
    EXPECT_FALSE(standardTemperatureFactor(0, 30, 25));  // no maxTemp in the file
}

// Four sections in air, XLPE (θm 90 °C) sampled at 30 °C, at 10 °C, coefficient
// 0.7, breaker 125 A. Worked by hand with K = 1.1547005:
//   126 A: 101.84 A, / 1.1 = 92.59    157 A: 126.90 A, / 1.1 = 115.37
//   191 A: 154.38 A, / 1.1 = 140.35   245 A: 198.03 A, / 1.1 = 180.03
// The standard's rating passes from 191 A (the third section); the documented
// criterion, 126 A x 0.7 x 30 / 10 = 264.6 A, passes the first already.
class StandardRatingTable : public ::testing::Test {
  protected:
    // Four records with sections 25, 50, 100 and 200 (each double the last), the same rating in
    // air and soil, but different sample temperatures; the expected values fit the 30 °C air
    // sample, so mediumIndex 1 selects it.
    void SetUp() override {
        float section = 25;
        for (float rating : {126.0f, 157.0f, 191.0f, 245.0f}) {
            CableRecord r;
            r.section = section;
            r.ratingAir = rating;
            r.ratingSoil = rating;
            r.sampleAirTemp = 30;
            r.sampleSoilTemp = 25;
            r.maxTemp = 90;
            cables.AddRecord(r);
            section *= 2;
        }
        in = startInputs();
        in.mediumIndex = 1;
        in.ambientTemperature = 10;
        in.JZ = 0.7L;
        in.Idz = 125;
        // The texts match JZ and Idz because the warning lines print them as typed ("0.70",
        // "125").
        in.editCoefficientText = "0.70";
        in.cmbSwitchCurrentText = "125";
    }
    TCableString cables;
    CalculationInputs in;
};

TEST_F(StandardRatingTable, TheTenDegreeCase) {
    const StandardRating s = standardRatings(cables, in);
    ASSERT_EQ(s.ratings.size(), 4u);
    // Each value is table rating × 0.7 × K, e.g. 191 × 0.7 × 1.1547005 = 154.38 A.
    const double expected[] = {101.84458748504998, 126.90158916787972, 154.3834619813059,
                               198.0311423320416};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(s.ratings[i]);
        EXPECT_NEAR(static_cast<double>(*s.ratings[i]), expected[i], 1e-9);
    }
    // Index 2 is the first section whose rating / 1.1 exceeds the 125 A breaker: 140.35 > 125,
    // while 115.37 is not.
    EXPECT_EQ(s.index, 2);
    EXPECT_TRUE(s.ok);

    // A documented choice of the first section stands for the criterion that passes it.
    Selection documented;
    documented.chosenIndex = 0;
    EXPECT_TRUE(standardRatingWarns(s, documented));
    const auto lines = standardRatingWarningLines(s, documented, cables, in);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("截面 S = 25 平方 偏小，应不小于 100 平方"), std::string::npos)
        << lines[0];
    // The working line of the passing section: rating = table × coefficient × K to three decimals,
    // then rating / 1.1 compared with the breaker.
    EXPECT_EQ(lines[1], "     154.38 A=191.00Ax0.70x1.155，154.38A/1.1=140.35A>125A");

    // When the documented choice is the standard's own section there is nothing to warn about.
    documented.chosenIndex = 2;
    EXPECT_FALSE(standardRatingWarns(s, documented));
    EXPECT_TRUE(standardRatingWarningLines(s, documented, cables, in).empty());
}

TEST_F(StandardRatingTable, NoSectionPassesOrNoRatingAtAll) {
    // No section reaches 200 A, so ok is false and index falls back to the last section.
    in.Idz = 200;  // 180.03 A is the most
    StandardRating s = standardRatings(cables, in);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.index, 3);
    Selection documented;
    documented.chosenIndex = 3;
    // It warns although the documented choice equals index, because no section passes.
    EXPECT_TRUE(standardRatingWarns(s, documented));
    auto lines = standardRatingWarningLines(s, documented, cables, in);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("没有截面满足"), std::string::npos) << lines[0];

    // With the ambient at θm no record gets a factor, so the single line says no rating can be
    // made.
    in.ambientTemperature = 90;  // not below θm
    s = standardRatings(cables, in);
    EXPECT_FALSE(s.anyRating());
    lines = standardRatingWarningLines(s, documented, cables, in);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("无法按标准"), std::string::npos) << lines[0];
}

}  // namespace
