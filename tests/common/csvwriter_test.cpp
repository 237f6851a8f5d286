// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/csvwriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CsvWriter, FieldsAreQuotedOnlyWhenNeeded) {
    EXPECT_EQ(common::csvLine({"K1", "a,b", "say \"x\"", "two\nlines", "cr\rhere", ""}),
              "K1,\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\"cr\rhere\",\n");
    EXPECT_EQ(common::csvLine({"a", "b"}, "\r\n"), "a,b\r\n");
    EXPECT_EQ(common::csvLine({}), "\n");
}

// A text that a spreadsheet would run as a formula is written as text; only
// its first character counts.
TEST(CsvWriter, TextFieldsAreNoFormulas) {
    const struct {
        const char* name;
        std::string text;
        std::string field;
    } cases[] = {
        {"plain", "K1", "K1"},
        {"NUL inside",
         std::string("K\0"
                     "1",
                     3),
         "K\\x001"},
        {"NUL first", std::string("\0=", 2), "\\x00="},
        {"NUL after a formula sign", std::string("=\0", 2), "'=\\x00"},
        {"plus of a breaker", "+100", "'+100"},
        {"equals, quoted for its quotes", "=HYPERLINK(\"http://x\")",
         "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"plus", "+1+2", "'+1+2"},
        {"minus", "-5", "'-5"},
        {"at", "@SUM(A1)", "'@SUM(A1)"},
        {"tab", "\tTAB", "'\tTAB"},
        {"carriage return, quoted for it", "\rCR", "\"'\rCR\""},
        {"formula sign inside", "a=b", "a=b"},
        {"apostrophe already", "'=1", "'=1"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::csvTextField(c.text), c.field);
    }
}

// The whole file as spreadsheets read it: mark, CR LF after every row, text
// cells guarded, value cells as they stand.
TEST(CsvWriter, SpreadsheetTable) {
    common::CsvWriter csv;
    EXPECT_EQ(csv.bytes(), "\xEF\xBB\xBF");
    csv.text("名称").text("值").endRow();
    csv.text("-a").value("-3").endRow();
    csv.text("x,y").value("1").endRow();
    csv.endRow();
    EXPECT_EQ(csv.bytes(),
              "\xEF\xBB\xBF"
              "名称,值\r\n"
              "'-a,-3\r\n"
              "\"x,y\",1\r\n"
              "\r\n");
}

}  // namespace
