// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/chart/readout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "chartfixtures.h"

namespace kelvane::chart {

// This PrintTo sits in the fields' own namespace so googletest finds it by argument-dependent
// lookup and prints failing fields readably. An empty titleColor is printed as the face colour.
void PrintTo(const ReadoutField& f, std::ostream* os) {
    *os << '"' << f.text << "\" ";
    if (f.titleColor) {
        *os << "rgb(" << int(f.titleColor->red) << "," << int(f.titleColor->green) << ","
            << int(f.titleColor->blue) << ")";
    } else {
        *os << "face colour";
    }
}

namespace {

using testing::calculatedData;
using testing::FixedMetrics;

ChartLayout layoutFor(const ChartData& data) {
    return ChartLayout(385, 330, resolveScales(data), data, FixedMetrics());
}

// The pixel's value is rounded to three decimals and then truncated toward zero. So 2.7 reads
// section 2, and −0.4 becomes 0 and reads section 0. A value of −1.2 truncates to −1, which is
// below zero.
TEST(SectionIndexAt, TruncatesTheBottomValueRoundedToThreeDecimals) {
    const ChartData data = calculatedData(5);
    const ChartLayout g = layoutFor(data);
    struct Case {
        const char* name;
        double value;
        int index;
    } cases[] = {
        {"just right of section 2's centre", 2.05, 2},
        {"right half of section 2", 2.3, 2},
        {"left half of section 3", 2.7, 2},
        {"just right of section 3's centre", 3.05, 3},
        {"left of section 0's centre", -0.4, 0},
        {"right end of the last section", 4.45, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sectionIndexAt(g, g.bottomAxisPixel(c.value)), c.index) << c.name;
    }
    // A whole section or more left of the range is outside the sections.
    ChartData scrolled = data;
    testing::fixBottomAxis(scrolled, -3, 2);
    const ChartLayout s = layoutFor(scrolled);
    EXPECT_LT(sectionIndexAt(s, s.bottomAxisPixel(-1.2)), 0);

    // The value is rounded to three decimals before it is truncated: with a
    // pixel worth a ten-thousandth, 2.9996 reads section 3, 2.9994 section 2.
    ChartData fine = data;
    const ChartLayout probe = layoutFor(fine);
    const double width = probe.R() - probe.L() - probe.dx();
    // The bottom axis is fixed so that each pixel is worth 0.0001 and the pixel 100 past the plot
    // start reads 2.9996. That rounds to 3.000 and reads section 3. Pixel 98 reads 2.9994, which
    // rounds to 2.999 and reads section 2.
    testing::fixBottomAxis(fine, 2.9996 - 0.0001 * 100, 2.9996 + 0.0001 * (width - 100));
    const ChartLayout zoomed = layoutFor(fine);
    const int start = zoomed.L() + zoomed.dx();
    EXPECT_EQ(sectionIndexAt(zoomed, start + 100), 3);
    EXPECT_EQ(sectionIndexAt(zoomed, start + 98), 2);
}

TEST(ReadoutText, TruncatesGroupsAndAddsTheUnit) {
    struct Case {
        double value;
        const char* unit;
        const char* text;
    } cases[] = {{1234.7, "m", "1,234m"}, {235, "A", "235A"},       {0.9, "m", "0m"},
                 {-235.9, "A", "-235A"},  {1e6, "m", "1,000,000m"}, {999.999, "m", "999m"}};
    for (const Case& c : cases) EXPECT_EQ(readoutText(c.value, c.unit), c.text) << c.value;
}

// Over section 2, the fields show that section's points: ShowM in blue, ShowR in silver and ShowL
// in yellow. Over section 1, ShowM shows its 80 m in red.
TEST(ReadOut, ShowsThePointsOfTheSectionUnderTheMouse) {
    const ChartData data = calculatedData(5);  // drops 40 ... 200, sens 55 ... 275
    const ChartLayout g = layoutFor(data);
    const int overSection2 = g.bottomAxisPixel(2.3);

    const Readouts r = readOut(g, data, overSection2, 5, true);
    EXPECT_EQ(r.ShowM, (ReadoutField{"120m", colors::clBlue}));
    EXPECT_EQ(r.ShowR, (ReadoutField{"165m", colors::clSilver}));
    EXPECT_EQ(r.ShowL, (ReadoutField{"80A", colors::clYellow}));

    const Readouts failing = readOut(g, data, g.bottomAxisPixel(1), 5, true);
    EXPECT_EQ(failing.ShowM, (ReadoutField{"80m", colors::clRed}));
    EXPECT_EQ(failing.ShowR, (ReadoutField{"110m", colors::clSilver}));
}

TEST(ReadOut, IsEmptyWithTheFaceColourWhenThereIsNothingToShow) {
    const ChartData data = calculatedData(5);
    const ChartData none;
    const ChartData two = calculatedData(2);
    struct Case {
        const char* name;
        const ChartData& data;
        double value;
        int sections;
        bool calculated;
    } cases[] = {
        {"before the first calculation", none, 0, 16, false},
        {"not calculated although points exist", data, 2, 5, false},
        {"right of the last section", data, 5.2, 5, true},
        {"beyond the loaded cable table", data, 3.1, 3, true},
        {"beyond the points of the last calculation", two, 2.1, 5, true},
    };
    for (const Case& c : cases) {
        const ChartLayout layout = layoutFor(c.data);
        const Readouts r =
            readOut(layout, c.data, layout.bottomAxisPixel(c.value), c.sections, c.calculated);
        for (const ReadoutField* f : {&r.ShowM, &r.ShowR, &r.ShowL}) {
            EXPECT_EQ(*f, ReadoutField{}) << c.name;
        }
    }
}

// crossX of −1 means no cross is drawn. Erasing is another call of draw at the old position, made
// before the new cross is drawn. The function returns true and stores the new position only while
// the mouse is over the rear wall. Otherwise it erases, sets crossX back to −1 and returns false.
TEST(MoveCrossHair, ErasesTheDrawnOneAndDrawsOnlyOverTheRearWall) {
    const ChartData data = calculatedData(5);
    const ChartLayout g = layoutFor(data);
    std::vector<std::pair<int, int>> drawn;
    auto draw = [&](int x, int y) { drawn.emplace_back(x, y); };
    int crossX = -1;
    int crossY = 0;
    // This places the point 10 pixels inside the rear wall's left edge, on its top line.
    const int x1 = g.L() + g.dx() + 10, y1 = g.T();
    const int x2 = x1 + 5, y2 = y1 + 7;

    EXPECT_TRUE(moveCrossHair(g, x1, y1, crossX, crossY, draw));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{x1, y1}}));
    EXPECT_EQ(std::pair(crossX, crossY), std::pair(x1, y1));

    drawn.clear();
    EXPECT_TRUE(moveCrossHair(g, x2, y2, crossX, crossY, draw));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{x1, y1}, {x2, y2}}));

    // Leaving the wall only erases.
    drawn.clear();
    EXPECT_FALSE(moveCrossHair(g, g.L() - 3, y2, crossX, crossY, draw));
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{x2, y2}}));
    EXPECT_EQ(crossX, -1);

    // After a redraw (crossX back at -1) nothing is erased twice.
    drawn.clear();
    EXPECT_FALSE(moveCrossHair(g, g.L() - 3, y2, crossX, crossY, draw));
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
}  // namespace kelvane::chart
