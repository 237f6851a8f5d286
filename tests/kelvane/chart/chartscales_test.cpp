// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/chartscales.h"

#include <gtest/gtest.h>

#include "chartfixtures.h"

namespace kelvane::chart {
namespace {

// Each case pairs a value with the text expected for it, and the case name goes into any failure
// message. In "rounds up into the next thousand", 999.9996 rounds to three decimals as 1000.000,
// its trailing zeros go, and it is grouped as "1,000". In "tiny negative is zero", -0.0001 rounds
// to zero and keeps no minus sign.
TEST(AxisValueText, GroupsThousandsAndKeepsAtMostThreeDecimals) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    } cases[] = {
        {"zero", 0, "0"},
        {"below a thousand", 929, "929"},
        {"one group", 1234, "1,234"},
        {"two groups", 1234567, "1,234,567"},
        {"half", 0.5, "0.5"},
        {"no trailing zeros", 2.250, "2.25"},
        {"negative grouped", -1234.5, "-1,234.5"},
        {"rounds up into the next thousand", 999.9996, "1,000"},
        {"tiny negative is zero", -0.0001, "0"},
        {"three decimals kept", 0.125, "0.125"},
    };
    for (const Case& c : cases) EXPECT_EQ(axisValueText(c.value), c.text) << c.name;
}

// Each raw step is rounded up to the next 1, 2 or 5 times a power of ten. For example 1.01 becomes
// 2, 42.9 becomes 50 and 0.03 becomes 0.05, while 1 and 5 are already such steps and stay as they
// are.
TEST(NiceIncrement, PicksOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        double raw;
        double step;
    } cases[] = {{0.7, 1}, {1, 1},     {1.01, 2},    {3, 5},    {5, 5},
                 {7, 10},  {42.9, 50}, {0.03, 0.05}, {150, 200}};
    // EXPECT_DOUBLE_EQ allows a few units in the last place, which matters for steps such as 0.05
    // that have no exact binary value.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(niceIncrement(c.raw), c.step) << c.raw;
}

// Every case agrees with a step of niceIncrement(span × 25 / pixels), with ticks placed at the
// step's multiples inside the range. For 0 to 929 on 200 pixels, 929 × 25 / 200 is about 116,
// which rounds up to 200, giving ticks 0 to 800. For -90 to 30 the raw step is 15, which rounds up
// to 20. A zero span keeps its single value, and a range whose minimum exceeds its maximum gives
// no ticks.
TEST(TickValues, AreMultiplesOfOneStepWithinTheRange) {
    struct Case {
        const char* name;
        AxisScale scale;
        double pixels;
        std::vector<double> ticks;
    } cases[] = {
        {"0 to 300 on 200 pixels", {0, 300}, 200, {0, 50, 100, 150, 200, 250, 300}},
        {"0 to 929 on 200 pixels", {0, 929}, 200, {0, 200, 400, 600, 800}},
        {"zoomed into 30 to 270", {30, 270}, 200, {50, 100, 150, 200, 250}},
        {"scrolled below zero", {-90, 30}, 200, {-80, -60, -40, -20, 0, 20}},
        {"zero span gives its one value", {0, 0}, 200, {0}},
        {"reversed range gives none", {5, 1}, 200, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tickValues(c.scale, c.pixels, 25), c.ticks) << c.name;
    }
}

// The value is mapped linearly between the pixel of the minimum (250) and the pixel of the maximum
// (50). On the normal scale, 150 is half of 300, so it lands half-way at 150. The inverted scale
// swaps the two ends, so 0 maps to 50. Going back, pixel 150 is half-way on the inverted 0 to 285
// scale and gives 142.5. On the normal scale, pixel 100 is (250 − 100) / 200 of the way up, which
// gives 225.
TEST(ValueToPixel, MapsBothWaysAndHandlesAZeroSpan) {
    const AxisScale normal{0, 300, false};
    const AxisScale inverted{0, 285, true};
    // A vertical axis from pixel 250 (minimum) to 50 (maximum).
    EXPECT_DOUBLE_EQ(valueToPixel(normal, 0, 250, 50), 250);
    EXPECT_DOUBLE_EQ(valueToPixel(normal, 300, 250, 50), 50);
    EXPECT_DOUBLE_EQ(valueToPixel(normal, 150, 250, 50), 150);
    EXPECT_DOUBLE_EQ(valueToPixel(inverted, 0, 250, 50), 50);
    EXPECT_DOUBLE_EQ(valueToPixel(inverted, 285, 250, 50), 250);
    EXPECT_DOUBLE_EQ(pixelToValue(inverted, 150, 250, 50), 142.5);
    EXPECT_DOUBLE_EQ(pixelToValue(normal, 100, 250, 50), 225);

    // On a zero span the value itself sits at the minimum's pixel, and any larger value goes to
    // the maximum's pixel. pixelToValue then gives back the single value, so no division by the
    // zero span occurs.
    const AxisScale flat{0, 0, false};  // a 0 m line gives the left axis 0 ... 0
    EXPECT_DOUBLE_EQ(valueToPixel(flat, 0, 250, 50), 250);
    EXPECT_DOUBLE_EQ(valueToPixel(flat, 12, 250, 50), 50);
    EXPECT_DOUBLE_EQ(pixelToValue(flat, 100, 250, 50), 0);
    // Far off the scale still gives a coordinate a painter can take.
    EXPECT_LT(std::abs(valueToPixel(normal, 1e300, 250, 50)), 1e7);
}

// The fixture's five-section data keeps its fixed vertical limits, and the right axis stays
// inverted. The bottom axis reaches half a section beyond the first and last index, so it runs
// from -0.5 to 4.5. Data with no points still gets a bottom axis of one section's width, -0.5 to
// 0.5.
TEST(ResolveScales, FixedAxesKeepTheirLimitsAndTheBottomSpansTheSections) {
    using testing::calculatedData;
    const Scales five = resolveScales(calculatedData(5));
    EXPECT_EQ(five.left, (AxisScale{0, 300, false}));
    EXPECT_EQ(five.right, (AxisScale{0, 285, true}));
    EXPECT_EQ(five.bottom, (AxisScale{-0.5, 4.5, false}));

    const Scales empty = resolveScales(ChartData{});
    EXPECT_EQ(empty.left, (AxisScale{0, 929, false}));
    EXPECT_EQ(empty.bottom, (AxisScale{-0.5, 0.5, false}));

    // An automatic vertical axis spans its series, from zero for bars.
    ChartData automatic = calculatedData(3);
    // The left axis is fully automatic and starts at zero for its bars. On the right axis only the
    // maximum is automatic, so its minimum stays at the fixed 0.
    automatic.leftAxis.automatic = true;
    automatic.rightAxis.automaticMaximum = true;
    const Scales s = resolveScales(automatic);
    EXPECT_EQ(s.left, (AxisScale{0, 165, false}));
    EXPECT_EQ(s.right, (AxisScale{0, 80, true}));
}

// Step 2 of 5 moves each limit two fifths of the way to its target. The left minimum goes 0 + 30 ×
// 0.4 = 12, the left maximum goes 300 − 30 × 0.4 = 288, and the bottom minimum goes −0.5 + 0.5 ×
// 0.4 = −0.3. The last step must give the target exactly, compared with no tolerance.
TEST(InterpolateScales, StepsEvenlyAndEndsOnTheTarget) {
    const Scales from{{0, 300}, {0, 285, true}, {-0.5, 4.5}};
    const Scales to{{30, 270}, {28.5, 256.5, true}, {0, 4}};
    const Scales second = interpolateScales(from, to, 2, 5);
    EXPECT_DOUBLE_EQ(second.left.minimum, 12);
    EXPECT_DOUBLE_EQ(second.left.maximum, 288);
    EXPECT_DOUBLE_EQ(second.bottom.minimum, -0.3);
    EXPECT_EQ(interpolateScales(from, to, 5, 5), to);
}

}  // namespace
}  // namespace kelvane::chart
