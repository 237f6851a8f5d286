/*
 * Checks the cable library scan: the case-blind mask match, how a file name becomes a cable type
 * name, the message for a folder with no matches, and a scan over a real folder on disk. The
 * folder tests get a fresh directory for each test, named from the test and the process id, and
 * remove it again in TearDown.
 */
#include "kelvane/app/libraryscan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

// Each row is checked on its own and a failure prints the name and mask. '?' takes one character,
// so "a.text" matches "*.t?xt", and a name that is only the extension, ".txt", still matches
// "*.txt".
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

TEST(LibraryScan, TypeIsTheNameWithoutItsLastExtension) {
    EXPECT_EQ(cableTypeName("VV22四芯不等铜电缆.TXT"), "VV22四芯不等铜电缆");
    EXPECT_EQ(cableTypeName("a.b.txt"), "a.b");
    // Only the last extension is cut, so a name without one is kept whole and ".txt" gives an
    // empty type.
    EXPECT_EQ(cableTypeName("noextension"), "noextension");
    EXPECT_EQ(cableTypeName(".txt"), "");
}

TEST(LibraryScan, NoFilesMessageNamesTheExtension) {
    EXPECT_EQ(noCableFilesMessage("*.txt"), "没有*.txt ?");
}

class LibraryFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel runs of the same test apart, and remove_all first clears
        // anything already at that path.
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

// A folder named X.txt is listed as type X, the hidden file keeps its leading dot, and .doc and
// .bak are left out. The result is sorted before comparing, so the scan order does not matter.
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
    EXPECT_TRUE(scanCableTypes(m_dir, "*.txt").empty());
    EXPECT_TRUE(scanCableTypes(m_dir / "LIB", "*.txt").empty());
}

}  // namespace
