#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/filestore.h"
#include "common/runtimeerror.h"

namespace fs = std::filesystem;

namespace {

class FileStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kelvane-filestore-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    static std::string errorOf(auto&& f) {
        try {
            f();
        } catch (const common::RuntimeError& e) {
            return e.what();
        }
        return "no error";
    }
    fs::path dir;
};

TEST_F(FileStoreTest, ReplaceWritesExactBytesAndLeavesNoTemporaryFile) {
    const fs::path file = dir / "结果.txt";
    common::replaceFileContents(file, "old\r\n");
    common::replaceFileContents(file, std::string("a\0b\r\n", 5));
    EXPECT_EQ(common::readFileBytes(file), std::string("a\0b\r\n", 5));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileStoreTest, AppendAddsToTheEnd) {
    const fs::path file = dir / "a.txt";
    common::appendToFile(file, "one\r\n");
    common::appendToFile(file, "two\r\n");
    EXPECT_EQ(common::readFileBytes(file), "one\r\ntwo\r\n");
}

TEST_F(FileStoreTest, ReadErrors) {
    EXPECT_EQ(errorOf([&] { common::readFileBytes(dir / "missing.txt"); }), "File not found");
    EXPECT_EQ(errorOf([&] { common::readFileBytes(dir / "nofolder" / "x.txt"); }),
              "Invalid filename");
    fs::create_directory(dir / "X.txt");
    EXPECT_EQ(errorOf([&] { common::readFileBytes(dir / "X.txt"); }), "File access denied");
}

TEST_F(FileStoreTest, FailedReplaceKeepsTheEarlierFile) {
    const fs::path file = dir / "keep.txt";
    common::replaceFileContents(file, "precious");
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: a read-only folder does not stop root";
    }
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(errorOf([&] { common::replaceFileContents(file, "new"); }), "File access denied");
    EXPECT_EQ(common::readFileBytes(file), "precious");
}

TEST_F(FileStoreTest, ReadOnlyFileIsNotReplaced) {
    const fs::path file = dir / "readonly.txt";
    common::replaceFileContents(file, "precious");
    fs::permissions(file, fs::perms::owner_read);
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: a read-only file does not stop root";
    }
    EXPECT_EQ(errorOf([&] { common::replaceFileContents(file, "new"); }), "File access denied");
    EXPECT_EQ(common::readFileBytes(file), "precious");
}

TEST_F(FileStoreTest, FolderInPlaceOfTarget) {
    fs::create_directory(dir / "target.txt");
    EXPECT_EQ(errorOf([&] { common::replaceFileContents(dir / "target.txt", "x"); }),
              "File access denied");
    EXPECT_EQ(errorOf([&] { common::appendToFile(dir / "target.txt", "x"); }),
              "File access denied");
    EXPECT_TRUE(fs::is_directory(dir / "target.txt"));
}

}  // namespace

namespace {

TEST_F(FileStoreTest, ReplaceThroughASymbolicLinkKeepsTheLink) {
    const fs::path target = dir / "real.txt";
    const fs::path link = dir / "link.txt";
    common::replaceFileContents(target, "old");
    fs::create_symlink(target, link);
    common::replaceFileContents(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(common::readFileBytes(target), "new");
}

TEST_F(FileStoreTest, ReplaceKeepsTheModeOfTheFileItReplaces) {
    const fs::path file = dir / "mode.txt";
    common::replaceFileContents(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    common::replaceFileContents(file, "new");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A device is written in place, never renamed over: a full device reports the
// system's "no space" code and stays the device it was.
TEST(FileStoreDevice, FullDeviceReportsAnIoErrorAndStaysADevice) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    try {
        common::replaceFileContents("/dev/full", "report\r\n");
        ADD_FAILURE() << "writing to a full device succeeded";
    } catch (const common::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "I/O error 28");
    }
    EXPECT_THROW(common::appendToFile("/dev/full", "x"), common::RuntimeError);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(FileStoreDevice, DevicesAreNotReadAsFiles) {
    if (!fs::exists("/dev/zero"))
        GTEST_SKIP() << "no /dev/zero on this system";
    EXPECT_THROW(common::readFileBytes("/dev/zero"), common::RuntimeError);
}

}  // namespace
