// SPDX-License-Identifier: GPL-3.0-or-later
#include "filestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <utility>

#include "runtimeerror.h"

namespace common {
namespace {

// Takes the result of a step that goes as far as the process may, or that
// follows an error already on its way to the user: whether it worked changes
// nothing. (A cast to void does not quiet the compilers' unused-result checks.)
void bestEffort(int /*result*/) noexcept {}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) noexcept : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.release()) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const noexcept { return m_fd; }
    // Hands the descriptor over to the caller, who closes it.
    int release() noexcept { return std::exchange(m_fd, -1); }
    // Closes now so that a failing close (a full disk on some file systems)
    // is reported; returns errno or 0.
    int close() noexcept {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0 ? 0 : errno;
    }

  private:
    int m_fd;
};

FileDescriptor openOrThrow(const std::filesystem::path& path, int flags, mode_t mode = 0666) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) {
        throw fileError(errno, path);
    }
    return FileDescriptor(fd);
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fileError(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Writes `bytes` at `offset` without moving the file position.
bool writeAllAt(int fd, std::string_view bytes, off_t offset) noexcept {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

std::string readAll(int fd, const std::filesystem::path& path) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fileError(errno, path);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void syncOrThrow(int fd, const std::filesystem::path& path) {
    if (::fsync(fd) != 0) {
        throw fileError(errno, path);
    }
}

void rejectFolder(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw RuntimeError::fileAccessDenied();
    }
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// Opens an existing file for writing only when it is a regular file. A pipe
// or a device is refused at once, as reading refuses it: a pipe without a
// reader would block the window for ever, and a device is no file to save in.
// The file is opened without waiting (a pipe put in its place since it was
// looked at cannot block either) and checked once it is open.
FileDescriptor openRegularForWriting(const std::filesystem::path& path, int flags) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw RuntimeError::fileAccessDenied();
    }
    FileDescriptor fd = openOrThrow(path, flags | O_NONBLOCK | O_NOCTTY);
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw RuntimeError::fileAccessDenied();
    }
    const int status = ::fcntl(fd.get(), F_GETFL);
    if (status == -1 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) == -1) {
        throw fileError(errno, path);
    }
    return fd;
}

// The file is written in place, as a plain save would: where the folder
// refuses a new file but the file itself may be written (mode 666 in a folder
// of mode 555), where the folder is sticky (like /tmp) and lets only the
// file's owner rename over it, and where the file has more than one name (a
// hard link), which a new file would split from the others.
// This gives up what the temporary file buys: a crash or a kill while the
// bytes go out leaves a mixture of old and new contents. A write that fails
// (a full disk) puts the earlier bytes back, which fit where they were. Saving
// at all is worth that risk here, since the only other outcome is an error
// that leaves the user no way to keep the edits in this file.
void rewriteInPlace(const std::filesystem::path& path, const ByteProducer& produce) {
    FileDescriptor fd = openRegularForWriting(path, O_RDWR);
    const std::string earlier = readAll(fd.get(), path);
    off_t size = 0;
    try {
        produce([&](std::string_view bytes) {
            if (!writeAllAt(fd.get(), bytes, size)) {
                throw fileError(errno, path);
            }
            size += static_cast<off_t>(bytes.size());
        });
        if (::ftruncate(fd.get(), size) != 0 || ::fsync(fd.get()) != 0) {
            throw fileError(errno, path);
        }
    } catch (...) {
        if (writeAllAt(fd.get(), earlier, 0)) {
            bestEffort(::ftruncate(fd.get(), static_cast<off_t>(earlier.size())));
        }
        throw;
    }
    if (const int err = fd.close(); err != 0) {
        throw fileError(err, path);
    }
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the new contents the owner, group and mode of the file they replace,
// as far as the process may: an ordinary user cannot give a file away, but may
// keep a group of which it is a member. The owner goes first because changing
// it clears the set-user-ID and set-group-ID bits.
void takeOverAttributes(int fd, const struct stat* existing) {
    if (existing == nullptr) {
        bestEffort(::fchmod(fd, newFileMode()));
        return;
    }
    if (::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
        bestEffort(::fchown(fd, static_cast<uid_t>(-1), existing->st_gid));
    }
    bestEffort(::fchmod(fd, existing->st_mode & 07777));
}

// Temporary files beside the target are hidden and short: a name built from
// the target's would outgrow the 255 bytes a name may have when the target's
// own name comes close to that.
constexpr std::string_view kTemporaryPrefix = ".saving-";

// A name for the finished file beside the target, hidden and not yet taken.
std::filesystem::path temporaryName(const std::filesystem::path& path) {
    static std::mt19937 random{std::random_device{}()};
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name(kTemporaryPrefix);
    for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return folderOf(path) / name;
}

// Links the complete unnamed file `fd` into the folder under a fresh name.
std::filesystem::path nameUnnamedFile(int fd, const std::filesystem::path& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (;;) {
        std::filesystem::path name = temporaryName(path);
        int rc = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (rc != 0 && errno == ENOENT) {
            // No /proc: the direct way, which some systems allow only to
            // privileged processes.
            rc = ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
        }
        if (rc == 0) {
            return name;
        }
        if (errno != EEXIST) {
            throw fileError(errno, path);
        }
    }
}

// Puts the complete file `temp` in place of `path` and makes the new name
// durable. The folder's sync is not checked: by then the new contents are in
// place, and some file systems cannot sync a folder at all.
void renameIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& path) {
    if (std::error_code ec; std::filesystem::is_directory(path, ec)) {
        ::unlink(temp.c_str());
        throw RuntimeError::fileAccessDenied();
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw fileError(err, path);
    }
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        bestEffort(::fsync(folder));
        ::close(folder);
    }
}

// Writes into a file without a name, so nothing shows beside the target while
// the bytes go out and nothing is left behind when the program is killed. It
// gets a name only when complete, and only for the instant before the rename.
// False when the file system (or the kernel) has no unnamed files, or the
// folder refuses them; the caller then tries a named temporary.
bool replaceThroughUnnamedFile(const std::filesystem::path& path, const ByteProducer& produce,
                               const struct stat* existing) {
    const int raw = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (raw < 0) {
        return false;
    }
    FileDescriptor fd(raw);
    takeOverAttributes(fd.get(), existing);
    produce([&](std::string_view bytes) { writeAll(fd.get(), bytes, path); });
    syncOrThrow(fd.get(), path);
    const std::filesystem::path temp = nameUnnamedFile(fd.get(), path);
    if (const int err = fd.close(); err != 0) {
        ::unlink(temp.c_str());
        throw fileError(err, path);
    }
    renameIntoPlace(temp, path);
    return true;
}

// The named temporary: visible beside the target while it is written, and
// left there if the program is killed meanwhile. Removed on every failure.
// False when the folder refuses it for want of permission.
bool replaceThroughNamedFile(const std::filesystem::path& path, const ByteProducer& produce,
                             const struct stat* existing) {
    std::string pattern = (folderOf(path) / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    const int raw = ::mkstemp(pattern.data());
    if (raw < 0) {
        if ((errno == EACCES || errno == EPERM) && existing != nullptr) {
            return false;
        }
        throw fileError(errno, path);
    }
    const std::filesystem::path temp = pattern;
    FileDescriptor fd(raw);
    try {
        takeOverAttributes(fd.get(), existing);
        produce([&](std::string_view bytes) { writeAll(fd.get(), bytes, path); });
        syncOrThrow(fd.get(), path);
        if (const int err = fd.close(); err != 0) {
            throw fileError(err, path);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    renameIntoPlace(temp, path);
    return true;
}

// The file a save through `path` writes: the end of its chain of symbolic
// links, whether that file exists or not (a link to a file not yet made
// makes it), or `path` itself.
std::filesystem::path linkedFile(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    // As many links as the system follows before it gives up (ELOOP).
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) {
            return file;
        }
        if (hops == 40) {
            throw fileError(ELOOP, path);
        }
        file = target.is_absolute() ? target : folderOf(file) / target;
    }
}

// True when the file lies in a sticky folder (such as /tmp) where the process
// may write the file but not rename another over it: only the owner of the
// file or of the folder, or a process with the right to ignore that, may.
bool stickyFolderKeepsIt(const std::filesystem::path& path, const struct stat& file) {
    struct stat folder {};
    if (::stat(folderOf(path).c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) {
        return false;
    }
    const uid_t self = ::geteuid();
    return self != 0 && file.st_uid != self && folder.st_uid != self;
}

}  // namespace

std::string readFileBytes(const std::filesystem::path& path) {
    rejectFolder(path);
    // Only regular files are data: a device such as /dev/zero would never end
    // and a pipe would block the window.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw RuntimeError::fileAccessDenied();
    }
    FileDescriptor fd = openOrThrow(path, O_RDONLY);
    return readAll(fd.get(), path);
}

FileReader::FileReader(const std::filesystem::path& path, Pipes pipes) : m_path(path) {
    rejectFolder(path);
    // Only regular files are data (and pipes where the caller reads them as
    // they come): a device such as /dev/zero would never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) &&
        !(pipes == Pipes::Read && S_ISFIFO(info.st_mode))) {
        throw RuntimeError::fileAccessDenied();
    }
    m_fd = openOrThrow(path, O_RDONLY).release();
    if (::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode)) {
        m_size = static_cast<std::uint64_t>(info.st_size);
        m_regular = true;
    }
}

FileReader::~FileReader() {
    ::close(m_fd);
}

std::size_t FileReader::read(std::span<char> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t n = ::read(m_fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw fileError(errno, m_path);
        }
        filled += static_cast<std::size_t>(n);
        // A pipe's writer may be waiting for what it has written so far to
        // be handled.
        if (n == 0 || !m_regular)
            break;
    }
    return filled;
}

void replaceFileContents(const std::filesystem::path& path, std::string_view bytes) {
    replaceFileContents(path, [bytes](const ByteWriter& write) { write(bytes); });
}

void replaceFileContents(const std::filesystem::path& requested, const ByteProducer& produce) {
    rejectFolder(requested);
    const std::filesystem::path path = linkedFile(requested);
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        throw RuntimeError::fileAccessDenied();
    }
    // A read-only file stays as it is, although the folder would allow
    // renaming a new file over it.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        throw fileError(errno, path);
    }
    if (exists && (info.st_nlink > 1 || stickyFolderKeepsIt(path, info))) {
        rewriteInPlace(path, produce);
        return;
    }
    const struct stat* existing = exists ? &info : nullptr;
    if (!replaceThroughUnnamedFile(path, produce, existing) &&
        !replaceThroughNamedFile(path, produce, existing)) {
        rewriteInPlace(path, produce);
    }
}

void appendToFile(const std::filesystem::path& path, std::string_view bytes) {
    rejectFolder(path);
    FileDescriptor fd = openRegularForWriting(path, O_WRONLY | O_APPEND);
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) {
        throw fileError(errno, path);
    }
    try {
        writeAll(fd.get(), bytes, path);
        syncOrThrow(fd.get(), path);
    } catch (...) {
        // Cut off whatever part of the bytes went in: the file is as it was.
        if (::ftruncate(fd.get(), before.st_size) == 0) {
            bestEffort(::fsync(fd.get()));
        }
        throw;
    }
    if (const int err = fd.close(); err != 0) {
        bestEffort(::truncate(path.c_str(), before.st_size));
        throw fileError(err, path);
    }
}

}  // namespace common
