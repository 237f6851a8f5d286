// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/cabletables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;
using kelvanecalc::CableOption;
using kelvanecalc::CableTableCache;
using kelvanecalc::OptionTexts;

namespace {

const std::string kRecords =
    "16 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n"
    "25 23.1 1150 124 136 0.727 0.08 2.18 0.16 40 25 0.7 1.2 90\r\n";

class CableTables : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("kelvane-cabletables-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "lib");
        fs::create_directories(m_dir / "sub");
        std::ofstream(m_dir / "cable.txt", std::ios::binary) << kRecords;
        std::ofstream(m_dir / "lib" / "YJV 4芯.TXT", std::ios::binary) << kRecords;
        fs::create_symlink(m_dir / "cable.txt", m_dir / "link.txt");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A cache whose loader counts the reads of each file as it was named.
    CableTableCache cache() {
        return CableTableCache(m_dir / "lib", [this](const fs::path& file) {
            ++m_reads;
            return kelvanecalc::loadCableTable(file);
        });
    }

    // Finds the table of one row's cable options; the error text when there is none.
    std::string find(CableTableCache& tables, const std::string& cable, const std::string& type,
                     const std::string& lib = "") {
        OptionTexts texts;
        if (!cable.empty())
            texts.set(CableOption::Cable, cable);
        if (!type.empty())
            texts.set(CableOption::Type, type);
        if (!lib.empty())
            texts.set(CableOption::Lib, lib);
        const auto choice = tables.find(texts);
        try {
            return std::to_string(choice->get().cables.Count()) + " records from " +
                   choice->file.string();
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    fs::path m_dir;
    int m_reads = 0;
};

TEST_F(CableTables, EachFileIsReadOnceHoweverRowsNameIt) {
    CableTableCache tables = cache();
    const std::string d = m_dir.string();
    for (int row = 0; row < 3; ++row) {
        for (const std::string& spelling :
             {d + "/cable.txt", d + "/./cable.txt", d + "/sub/../cable.txt", d + "/link.txt"}) {
            // Messages name the file as the row does.
            EXPECT_EQ(find(tables, spelling, ""), "2 records from " + spelling);
        }
    }
    EXPECT_EQ(m_reads, 1);

    // A type in any case, from the default library or the same one named.
    for (const std::string type : {"YJV 4芯", "yjv 4芯"}) {
        EXPECT_EQ(find(tables, "", type).substr(0, 10), "2 records ");
        EXPECT_EQ(find(tables, "", type, d + "/lib/").substr(0, 10), "2 records ");
    }
    EXPECT_EQ(m_reads, 2);
}

TEST_F(CableTables, FileThatCannotBeReadIsTriedOnce) {
    CableTableCache tables = cache();
    const std::string missing = m_dir.string() + "/missing.txt";
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(find(tables, missing, ""), missing + ": File not found");
        EXPECT_EQ(find(tables, m_dir.string() + "/sub", ""),
                  m_dir.string() + "/sub: File access denied");
        // Bad cable options read nothing.
        EXPECT_EQ(find(tables, missing, "YJV 4芯"), "give either a cable file or --type, not both");
        EXPECT_EQ(find(tables, "", ""), "no cable type: give a cable file or --type NAME");
    }
    EXPECT_EQ(m_reads, 2);
    // A name that does not resolve is not taken for one that does.
    EXPECT_EQ(find(tables, m_dir.string() + "/nowhere/../cable.txt", ""),
              m_dir.string() + "/nowhere/../cable.txt: Invalid filename");
}

TEST_F(CableTables, GivesUpTablesBeyondItsLimit) {
    CableTableCache tables = cache();
    for (std::size_t i = 0; i <= CableTableCache::kMaxTables; ++i) {
        const fs::path file = m_dir / ("t" + std::to_string(i) + ".txt");
        std::ofstream(file, std::ios::binary) << kRecords;
        EXPECT_EQ(find(tables, file.string(), "").substr(0, 9), "2 records");
    }
    EXPECT_EQ(m_reads, static_cast<int>(CableTableCache::kMaxTables) + 1);
    // The first table was given up and is read again; the last one is kept.
    find(tables, (m_dir / "t0.txt").string(), "");
    find(tables, (m_dir / ("t" + std::to_string(CableTableCache::kMaxTables) + ".txt")).string(),
         "");
    EXPECT_EQ(m_reads, static_cast<int>(CableTableCache::kMaxTables) + 2);
}

}  // namespace
