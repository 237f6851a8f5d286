// SPDX-License-Identifier: GPL-3.0-or-later
// Board files as people, spreadsheets and the schedule write them.

#include "kelvane/board/core/boardfile.h"

#include <gtest/gtest.h>

namespace kelvaneboard {
namespace {

// Tests board file reading and writing: readBoard turns bytes into a BoardFile of notes, header
// and rows, and writeBoard turns one back into bytes. kTwoRows is what every read case must
// produce, and the base that the write and round-trip tests change. Unreadable input throws
// BoardFileError, which carries the failing line number and a message starting with it.
const BoardFile kTwoRows{
    {"# name=AP1"},
    {"id", "_用途", "power", "type"},
    {{"WL1", "照明", "12", "T"}, {"WL2", "空调, 二楼", "30", "T"}},
};

struct ReadCase {
    const char* name;
    std::string bytes;
};

TEST(BoardFile, ReadsWhatPeopleAndSpreadsheetsWrite) {
    // "照明" and "空调, 二楼" in GBK, as Chinese Excel saves a CSV.
    const std::string gbkRow2 = "WL2,\"\xBF\xD5\xB5\xF7, \xB6\xFE\xC2\xA5\",30,T";
    // The inputs differ in byte-order mark, line ends, blank and all-empty lines, a missing final
    // line end and encoding, yet each must read to kTwoRows, so those lines are dropped.
    const ReadCase cases[] = {
        {"as the schedule writes it",
         "\xEF\xBB\xBF# name=AP1\r\nid,_用途,power,type\r\nWL1,照明,12,T\r\n"
         "WL2,\"空调, 二楼\",30,T\r\n"},
        {"LF without the mark",
         "# name=AP1\nid,_用途,power,type\nWL1,照明,12,T\nWL2,\"空调, 二楼\",30,T\n"},
        {"no line end at the end, blank lines between",
         "# name=AP1\r\nid,_用途,power,type\r\n\r\nWL1,照明,12,T\r\n,,,\r\nWL2,\"空调, "
         "二楼\",30,T"},
        {"a row in GBK",
         "# name=AP1\r\nid,_用途,power,type\r\nWL1,照明,12,T\r\n" + gbkRow2 + "\r\n"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readBoard(c.bytes), kTwoRows);
    }
}

TEST(BoardFile, ShortRowsAreFilledOut) {
    // The header has three columns but the row only two cells, so the missing "type" cell comes
    // back as an empty string.
    const BoardFile b = readBoard("id,power,type\nWL1,12\n");
    ASSERT_EQ(b.rows.size(), 1u);
    EXPECT_EQ(b.rows[0], (std::vector<std::string>{"WL1", "12", ""}));
}

TEST(BoardFile, NamesTheLineItCannotRead) {
    struct Case {
        const char* name;
        const char* bytes;
        int line;
        const char* says;
    } cases[] = {
        {"an unknown column", "# a\nid,power,voltage\n", 2, "unknown column \"voltage\""},
        {"a column twice", "id,power,POWER\n", 1, "appears twice"},
        {"too many cells", "id,power\nWL1,1\nWL2,2,3\n", 3, "有 3 个单元格，但表头只有 2 列"},
        {"an unclosed quote", "id,power\nWL1,1\n\"WL2,2\n", 3, "not closed"},
        {"notes only", "# a\r\n# b\r\n", 3, "没有表头行"},
        {"nothing", "", 1, "没有表头行"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readBoard(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const BoardFileError& e) {
            EXPECT_EQ(e.line(), c.line);
            const std::string what = e.what();
            EXPECT_TRUE(what.starts_with("第 " + std::to_string(c.line) + " 行：")) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

TEST(BoardFile, WritesTheMarkFieldsAndCrLf) {
    BoardFile b = kTwoRows;
    // A quote inside a cell makes the writer quote the field and double each inner quote, as the
    // expected bytes show.
    b.rows[1][1] = "说\"明\"";
    b.rows.push_back({"WL3"});  // a short row is written as long as the header
    EXPECT_EQ(writeBoard(b),
              "\xEF\xBB\xBF# name=AP1\r\nid,_用途,power,type\r\nWL1,照明,12,T\r\n"
              "WL2,\"说\"\"明\"\"\",30,T\r\nWL3,,,\r\n");
}

TEST(BoardFile, RoundTrips) {
    BoardFile b = kTwoRows;
    // A leading "=", surrounding spaces, quotes and a lone comma must all survive writing and
    // reading unchanged.
    b.rows.push_back({"=1+2", " blank around ", "\"quoted\"", ","});
    EXPECT_EQ(readBoard(writeBoard(b)), b);
}

}  // namespace
}  // namespace kelvaneboard
