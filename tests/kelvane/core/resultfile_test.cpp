// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/resultfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kelvane::resultBlockBytes;
using kelvane::resultBlockHeader;
using kelvane::SaveMoment;

namespace {

struct HeaderCase {
    const char* name;
    int block;
    SaveMoment moment;
    const char* expected;
};

const HeaderCase kHeaders[] = {
    {"first block, Chinese short date and long time",
     1,
     {"2024/6/7", "14:03:05"},
     "第1次保存计算结果 2024/6/7 14:03:05"},
    {"two-digit block number", 12, {"2024/6/7", "9:00:00"}, "第12次保存计算结果 2024/6/7 9:00:00"},
    {"midnight leaves the time and its blank out",
     3,
     {"2024/6/8", ""},
     "第3次保存计算结果 2024/6/8"},
    {"time with an AM/PM marker",
     2,
     {"6/7/24", "2:03:05 PM"},
     "第2次保存计算结果 6/7/24 2:03:05 PM"},
};

TEST(ResultFile, HeaderLine) {
    for (const HeaderCase& c : kHeaders) {
        EXPECT_EQ(resultBlockHeader(c.block, c.moment), c.expected) << c.name;
    }
}

// The bytes below were taken from the GBK code table, not from the codec.
TEST(ResultFile, BlockIsGbkWithCrLf) {
    const std::vector<std::string> lines = {"用户:张三 S = 70", "", "x"};
    const std::string expected =
        "\r\n"
        "\xB5\xDA"
        "2"
        "\xB4\xCE\xB1\xA3\xB4\xE6\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB"
        " 2024/6/7 14:03:05\r\n"
        "\xD3\xC3\xBB\xA7:\xD5\xC5\xC8\xFD S = 70\r\n"
        "\r\n"
        "x\r\n";
    EXPECT_EQ(resultBlockBytes(2, {"2024/6/7", "14:03:05"}, lines), expected);
}

TEST(ResultFile, EmptyReportGivesEmptyLineAndHeaderOnly) {
    EXPECT_EQ(resultBlockBytes(1, {"07.06.24", "14:03:05"}, {}),
              "\r\n\xB5\xDA"
              "1\xB4\xCE\xB1\xA3\xB4\xE6\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB 07.06.24 14:03:05\r\n");
}

TEST(ResultFile, CharacterOutsideGbkBecomesQuestionMark) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string bytes = resultBlockBytes(1, {"d", ""}, {"A" + emoji + "B"});
    EXPECT_TRUE(bytes.ends_with("\r\nA?B\r\n")) << bytes;
}

}  // namespace

// Reading result files back, before a first Save is offered to add to one.
// Headers in GBK bytes from the code table: 第 B5DA, 次保存计算结果 B4CE B1A3
// B4E6 BCC6 CBE3 BDE1 B9FB.
namespace {

std::string header(const std::string& number) {
    return "\xB5\xDA" + number + "\xB4\xCE\xB1\xA3\xB4\xE6\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB ";
}

struct ReadBackCase {
    const char* name;
    std::string bytes;
    bool resultFile;
    int highest;
};

}  // namespace

TEST(ResultFile, ReadBack) {
    const std::string h1 = header("1") + "2024/6/7 14:03:05";
    const ReadBackCase cases[] = {
        {"one block", "\r\n" + h1 + "\r\nS = 70\r\n", true, 1},
        {"blocks out of order, the highest counts",
         "\r\n" + h1 + "\r\nx\r\n\r\n" + header("12") + "d\r\ny\r\n\r\n" + header("3") + "d\r\n",
         true, 12},
        {"LF line ends", "\n" + h1 + "\nx\n\n" + header("2") + "d\n", true, 2},
        {"a header line not after an empty line is report text",
         "\r\n" + h1 + "\r\n" + header("40") + "\r\n", true, 1},
        {"the first header must be block 1", "\r\n" + header("2") + "d\r\n", false, 2},
        {"block 10 is not block 1", "\r\n" + header("10") + "d\r\n", false, 10},
        {"no blank after the word",
         "\r\n\xB5\xDA"
         "1\xB4\xCE\xB1\xA3\xB4\xE6\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB\r\n",
         false, 0},
        {"a number too long for a block count",
         "\r\n" + h1 + "\r\n\r\n" + header("12345678901") + "\r\n", true, 1},
        {"header in UTF-8 is not ours", "\r\n第1次保存计算结果 d\r\n", false, 0},
        {"a cable data file", "16 1 1 1\r\n25 2 2 2\r\n", false, 0},
        {"one line only", "\r\n", false, 0},
        {"empty file", "", false, 0},
    };
    for (const ReadBackCase& c : cases) {
        EXPECT_EQ(kelvane::startsAsResultFile(c.bytes), c.resultFile) << c.name;
        EXPECT_EQ(kelvane::highestBlockNumber(c.bytes), c.highest) << c.name;
    }
}
