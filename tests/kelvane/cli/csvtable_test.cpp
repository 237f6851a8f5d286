#include "kelvane/cli/csvtable.h"

#include <gtest/gtest.h>

#include "kelvane/cli/circuitoptions.h"

using kelvanecalc::CsvRow;
using kelvanecalc::parseCsv;

namespace {

using Cells = std::vector<std::string>;

TEST(CsvTable, QuotedFieldsLineEndsAndLineNumbers) {
    const auto rows = parseCsv(
        "id,user\r\n"
        "\"K1, main\",\"said \"\"hi\"\"\"\r\n"
        "\r\n"
        ",,\n"
        "K2,\"two\nlines\"\n"
        "K3,last");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells, (Cells{"id", "user"}));
    EXPECT_EQ(rows[1].cells, (Cells{"K1, main", "said \"hi\""}));
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[2].cells, (Cells{"K2", "two\nlines"}));
    EXPECT_EQ(rows[2].line, 5);
    EXPECT_EQ(rows[3].cells, (Cells{"K3", "last"}));
    EXPECT_EQ(rows[3].line, 7);
}

TEST(CsvTable, ByteOrderMarkAndGbk) {
    EXPECT_EQ(parseCsv("\xEF\xBB\xBFphase\nB相\n")[1].cells, (Cells{"B相"}));
    // "B相" as a Chinese spreadsheet saves it: GBK, not UTF-8.
    EXPECT_EQ(parseCsv("phase\r\nB\xCF\xE0\r\n")[1].cells, (Cells{"B相"}));
}

TEST(CsvTable, UnclosedQuoteNamesItsLine) {
    try {
        parseCsv("id\nK1\n\"K2,50\n");
        ADD_FAILURE() << "no error";
    } catch (const kelvanecalc::UsageError& e) {
        EXPECT_STREQ(e.what(), "line 3: a quoted field is not closed");
    }
}

TEST(CsvTable, FieldsAreQuotedOnlyWhenNeeded) {
    EXPECT_EQ(kelvanecalc::csvLine({"K1", "a,b", "say \"x\"", "two\nlines", ""}),
              "K1,\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\n");
}

}  // namespace
