// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/gbk.h"

namespace {

TEST(Gbk, EncodesChineseAndAscii) {
    EXPECT_EQ(common::utf8ToGbk("中文"), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(common::utf8ToGbk("截面 S = 95 平方\r\n"),
              "\xBD\xD8\xC3\xE6 S = 95 \xC6\xBD\xB7\xBD\r\n");
    EXPECT_EQ(common::utf8ToGbk(""), "");
}

TEST(Gbk, RoundTripsReportTexts) {
    const std::string text = "用户:张工 计算结果: 截面 S = 2.5 平方  不能满足!（％）";
    EXPECT_EQ(common::gbkToUtf8(common::utf8ToGbk(text)), text);
}

TEST(Gbk, WhatGbkCannotHoldBecomesQuestionMark) {
    EXPECT_EQ(common::utf8ToGbk("a😀b"), "a?b");             // outside the BMP
    EXPECT_EQ(common::utf8ToGbk("x\xFFy"), "x?y");          // not UTF-8 at all
    EXPECT_EQ(common::utf8ToGbk("\xE4\xB8"), "?");          // sequence cut short
    EXPECT_EQ(common::utf8ToGbk("Ω = 1"), "\xA6\xB8 = 1");  // Greek is in GBK
}

// A byte that begins no GBK character is shown as \xHH and the next byte is
// read afresh: a Latin-1 letter, a character cut in two or a byte FF never
// takes the comma, quote, digit or line end after it.
TEST(Gbk, StrayBytesKeepTheBytesAfterThem) {
    const struct {
        const char* name;
        std::string gbk;
        std::string utf8;
    } cases[] = {
        {"whole characters", "\xD6\xD0\xCE\xC4", "中文"},
        {"Latin-1 letter before a comma", "Caf\xE9,200", "Caf\\xE9,200"},
        {"lead byte before a quote", "\xD6\"x\"", "\\xD6\"x\""},
        {"lead byte before a digit",
         "\xB5"
         "5",
         "\\xB5"
         "5"},
        {"lead byte before CR LF", "\xD6\r\n", "\\xD6\r\n"},
        {"character cut at the end", "\xD6\xD0\xCE", "中\\xCE"},
        {"byte FF", "a\xFF,b", "a\\xFF,b"},
        {"lead byte before DEL", "\xD6\x7F", "\\xD6\x7F"},
        {"pair GBK does not hold", "\xA1\x40,", "\\xA1@,"},
        {"ASCII that trails a lead is part of it", "\x81\x40,", "\xE4\xB8\x82,"},
        {"byte 80 is the euro sign", "\x80,", "€,"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::gbkToUtf8(c.gbk), c.utf8);
    }
}

}  // namespace

TEST(Utf8, WellFormedSequencesOnly) {
    struct Case {
        const char* name;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"ASCII", "a.txt", true},
        {"Chinese", "YJV-0.6／1kV 4芯铜电缆", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"GBK bytes", "\xB5\xE7\xC0\xC2", false},
        {"stray trail byte", "a\x80", false},
        {"cut short", "\xE4\xB8", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"byte FF", "\xFF", false},
    };
    for (const Case& c : cases) EXPECT_EQ(common::isValidUtf8(c.bytes), c.valid) << c.name;
}

TEST(FileNameText, ShowsUtf8AsItIsAndOtherNamesAsGbk) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"UTF-8 name", "电缆.txt", "电缆.txt"},
        {"GBK name", "\xB5\xE7\xC0\xC2.txt", "电缆.txt"},
        {"GBK beside ASCII", "VV22\xCB\xC4\xD0\xBE.TXT", "VV22四芯.TXT"},
        {"byte of neither", "a\xFF.txt", "a\\xFF.txt"},
        {"GBK lead without a trail", "\xB5.txt", "\\xB5.txt"},
        {"lead byte at the end", "\xB5\xE7\xB5", "电\\xB5"},
        {"UTF-8 in a name that is not", "\xFF\xE7\x94\xB5", "\\xFF鐢\\xB5"},
        {"a UTF-8 name that looks escaped", "a\\xFF.txt", "a\\xFF.txt"},
        {"each part of a path apart", "/home/李工/\xB5\xE7\xC0\xC2/a.txt", "/home/李工/电缆/a.txt"},
        {"a GBK folder", "\xB5\xE7/\xC0\xC2.txt", "电/缆.txt"},
        {"Latin-1 letter before the dot", "caf\xE9.txt", "caf\\xE9.txt"},
        {"GBK cut before a comma", "\xB5\xE7\xC0,1.txt", "电\\xC0,1.txt"},
        {"lead byte before a slash", "\xB5/\xC0\xC2", "\\xB5/缆"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        const std::string shown = common::fileNameText(c.bytes);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_TRUE(common::isValidUtf8(shown)) << c.name;
    }
}
