// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cablelibrary.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

using namespace kelvane;
namespace fs = std::filesystem;

namespace {

class CableLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart, and the folder is
        // removed first in case an earlier run with the same id left it behind.
        m_dir = fs::temp_directory_path() / ("cablelibrary-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "LIB");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Each file's content is its own relative name, and missing parent folders are made, so
    // write("user") creates a plain file named user.
    void write(const std::string& name) {
        fs::create_directories((m_dir / name).parent_path());
        std::ofstream(m_dir / name) << name;
    }
    // Names are sorted so that comparisons do not depend on the order the listing returns.
    static std::vector<std::string> typesOf(std::vector<ListedCableType> types) {
        std::vector<std::string> names;
        for (const ListedCableType& t : types) names.push_back(t.entry.type);
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

TEST_F(CableLibraryTest, UserTypesComeAfterTheShippedOnesUnderTheirOwnNames) {
    write("LIB/YJV.txt");
    write("LIB/VV.txt");
    write("user/YJV.txt");  // the user's copy of a shipped type
    write("user/MY.TXT");
    write("user/notes.md");
    std::error_code ec;
    const LibraryListing listing = listLibraryTypes({m_dir / "LIB", m_dir / "user"}, ec);
    EXPECT_FALSE(ec);
    EXPECT_FALSE(listing.userError);
    EXPECT_EQ(typesOf(listing.shipped), (std::vector<std::string>{"VV", "YJV"}));
    EXPECT_EQ(typesOf(listing.user), (std::vector<std::string>{"用户/MY", "用户/YJV"}));
    for (const ListedCableType& t : listing.user) {
        EXPECT_TRUE(t.user);
        EXPECT_EQ(t.folder, m_dir / "user");
    }

    // Each name finds its own file, the user's copy too.
    const CableLibrary library(m_dir / "LIB", m_dir / "user");
    EXPECT_EQ(findLibraryTypeFile(library, "YJV"), m_dir / "LIB/YJV.txt");
    EXPECT_EQ(findLibraryTypeFile(library, "用户/YJV"), m_dir / "user/YJV.txt");
    // The user lookup finds the existing file whatever the case of the name asked for: 用户/my
    // resolves to MY.TXT.
    EXPECT_EQ(findLibraryTypeFile(library, "用户/my"), m_dir / "user/MY.TXT");
    // A plain name with no file still yields a path, the name plus .TXT under the shipped folder.
    EXPECT_EQ(findLibraryTypeFile(library, "MY"), m_dir / "LIB/MY.TXT")
        << "a plain name is a shipped type: there is none, and opening it says so";
}

TEST_F(CableLibraryTest, WithoutAUserFolderOnlyTheShippedTypesList) {
    write("LIB/YJV.txt");
    // An empty path and a path that does not exist both count as having no user folder: no error
    // and no user types.
    for (const fs::path& user : {fs::path(), m_dir / "missing"}) {
        std::error_code ec;
        const LibraryListing listing = listLibraryTypes({m_dir / "LIB", user}, ec);
        EXPECT_FALSE(ec);
        EXPECT_FALSE(listing.userError) << "a missing user folder is no fault";
        EXPECT_EQ(typesOf(listing.shipped), (std::vector<std::string>{"YJV"}));
        EXPECT_TRUE(listing.user.empty());
    }
    // A folder on its own (--lib) knows no user types: the prefix is part of
    // the name asked for.
    EXPECT_EQ(findLibraryTypeFile(CableLibrary(m_dir / "LIB"), "用户/YJV"),
              m_dir / "LIB/用户/YJV.TXT");
}

// A file where the user folder should be sets userError but leaves ec clear and the shipped types
// listed, so a bad user folder does not hide the library.
TEST_F(CableLibraryTest, AUserFolderThatCannotBeReadIsReportedApart) {
    write("LIB/YJV.txt");
    write("user");  // a file where the folder should be
    std::error_code ec;
    const LibraryListing listing = listLibraryTypes({m_dir / "LIB", m_dir / "user"}, ec);
    EXPECT_FALSE(ec);
    EXPECT_TRUE(listing.userError);
    EXPECT_EQ(typesOf(listing.shipped), (std::vector<std::string>{"YJV"}));
}

}  // namespace
