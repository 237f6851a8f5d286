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

TEST(Gbk, DecodingInvalidBytes) {
    EXPECT_EQ(common::gbkToUtf8("\xD6\xD0"), "中");
    EXPECT_EQ(common::gbkToUtf8("a\xFF"), "a?");
}

}  // namespace
