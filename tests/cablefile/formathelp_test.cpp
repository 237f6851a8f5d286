// SPDX-License-Identifier: GPL-3.0-or-later
// The format help is one wording in two layouts: Lumoset's narrow lines, put
// back together, say word for word what Kelvane's page says, and no narrow
// line is wider than the window's 24 full-width characters.
#include "cablefile/formathelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cablefile::formatHelpLines;
using cablefile::HelpLayout;

const std::string kFullWidthIndent = "　　";

// Width in full-width characters: a CJK character (three UTF-8 bytes) counts
// one, an ASCII character half.
double width(const std::string& line) {
    double w = 0;
    for (const unsigned char c : line) {
        if (c < 0x80)
            w += 0.5;
        else if (c >= 0xC0)
            w += 1;
    }
    return w;
}

TEST(FormatHelp, NarrowLinesJoinToThePage) {
    const std::vector<std::string> page = formatHelpLines(HelpLayout::Page);
    const std::vector<std::string> narrow = formatHelpLines(HelpLayout::Narrow);
    ASSERT_EQ(page.front(), "电缆数据库格式：");
    ASSERT_TRUE(page.back().starts_with("八、"));

    std::vector<std::string> joined;
    for (const std::string& line : narrow) {
        if (line.starts_with(kFullWidthIndent) && !joined.empty())
            joined.back() += line.substr(kFullWidthIndent.size());
        else if (line.starts_with("    "))  // an item: Kelvane indents it full-width
            joined.push_back(kFullWidthIndent + line.substr(4));
        else
            joined.push_back(line);
    }
    EXPECT_EQ(joined, page);
    for (const std::string& line : narrow) EXPECT_LE(width(line), 24) << line;
}

// The shipped cable data are derived from public standards: point 七 says so
// and does not call them a maker's catalogue.
TEST(FormatHelp, PointSevenNamesWhereTheDataComeFrom) {
    for (const HelpLayout layout : {HelpLayout::Page, HelpLayout::Narrow}) {
        std::string text;
        for (const std::string& line : formatHelpLines(layout)) text += line;
        const auto seven = text.find("七、");
        ASSERT_NE(seven, std::string::npos);
        const std::string point = text.substr(seven, text.find("八、") - seven);
        EXPECT_NE(point.find("公开标准"), std::string::npos) << point;
        EXPECT_NE(point.find("核对"), std::string::npos) << point;
    }
}

}  // namespace
