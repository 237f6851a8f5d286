// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/csvtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using kelvanecalc::CsvRow;
using kelvanecalc::parseCsv;

namespace {

using Cells = std::vector<std::string>;

// Each line read on its own as RFC 4180 reads a one-line record.
TEST(CsvTable, OneLineRecords) {
    const struct {
        const char* name;
        const char* line;
        Cells cells;
        const char* error;
    } cases[] = {
        {"plain fields", "K1,50,0.8", {"K1", "50", "0.8"}, ""},
        {"empty fields and a trailing comma", ",a,,", {"", "a", "", ""}, ""},
        {"a comma inside quotes", "\"K1, main\",50", {"K1, main", "50"}, ""},
        {"a quote written twice", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}, ""},
        {"an empty quoted field", "\"\",x", {"", "x"}, ""},
        {"a quote inside an unquoted field is a character", "ab\"c,d\"", {"ab\"c", "d\""}, ""},
        {"a blank before a quote makes it unquoted", "a, \"b\"", {"a", " \"b\""}, ""},
        {"a carriage return inside quotes", "\"a\rb\",c", {"a\rb", "c"}, ""},
        {"CR LF ends the line", "a,b\r", {"a", "b"}, ""},
        {"an unclosed quote", "K2,\"50", {}, "a quoted field is not closed on its line"},
        {"text after the closing quote",
         "\"K1\"x,50",
         {},
         "a quoted field goes on after its closing quote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = parseCsv(std::string(c.line) + "\n");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells, c.cells);
        EXPECT_EQ(rows[0].error, c.error);
    }
}

// A quoted field does not run on over a line end: an unclosed quote spoils
// its own line, and the next line is a row of its own again (here one whose
// first field holds a quote as a character).
TEST(CsvTable, BadLineSpoilsOnlyItself) {
    const auto rows = parseCsv(
        "id,user\r\n"
        "K1,\"two\r\n"
        "lines\",x\r\n"
        "\r\n"
        ",,\n"
        "K2,ok\n"
        "K3,last");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].cells, (Cells{"id", "user"}));
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[1].error, "a quoted field is not closed on its line");
    EXPECT_EQ(rows[1].cells, Cells{});
    EXPECT_EQ(rows[2].line, 3);
    EXPECT_EQ(rows[2].cells, (Cells{"lines\"", "x"}));
    EXPECT_EQ(rows[3].cells, (Cells{"K2", "ok"}));
    EXPECT_EQ(rows[3].line, 6);
    EXPECT_EQ(rows[4].cells, (Cells{"K3", "last"}));
    EXPECT_EQ(rows[4].line, 7);
}

TEST(CsvTable, ByteOrderMarkAndGbkLineByLine) {
    EXPECT_EQ(parseCsv("\xEF\xBB\xBFphase\nB相\n")[1].cells, (Cells{"B相"}));
    // "B相" as a Chinese spreadsheet saves it: GBK, not UTF-8, beside a line
    // that is UTF-8; each line is read in the code it is written in.
    const auto rows = parseCsv("phase\r\nB\xCF\xE0\r\nC相\r\n");
    EXPECT_EQ(rows[1].cells, (Cells{"B相"}));
    EXPECT_EQ(rows[2].cells, (Cells{"C相"}));
    // A mark is one only at the start of the table.
    EXPECT_EQ(parseCsv("a\n\xEF\xBB\xBF"
                       "b\n")[1]
                  .cells,
              (Cells{"\xEF\xBB\xBF"
                     "b"}));
}

// A line that is not UTF-8 is cut into cells on its bytes before it is read
// as GBK: a stray byte stays in its own cell, shown as \xHH, and takes no
// comma or quote with it.
TEST(CsvTable, StrayBytesStayInTheirCell) {
    const struct {
        const char* name;
        std::string line;
        Cells cells;
    } cases[] = {
        {"Latin-1 letter before a comma", "Caf\xE9,200,300", {"Caf\\xE9", "200", "300"}},
        {"GBK cut before a comma", "B\xCF\xE0\xCF,50,7", {"B相\\xCF", "50", "7"}},
        {"byte FF before a comma", "K\xFF,50,7", {"K\\xFF", "50", "7"}},
        {"stray byte before a quoted field", "K\xE9,\"5,0\",7", {"K\\xE9", "5,0", "7"}},
        {"stray byte before a closing quote", "\"K\xE9\",50", {"K\\xE9", "50"}},
        {"stray byte before a doubled quote", "\"a\xE9\"\"b\",5", {"a\\xE9\"b", "5"}},
        {"stray byte at the end of the line", "K1,50,B\xCF", {"K1", "50", "B\\xCF"}},
        {"stray byte before CR LF", "K1,\xE9\r", {"K1", "\\xE9"}},
        {"whole GBK characters beside a stray byte", "\xCF\xE0\xFF\xCF\xE0,1", {"相\\xFF相", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = parseCsv("id,power,length\n" + c.line + "\nK9,1,2\n");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].cells, c.cells);
        EXPECT_EQ(rows[1].error, "");
        EXPECT_EQ(rows[2].cells, (Cells{"K9", "1", "2"}));
    }
}

// Rows come one at a time from pieces of any size, and a line too long to
// hold is skipped to its end and reported.
TEST(CsvTable, ReadsAsTheBytesCome) {
    const std::string longLine(kelvanecalc::kMaxCsvLineBytes + 1, 'x');
    const std::string text = "id,power\n\"K, 1\",50\n" + longLine + "\nK2,\"6\"\"0\"\r\nK3,70";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16}) {
        SCOPED_TRACE(piece);
        std::string_view rest = text;
        kelvanecalc::CsvReader reader([&](char* buffer, std::size_t size) {
            const std::size_t n = std::min({size, piece, rest.size()});
            std::memcpy(buffer, rest.data(), n);
            rest.remove_prefix(n);
            return n;
        });
        std::vector<std::string> seen;
        while (reader.next()) {
            std::string row = std::to_string(reader.line()) + ":" + reader.error();
            for (const auto cell : reader.cells()) row += "|" + std::string(cell);
            seen.push_back(row);
        }
        EXPECT_EQ(seen, (std::vector<std::string>{
                            "1:|id|power",
                            "2:|K, 1|50",
                            "3:the line is longer than 1048576 bytes",
                            "4:|K2|6\"0",
                            "5:|K3|70",
                        }));
    }
}

}  // namespace
