// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/libraryscan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

TEST(LibraryScan, MaskIgnoresTheCaseOfLetters) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    const Case cases[] = {
        {"a.txt", "*.txt", true},   {"A.TXT", "*.txt", true}, {"VV22四芯.Txt", "*.txt", true},
        {"a.b.txt", "*.txt", true}, {".txt", "*.txt", true},  {"a.txt.bak", "*.txt", false},
        {"a.tx", "*.txt", false},   {"atxt", "*.txt", false}, {"a.text", "*.t?xt", true},
        {"a.txt", "a*", true},      {"b.txt", "a*", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " against " << c.mask;
    }
}

TEST(LibraryScan, NamesAreEqualIgnoringTheCaseOfAsciiLetters) {
    EXPECT_TRUE(equalIgnoringAsciiCase("Yjv22.TXT", "yJV22.txt"));
    EXPECT_TRUE(equalIgnoringAsciiCase("四芯.txt", "四芯.TXT"));
    EXPECT_FALSE(equalIgnoringAsciiCase("a.txt", "a.txt "));
    EXPECT_FALSE(equalIgnoringAsciiCase("a@.txt", "a`.txt")) << "only letters fold";
    EXPECT_FALSE(equalIgnoringAsciiCase("a[.txt", "a{.txt"));
}

TEST(LibraryScan, TypeIsTheNameWithoutItsLastExtension) {
    EXPECT_EQ(cableTypeName("VV22四芯不等铜电缆.TXT"), "VV22四芯不等铜电缆");
    EXPECT_EQ(cableTypeName("a.b.txt"), "a.b");
    EXPECT_EQ(cableTypeName("noextension"), "noextension");
    EXPECT_EQ(cableTypeName(".txt"), "");
}

TEST(LibraryScan, NoFilesMessageNamesTheExtension) {
    EXPECT_EQ(noCableFilesMessage("*.txt"), "没有*.txt ?");
}

class LibraryFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("kelvane-scan-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void touch(const std::string& name) { std::ofstream(m_dir / name) << "1\r\n"; }
    fs::path m_dir;
};

TEST_F(LibraryFolder, ListsEveryMatchingEntryFoldersAndHiddenFilesToo) {
    for (const char* name : {"B.txt", "a.TXT", "C.txt", "notes.doc", "old.txt.bak", ".hidden.txt",
                             "YJV-0.6 四芯.txt"}) {
        touch(name);
    }
    fs::create_directory(m_dir / "X.txt");
    fs::create_directory(m_dir / "sub");
    std::vector<std::string> types;
    for (const CableTypeEntry& entry : scanCableTypes(m_dir, "*.txt")) {
        EXPECT_EQ(cableTypeName(entry.fileName), entry.type) << "UTF-8 names are shown as they are";
        types.push_back(entry.type);
    }
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string>{".hidden", "B", "C", "X", "YJV-0.6 四芯", "a"}));
}

// Names unpacked from a Windows archive: GBK bytes, and a byte of neither GBK
// nor UTF-8.
TEST_F(LibraryFolder, ListsNamesThatAreNotUtf8AsTheyAreShown) {
    for (const char* name : {"\xB5\xE7\xC0\xC2.TXT", "VV22\xCB\xC4\xD0\xBE.txt", "a\xFF.txt"})
        touch(name);
    std::vector<CableTypeEntry> entries = scanCableTypes(m_dir, kCableFileMask);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.type < b.type; });
    EXPECT_EQ(entries, (std::vector<CableTypeEntry>{
                           {"VV22四芯", "VV22\xCB\xC4\xD0\xBE.txt"},
                           {"a\\xFF", "a\xFF.txt"},
                           {"电缆", "\xB5\xE7\xC0\xC2.TXT"},
                       }));
}

TEST_F(LibraryFolder, MissingOrEmptyFolderListsNothing) {
    std::error_code ec;
    EXPECT_TRUE(scanCableTypes(m_dir, "*.txt", ec).empty());
    EXPECT_FALSE(ec);
    EXPECT_TRUE(scanCableTypes(m_dir / "LIB", "*.txt").empty());
    EXPECT_TRUE(scanCableTypes(m_dir / "LIB", "*.txt", ec).empty());
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory) << "kelvane-calc tells why";
}

TEST_F(LibraryFolder, TypeFileIsFoundWhateverTheCase) {
    for (const char* name : {"YJV 4芯.txt", "vv22.Txt", "Al.txt", "al.TXT"}) touch(name);
    EXPECT_EQ(findCableTypeFile(m_dir, "YJV 4芯"), m_dir / "YJV 4芯.txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "VV22"), m_dir / "vv22.Txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "al"), m_dir / "al.TXT") << "the exact name wins";
    EXPECT_EQ(findCableTypeFile(m_dir, "AL"), m_dir / "Al.txt") << "then the first in name order";
    // Types that differ only in case are listed apart, and each finds its own file.
    touch("B.txt");
    touch("b.txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "b"), m_dir / "b.txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "B"), m_dir / "B.txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "none"), m_dir / "none.TXT");
    EXPECT_EQ(findCableTypeFile(m_dir / "missing", "a"), m_dir / "missing" / "a.TXT");
}

TEST_F(LibraryFolder, EveryListedTypeFindsItsOwnFile) {
    const char* names[] = {"B.txt",     "b.TXT",
                           "a.tXt",     "YJV-0.6 四芯.TXT",
                           "x.y.txt",   "\xB5\xE7\xC0\xC2.txt",
                           "d\xFF.txt", "VV22\xCB\xC4\xD0\xBE.TxT"};
    for (const char* name : names) touch(name);
    std::vector<std::string> byType;
    std::vector<std::string> byEntry;
    for (const CableTypeEntry& entry : scanCableTypes(m_dir, kCableFileMask)) {
        byType.push_back(findCableTypeFile(m_dir, entry.type).filename().string());
        byEntry.push_back(listedCableTypeFile(m_dir, entry.fileName).filename().string());
    }
    std::sort(byType.begin(), byType.end());
    std::sort(byEntry.begin(), byEntry.end());
    std::vector<std::string> expected(std::begin(names), std::end(names));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(byType, expected);
    EXPECT_EQ(byEntry, expected);
}

TEST_F(LibraryFolder, TypesShownAlikeEachLoadTheirOwnFile) {
    const std::string gbk = "\xB5\xE7\xC0\xC2.txt";  // shown as 电缆.txt
    for (const std::string& name :
         {gbk, std::string("电缆.txt"), std::string("a.txt"), std::string("a.TXT")}) {
        touch(name);
    }
    std::vector<std::string> listed;
    for (const CableTypeEntry& entry : scanCableTypes(m_dir, kCableFileMask)) {
        if (entry.type == "电缆" || entry.type == "a")
            listed.push_back(listedCableTypeFile(m_dir, entry.fileName).filename().string());
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"a.TXT", "a.txt", gbk, "电缆.txt"}));

    // By the type alone, a name held as asked goes first; the name's bytes
    // reach the other.
    EXPECT_EQ(findCableTypeFile(m_dir, "电缆"), m_dir / "电缆.txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "\xB5\xE7\xC0\xC2"), m_dir / gbk);
    fs::remove(m_dir / "电缆.txt");
    EXPECT_EQ(findCableTypeFile(m_dir, "电缆"), m_dir / gbk);
}

TEST_F(LibraryFolder, ListedEntryThatHasGoneIsLookedForByItsType) {
    touch("a.txt");
    touch("\xB5\xE7.txt");
    fs::rename(m_dir / "a.txt", m_dir / "A.TXT");
    EXPECT_EQ(listedCableTypeFile(m_dir, "a.txt"), m_dir / "A.TXT");
    fs::rename(m_dir / "\xB5\xE7.txt", m_dir / "\xB5\xE7.TXT");
    EXPECT_EQ(listedCableTypeFile(m_dir, "\xB5\xE7.txt"), m_dir / "\xB5\xE7.TXT");
    fs::remove(m_dir / "A.TXT");
    EXPECT_EQ(listedCableTypeFile(m_dir, "a.txt"), m_dir / "a.TXT") << "opening it says why";
}

}  // namespace
