// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "tests/support/diskfaults.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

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

TEST_F(FileStoreTest, AppendAddsToTheEndOfAnExistingFile) {
    const fs::path file = dir / "a.txt";
    common::replaceFileContents(file, "one\r\n");
    common::appendToFile(file, "two\r\n");
    common::appendToFile(file, "three\r\n");
    EXPECT_EQ(common::readFileBytes(file), "one\r\ntwo\r\nthree\r\n");
    // A file that has gone is reported, not made anew.
    EXPECT_EQ(errorOf([&] { common::appendToFile(dir / "gone.txt", "x"); }), "File not found");
    EXPECT_FALSE(fs::exists(dir / "gone.txt"));
}

TEST_F(FileStoreTest, ReadErrors) {
    EXPECT_EQ(errorOf([&] { common::readFileBytes(dir / "missing.txt"); }), "File not found");
    EXPECT_EQ(errorOf([&] { common::readFileBytes(dir / "nofolder" / "x.txt"); }),
              "Invalid filename");
    fs::create_directory(dir / "X.txt");
    EXPECT_EQ(errorOf([&] { common::readFileBytes(dir / "X.txt"); }), "File access denied");
}

// A folder the user cannot write: a new file cannot be made there, but a file
// the user may write is saved in place, longer or shorter than before. A full
// disk part-way through puts the earlier bytes back.
TEST_F(FileStoreTest, ReadOnlyFolder) {
    const fs::path file = dir / "shared.txt";
    common::replaceFileContents(file, "precious\r\n");
    const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read | fs::perms::group_write |
                                fs::perms::others_read | fs::perms::others_write;  // 666
    fs::permissions(file, readWrite);
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: a read-only folder does not stop root";
    }
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;  // 555
    fs::permissions(dir, readOnly);

    EXPECT_EQ(errorOf([&] { common::replaceFileContents(dir / "new.txt", "x"); }),
              "File access denied");
    EXPECT_FALSE(fs::exists(dir / "new.txt"));

    const std::string longer = "a longer text than before\r\n";
    common::replaceFileContents(file, longer);
    EXPECT_EQ(common::readFileBytes(file), longer);
    common::replaceFileContents(file, "short\r\n");
    EXPECT_EQ(common::readFileBytes(file), "short\r\n");
    {
        testsupport::FileSizeLimit limit(16);
        EXPECT_EQ(errorOf([&] { common::replaceFileContents(file, longer); }), "I/O error 27");
    }
    EXPECT_EQ(common::readFileBytes(file), "short\r\n");
    EXPECT_EQ(fs::status(file).permissions(), readWrite);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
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

// A link to a file not made yet makes that file, and the link stays, as it
// does to a file that exists; the end of a chain of links is the file. A link
// into a missing folder or a loop of links is an error that leaves the links.
TEST_F(FileStoreTest, ReplaceThroughADanglingLinkMakesTheFileItNames) {
    fs::create_directory(dir / "data");
    fs::create_symlink("data/made.txt", dir / "relative.txt");
    fs::create_symlink(dir / "data" / "absolute.txt", dir / "absolute.txt");
    fs::create_symlink("relative.txt", dir / "chain.txt");
    common::replaceFileContents(dir / "relative.txt", "one");
    common::replaceFileContents(dir / "absolute.txt", "two");
    EXPECT_EQ(common::readFileBytes(dir / "data" / "made.txt"), "one");
    EXPECT_EQ(common::readFileBytes(dir / "data" / "absolute.txt"), "two");
    common::replaceFileContents(dir / "chain.txt", "three");
    EXPECT_EQ(common::readFileBytes(dir / "data" / "made.txt"), "three");
    for (const char* link : {"relative.txt", "absolute.txt", "chain.txt"})
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
    EXPECT_EQ(entriesOf(dir / "data"), (std::vector<std::string>{"absolute.txt", "made.txt"}));

    fs::create_symlink("nofolder/x.txt", dir / "nowhere.txt");
    fs::create_symlink("loop2.txt", dir / "loop1.txt");
    fs::create_symlink("loop1.txt", dir / "loop2.txt");
    EXPECT_EQ(errorOf([&] { common::replaceFileContents(dir / "nowhere.txt", "x"); }),
              "Invalid filename");
    EXPECT_NE(errorOf([&] { common::replaceFileContents(dir / "loop1.txt", "x"); }), "no error");
    for (const char* link : {"nowhere.txt", "loop1.txt", "loop2.txt"})
        EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
}

// The longest names a file may have (255 bytes) save like any other: the
// temporary file beside the target has a short name of its own.
TEST_F(FileStoreTest, LongestFileNamesSave) {
    std::string chinese;
    while (chinese.size() + 3 <= 251) chinese += "电";
    for (const std::string& name : {std::string(244, 'a') + ".txt", std::string(248, 'b'),
                                    std::string(251, 'c') + ".txt", chinese + ".txt"}) {
        SCOPED_TRACE(name.size());
        common::replaceFileContents(dir / name, "first\r\n");
        common::replaceFileContents(dir / name, "second\r\n");
        EXPECT_EQ(common::readFileBytes(dir / name), "second\r\n");
        EXPECT_EQ(entriesOf(dir), std::vector<std::string>{name});
        fs::remove(dir / name);
    }
}

// A file with two names is written in place, so both names keep showing the
// same contents, also after a failed save.
TEST_F(FileStoreTest, HardLinkedFileKeepsItsNames) {
    const fs::path file = dir / "cable.txt";
    const fs::path twin = dir / "twin.txt";
    common::replaceFileContents(file, "earlier\r\n");
    fs::create_hard_link(file, twin);
    common::replaceFileContents(file, "a longer text than before\r\n");
    EXPECT_EQ(common::readFileBytes(twin), "a longer text than before\r\n");
    common::replaceFileContents(twin, "short\r\n");
    EXPECT_EQ(common::readFileBytes(file), "short\r\n");
    EXPECT_TRUE(fs::equivalent(file, twin));
    {
        testsupport::FileSizeLimit limit(4);
        EXPECT_EQ(errorOf([&] { common::replaceFileContents(file, "too long for the limit"); }),
                  "I/O error 27");
    }
    EXPECT_EQ(common::readFileBytes(twin), "short\r\n");
    EXPECT_EQ(entriesOf(dir), (std::vector<std::string>{"cable.txt", "twin.txt"}));
}

// A pipe in place of the file is refused at once, when saving and when
// appending, instead of waiting for ever for a reader.
TEST_F(FileStoreTest, PipeIsRefusedWithoutWaiting) {
    const fs::path pipe = dir / "result.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path link = dir / "link.txt";
    fs::create_symlink(pipe, link);
    for (const bool append : {false, true}) {
        for (const fs::path& target : {pipe, link}) {
            SCOPED_TRACE(target.filename().string() + (append ? " append" : " replace"));
            auto save = std::async(std::launch::async, [&] {
                return errorOf([&] {
                    if (append)
                        common::appendToFile(target, "x");
                    else
                        common::replaceFileContents(target, "x");
                });
            });
            if (save.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                // Let the blocked writer go before failing.
                const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                save.wait();
                ::close(reader);
                ADD_FAILURE() << "the save waited for a reader";
                continue;
            }
            EXPECT_EQ(save.get(), "File access denied");
        }
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(FileStoreTest, ReplaceKeepsTheModeOfTheFileItReplaces) {
    const fs::path file = dir / "mode.txt";
    common::replaceFileContents(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    common::replaceFileContents(file, "new");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A device is no file to save in: it is refused as reading refuses it, and
// stays the device it was.
TEST(FileStoreDevice, DevicesAreRefusedAndStayDevices) {
    for (const char* device : {"/dev/full", "/dev/null"}) {
        SCOPED_TRACE(device);
        if (!fs::exists(device))
            continue;
        for (const bool append : {false, true}) {
            try {
                if (append)
                    common::appendToFile(device, "x");
                else
                    common::replaceFileContents(device, "report\r\n");
                ADD_FAILURE() << "a device was written";
            } catch (const common::RuntimeError& e) {
                EXPECT_STREQ(e.what(), "File access denied");
            }
        }
        EXPECT_TRUE(fs::is_character_file(device));
    }
}

TEST(FileStoreDevice, DevicesAreNotReadAsFiles) {
    if (!fs::exists("/dev/zero"))
        GTEST_SKIP() << "no /dev/zero on this system";
    EXPECT_THROW(common::readFileBytes("/dev/zero"), common::RuntimeError);
    for (const auto pipes : {common::FileReader::Pipes::Refused, common::FileReader::Pipes::Read})
        EXPECT_THROW(common::FileReader("/dev/zero", pipes), common::RuntimeError);
}

// A file read in pieces fills each piece and knows its size from the start.
TEST_F(FileStoreTest, FileReaderFillsEachPieceOfARegularFile) {
    const fs::path file = dir / "rows.txt";
    common::replaceFileContents(file, "0123456789abc");
    common::FileReader reader(file);
    EXPECT_EQ(reader.size(), 13U);
    std::string text;
    char piece[5];
    std::vector<std::size_t> counts;
    while (const std::size_t n = reader.read(piece)) {
        counts.push_back(n);
        text.append(piece, n);
    }
    EXPECT_EQ(text, "0123456789abc");
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 5, 3}));
    EXPECT_EQ(errorOf([&] { common::FileReader{dir / "missing.txt"}; }), "File not found");
    EXPECT_EQ(errorOf([&] { common::FileReader{dir}; }), "File access denied");
}

// A pipe is refused unless the caller reads it as it comes; then each read
// hands over what the writer has written so far, while the writer waits for
// it to be taken.
TEST_F(FileStoreTest, FileReaderReadsAPipeAsItComes) {
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(errorOf([&] { common::FileReader{pipe}; }), "File access denied");

    std::promise<void> taken;
    std::thread writer([&pipe, done = taken.get_future()] {
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "first\n", 6), 6);
        // A reader that waited for a full piece would only see both lines
        // together once this gives up.
        done.wait_for(std::chrono::seconds(5));
        EXPECT_EQ(::write(fd, "second\n", 7), 7);
        ::close(fd);
    });
    common::FileReader reader(pipe, common::FileReader::Pipes::Read);
    char piece[64];
    const std::size_t first = reader.read(piece);
    taken.set_value();
    EXPECT_EQ(std::string(piece, first), "first\n");
    std::string rest;
    while (const std::size_t n = reader.read(piece)) rest.append(piece, n);
    writer.join();
    EXPECT_EQ(rest, "second\n");
    EXPECT_EQ(reader.size(), 0U);
}

}  // namespace

namespace {

// A disk that gives out part-way through a write, made two ways: a small file
// system that fills up (where the tests may mount one) and a limit on the size
// of files (always). The earlier file comes through byte for byte, with
// nothing beside it, and once there is room again the same write goes in once.
enum class Fault { SmallFileSystem, FileSizeLimit };

class DiskFaultTest : public ::testing::TestWithParam<Fault> {
  protected:
    void SetUp() override {
        if (GetParam() == Fault::SmallFileSystem) {
            smallFs = std::make_unique<testsupport::SmallFileSystem>(64 * 1024);
            if (!smallFs->made())
                GTEST_SKIP() << smallFs->whyNot();
            folder = smallFs->path();
        } else {
            std::string name = fs::temp_directory_path() / "kelvane-diskfault-XXXXXX";
            ASSERT_NE(::mkdtemp(name.data()), nullptr);
            folder = name;
            ownFolder = true;
        }
        common::replaceFileContents(folder / "result.txt", earlier);
    }
    void TearDown() override {
        limit.reset();
        if (ownFolder)
            fs::remove_all(folder);
    }
    // From here on about `room` bytes more go into `file` (of `fileSize` bytes).
    void runOutOfSpace(std::size_t room, std::uintmax_t fileSize) {
        if (smallFs) {
            ASSERT_TRUE(smallFs->fillLeaving(room));
        } else {
            limit =
                std::make_unique<testsupport::FileSizeLimit>(static_cast<off_t>(fileSize + room));
        }
    }
    void makeRoom() {
        if (smallFs)
            smallFs->removeFiller();
        limit.reset();
    }
    std::string expectedError() const {
        return GetParam() == Fault::SmallFileSystem ? "I/O error 28" : "I/O error 27";
    }
    static std::string errorOf(auto&& f) {
        try {
            f();
        } catch (const common::RuntimeError& e) {
            return e.what();
        }
        return "no error";
    }

    const std::string earlier = "\r\nblock 1\r\n" + std::string(5000, 'a') + "\r\n";
    const std::string block = "\r\nblock 2\r\n" + std::string(40000, 'b') + "\r\n";
    std::unique_ptr<testsupport::SmallFileSystem> smallFs;
    std::unique_ptr<testsupport::FileSizeLimit> limit;
    fs::path folder;
    bool ownFolder = false;
};

TEST_P(DiskFaultTest, AppendThatFailsPartWayLeavesTheFileAsItWas) {
    const fs::path file = folder / "result.txt";
    runOutOfSpace(8192, fs::file_size(file));
    EXPECT_EQ(errorOf([&] { common::appendToFile(file, block); }), expectedError());
    EXPECT_EQ(common::readFileBytes(file), earlier);
    makeRoom();
    common::appendToFile(file, block);
    EXPECT_EQ(common::readFileBytes(file), earlier + block);
}

TEST_P(DiskFaultTest, ReplaceThatFailsPartWayLeavesTheFileAsItWas) {
    const fs::path file = folder / "result.txt";
    runOutOfSpace(8192, 0);
    const std::vector<std::string> before = entriesOf(folder);
    EXPECT_EQ(errorOf([&] { common::replaceFileContents(file, block); }), expectedError());
    EXPECT_EQ(common::readFileBytes(file), earlier);
    EXPECT_EQ(entriesOf(folder), before);
    makeRoom();
    common::replaceFileContents(file, block);
    EXPECT_EQ(common::readFileBytes(file), block);
}

INSTANTIATE_TEST_SUITE_P(FileStore, DiskFaultTest,
                         ::testing::Values(Fault::SmallFileSystem, Fault::FileSizeLimit),
                         [](const auto& info) {
                             return info.param == Fault::SmallFileSystem ? "SmallFileSystem"
                                                                         : "FileSizeLimit";
                         });

// The files a process has open in `folder`, as the system shows them.
std::vector<fs::path> openFilesIn(pid_t pid, const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const fs::path target = fs::read_symlink(fd.path(), ec);
        if (!ec && target.parent_path() == folder)
            files.push_back(fd.path());
    }
    return files;
}

bool unnamedFilesWork(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A save killed while its bytes go out (kill -9, nothing to clean up) leaves
// the earlier file as it was and nothing beside it. A child process saves a
// large file; it is stopped as soon as it has a file open in the folder, and
// killed there, unless the new file was complete and already named (the
// instant before the rename), in which case the round is repeated.
TEST_F(FileStoreTest, KilledSaveLeavesTheEarlierFileAndNothingBesideIt) {
    if (!unnamedFilesWork(dir))
        GTEST_SKIP() << "the file system of " << dir << " has no unnamed files, so a save "
                     << "shows a temporary file beside the target while it writes";
    const fs::path file = dir / "cable.txt";
    common::replaceFileContents(file, "earlier\r\n");
    const std::string large(64 << 20, 'x');
    const fs::path folder = fs::canonical(dir);
    bool killedMidWrite = false;
    for (int round = 0; round < 5 && !killedMidWrite; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                common::replaceFileContents(file, large);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            const std::vector<fs::path> open = openFilesIn(child, folder);
            if (open.empty())
                continue;
            ::kill(child, SIGSTOP);
            std::error_code ec;
            const bool unnamed =
                fs::read_symlink(open.front(), ec).string().ends_with(" (deleted)");
            const auto written = fs::file_size(open.front(), ec);
            if (unnamed || (!ec && written < large.size())) {
                ::kill(child, SIGKILL);
                killedMidWrite = true;
            } else {
                ::kill(child, SIGCONT);
            }
            ::waitpid(child, &status, 0);
            break;
        }
        if (!killedMidWrite) {
            // The save got through: start the next round from the earlier file.
            common::replaceFileContents(file, "earlier\r\n");
        }
    }
    ASSERT_TRUE(killedMidWrite) << "the save was never caught while writing";
    EXPECT_EQ(common::readFileBytes(file), "earlier\r\n");
    EXPECT_EQ(entriesOf(dir), std::vector<std::string>{"cable.txt"});
}

// Where the process may (root may), the new file keeps the owner and group of
// the one it replaces, and its mode.
TEST_F(FileStoreTest, ReplaceKeepsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const fs::path file = dir / "owned.txt";
    common::replaceFileContents(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    common::replaceFileContents(file, "new");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(common::readFileBytes(file), "new");
}

// A shared file (mode 666, another user's) in a sticky folder open to all
// (mode 1777, like /tmp, also another user's): an ordinary user may write the
// file but not rename a new one over it, so the save rewrites it in place. The
// fixture needs a second user, so root makes it and an ordinary user ("nobody",
// as the permission tests run) saves in a child process.
TEST_F(FileStoreTest, StickyFolderStillSavesAnotherUsersWritableFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make another user's file for an ordinary user to save";
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path file = shared / "result.txt";
    common::replaceFileContents(file, "earlier\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const std::string longer = "a longer text than before\r\n";

    // 0: saved; 1: an error, written to the pipe; 2: could not become nobody.
    int messages[2];
    ASSERT_EQ(::pipe(messages), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(messages[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        try {
            common::replaceFileContents(file, longer);
            common::replaceFileContents(file, "short\r\n");
            common::replaceFileContents(file, longer);
        } catch (const common::RuntimeError& e) {
            const std::string what = e.what();
            if (::write(messages[1], what.data(), what.size()) < 0)
                ::_exit(3);
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(messages[1]);
    char text[256] = {};
    const ssize_t n = ::read(messages[0], text, sizeof text - 1);
    ::close(messages[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << (n > 0 ? text : "");
    EXPECT_EQ(common::readFileBytes(file), longer);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    EXPECT_EQ(entriesOf(shared), std::vector<std::string>{"result.txt"});
}

}  // namespace
