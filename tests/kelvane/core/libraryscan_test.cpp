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
    std::vector<std::string> types = scanCableTypes(m_dir, "*.txt");
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (std::vector<std::string>{".hidden", "B", "C", "X", "YJV-0.6 四芯", "a"}));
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
    const char* names[] = {"B.txt", "b.TXT", "a.tXt", "YJV-0.6 四芯.TXT", "x.y.txt"};
    for (const char* name : names) touch(name);
    std::vector<std::string> files;
    for (const std::string& type : scanCableTypes(m_dir, kCableFileMask)) {
        files.push_back(findCableTypeFile(m_dir, type).filename().string());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected(std::begin(names), std::end(names));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
}

}  // namespace
