// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cabletypeloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/runtimeerror.h"

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

// Each line holds 14 numbers and ends in CRLF; the first is the section, the sixth R1 and the last
// maxTemp, as LoadsFloatsInFileOrder checks.
const std::string kLine16 = "16 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n";
const std::string kLine25 = "25 23.1 1150 124 136 0.727 0.08 2.18 0.16 40 25 0.7 1.2 90\r\n";

std::string errorOf(auto&& f) {
    try {
        f();
    } catch (const common::RuntimeError& e) {
        return e.what();
    }
    return "no error";
}

class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        // The seed and the test name together give each test its own folder, so tests in one run
        // share no files.
        m_dir =
            fs::temp_directory_path() /
            ("kelvane-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path write(const std::string& name, const std::string& bytes) {
        // Binary mode writes the CRLF endings byte for byte.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return m_dir / name;
    }
    fs::path m_dir;
};

TEST(CableRecords, LoadsFloatsInFileOrder) {
    TCableString t;
    t.AddRecord(CableRecord{});  // an earlier type's record goes first
    // Loading replaces what the table held: the record added above is gone, and the two lines take
    // indexes 0 and 1 in file order, 25 before 16, with no sorting.
    loadCableRecords(kLine25 + kLine16, t);
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.GetRecord(0).section, 25.0f);
    EXPECT_EQ(t.GetRecord(1).section, 16.0f);
    EXPECT_EQ(t.GetRecord(1).R1, 1.15f);
    EXPECT_EQ(t.GetRecord(1).maxTemp, 90.0f);
}

TEST(CableRecords, BadTokenEndsSilentlyOverflowRaises) {
    TCableString t;
    // The bad token in the third line stops loading without an error: the first two records stay
    // and the fourth line is never read.
    loadCableRecords(kLine16 + kLine25 + "35 x 1 1 1 1 1 1 1 1 1 1 1 1\r\n" + kLine16, t);
    EXPECT_EQ(t.Count(), 2);

    // A value beyond single precision raises instead; the table was emptied and the line before it
    // loaded, so one record remains.
    EXPECT_EQ(
        errorOf([&] { loadCableRecords(kLine16 + "50 1e39 1 1 1 1 1 1 1 1 1 1 1 1\r\n", t); }),
        "Floating point overflow");
    EXPECT_EQ(t.Count(), 1);
}

TEST_F(TempDir, FileErrorsLeaveTheTableEmpty) {
    TCableString t;
    loadCableRecords(kLine16, t);
    // The first failed open already empties the table, removing the record loaded just above.
    EXPECT_EQ(errorOf([&] { loadCableFile(m_dir / "missing.txt", t); }), "File not found");
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(errorOf([&] { loadCableFile(m_dir / "nofolder" / "a.txt", t); }), "Invalid filename");
    // A folder carrying the file's name is refused with its own message, distinct from a missing
    // file or a missing parent folder.
    fs::create_directory(m_dir / "X.txt");
    EXPECT_EQ(errorOf([&] { loadCableFile(m_dir / "X.txt", t); }), "File access denied");
    loadCableFile(write("a.txt", kLine16 + kLine25), t);
    EXPECT_EQ(t.Count(), 2);
}

}  // namespace
