// SPDX-License-Identifier: GPL-3.0-or-later
// Cells copied to and from spreadsheets.

#include "kelvane/board/core/tabtext.h"

#include <gtest/gtest.h>

namespace kelvaneboard {
namespace {

// Each case pairs clipboard text with the grid it must parse to. A cell that starts with a quote
// and is closed keeps its tabs and line breaks, and a doubled quote inside it becomes one. A quote
// anywhere else, or one never closed, stays a plain character. An empty input gives no rows.
TEST(TabText, ReadsWhatSpreadsheetsCopy) {
    const struct {
        const char* name;
        const char* text;
        TextGrid rows;
    } cases[] = {
        {"one cell", "12", {{"12"}}},
        {"one cell with its line end", "12\r\n", {{"12"}}},
        {"a range, LF", "WL1\t照明\t12\nWL2\t\t30\n", {{"WL1", "照明", "12"}, {"WL2", "", "30"}}},
        {"a range, CR LF, no last end", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"an empty line between", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"a quoted cell over a line break and a tab", "\"x\ny\tz\"\t1\n", {{"x\ny\tz", "1"}}},
        {"quotes written twice", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
        {"a quote inside a cell is a character", "5\"\t6\n", {{"5\"", "6"}}},
        {"an unclosed quote is a character", "\"abc\tdef\n", {{"\"abc", "def"}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        // All cases share one EXPECT, so the trace names the failing case in the output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseTabText(c.text), c.rows);
    }
}

TEST(TabText, WritesWhatSpreadsheetsRead) {
    const TextGrid rows = {{"WL1", "照明", "12"}, {"a\tb", "\"q\"", ""}, {"line\nbreak"}};
    // Cells holding a tab, a line break or a quote are wrapped in quotes, with inner quotes
    // doubled. The rest, including the empty last cell of the second row, are written bare, and
    // every row ends in a newline.
    EXPECT_EQ(tabText(rows), "WL1\t照明\t12\n\"a\tb\"\t\"\"\"q\"\"\"\t\n\"line\nbreak\"\n");
    EXPECT_EQ(parseTabText(tabText(rows)), rows);
}

}  // namespace
}  // namespace kelvaneboard
