// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cablefile/cablefilereader.h"
#include "cablefile/cablefilewriter.h"

namespace {

TEST(CableFileWriter, OneBlankBetweenAndCrLfAfterEveryLine) {
    const std::vector<cablefile::TextRow> rows = {
        {"2.5", "10", "120", "32", "41", "7.41", "0.1", "14.8", "0.2", "30", "20", "0.7", "1.2",
         "70"},
        {"4", "11", "150", "42", "54", "4.61", "0.09", "9.2", "0.19", "30", "20", "0.7", "1.2",
         "5."},
    };
    EXPECT_EQ(cablefile::formatCableFile(rows),
              "2.5 10 120 32 41 7.41 0.1 14.8 0.2 30 20 0.7 1.2 70\r\n"
              "4 11 150 42 54 4.61 0.09 9.2 0.19 30 20 0.7 1.2 5.\r\n");
    EXPECT_EQ(cablefile::formatCableFile({}), "");
}

TEST(CableFileWriter, WrittenFileReadsBack) {
    cablefile::TextRow row;
    for (int i = 0; i < cablefile::kFieldCount; ++i)
        row[static_cast<std::size_t>(i)] = std::to_string(i + 1);
    const std::string bytes = cablefile::formatCableFile({row, row});
    cablefile::CableFileReader reader(bytes);
    int count = 0;
    while (!reader.atEnd()) {
        EXPECT_EQ(reader.next<double>()[13], 14.0);
        ++count;
    }
    EXPECT_EQ(count, 2);
}

}  // namespace
