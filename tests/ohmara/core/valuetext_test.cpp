// SPDX-License-Identifier: GPL-3.0-or-later
// The value line: resistance of a band choice, its scaled text and the rounding
// steps behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ohmara/core/bandstate.h"
#include "ohmara/core/valuetext.h"

namespace ohmara {
namespace {

constexpr int Black = 0, Brown = 1, Red = 2, Orange = 3, Yellow = 4, Green = 5, Blue = 6,
              Purple = 7, White = 9, Gold = 10, Silver = 11;

struct ValueCase {
    const char* name;
    bool fourBand;
    std::vector<int> rows;  // positions 1, 2, 3 (and 4); empty keeps the layout defaults
    double ohms;
    const char* text;
};

TEST(ValueText, TextsOfBandChoices) {
    const ValueCase cases[] = {
        {"five-band defaults", false, {}, 162000, "162K"},
        {"four-band defaults", true, {}, 1000, "1K"},
        {"ten ohms", true, {Brown, Black, Black}, 10, "10"},
        {"hundred ohms", false, {Brown, Black, Black, Black}, 100, "100"},
        {"4.7K", true, {Yellow, Purple, Red}, 4700, "4.7K"},
        {"47.5K", false, {Yellow, Purple, Green, Red}, 47500, "47.5K"},
        {"1.01K", false, {Brown, Black, Brown, Brown}, 1010, "1.01K"},
        {"silver multiplier", true, {Brown, Black, Silver}, 0.1, "0.1"},
        {"below one ohm", true, {White, White, Silver}, 0.99, "0.99"},
        {"one ohm: no point, no zero", false, {Brown, Black, Black, Silver}, 1, "1"},
        {"gold multiplier", true, {Red, Red, Gold}, 2.2, "2.2"},
        {"largest reachable", false, {White, White, White, Blue}, 999e6, "999M"},
        {"gold after four-band defaults", true, {Brown, Black, Gold}, 1, "1"},
        {"three digits times 100", false, {Orange, Orange, Orange, Red}, 33300, "33.3K"},
    };
    for (const auto& c : cases) {
        BandState s = c.fourBand ? fourBandDefaults() : fiveBandDefaults();
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            ASSERT_TRUE(chooseRow(s, static_cast<int>(i) + 1, c.rows[i])) << c.name;
        }
        EXPECT_NEAR(ResistanceOf(s), c.ohms, c.ohms * 1e-15) << c.name;
        EXPECT_EQ(FormatValue(ResistanceOf(s)), c.text) << c.name;
    }
}

TEST(ValueText, ValueLines) {
    EXPECT_EQ(ValueLine(fiveBandDefaults()), "162K Ohm   \u00B1 1%");
    EXPECT_EQ(ValueLine(fourBandDefaults()), "1K Ohm   \u00B1 5%");
    BandState s = fiveBandDefaults();
    ASSERT_TRUE(chooseRow(s, 5, Blue));
    EXPECT_EQ(ValueLine(s), "162K Ohm   \u00B1 0.25%");
}

TEST(ValueText, FormatValueOutsideTheReachableRange) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0, "  N/A"}, {1e9, "1G"},       {999, "999"},    {0.5, "0.5"},
                          {1000, "1K"}, {999999, "1000K"}, {2.5e9, "2.5G"}, {0.00004, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatValue(c.value), c.text) << c.value;
}

TEST(ValueText, TextSteps) {
    EXPECT_EQ(FixedText(0.1, 7, 4), " 0.1000");
    EXPECT_EQ(FixedText(162, 7, 4), "162.0000");
    EXPECT_EQ(StripZeros("   1.0000"), "1");
    EXPECT_EQ(StripZeros(" 10.5000"), "10.5");
    EXPECT_EQ(StripZeros("  100"), "100");  // no point: the zeros are the number's
    EXPECT_EQ(StripLeadingSpaces("  N/A"), "N/A");
}

TEST(ValueText, RoundText) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"123.45", "123.5"},                       // sixth character 5 or more: round up
        {"123.44", "123.4"},                       // below 5: plain cut
        {"129.96", "130.0"},                       // carry across the point
        {"1.2", "1.2"},                            // five characters or fewer stay
        {"12.345", "12.35"}, {"0.9996", "1.000"},  // carry into the leading digit
        {"999.96", "1000"},                        // carry past the first character adds a digit
        {"1234.5", "1234"},                        // the point in fifth place is cut, not rounded
    };
    for (const auto& c : cases) EXPECT_EQ(RoundText(c.in, 4), c.out) << c.in;
}

TEST(ValueText, PowerOfTenIsExactForTheMultipliers) {
    double expected = 1;
    for (int k = 0; k <= 6; ++k, expected *= 10) EXPECT_EQ(PowerOfTen(k), expected) << k;
}

}  // namespace
}  // namespace ohmara
