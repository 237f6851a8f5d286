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
