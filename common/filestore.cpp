#include "filestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "runtimeerror.h"

namespace common {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) noexcept : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const noexcept { return m_fd; }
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

void rejectFolder(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        throw RuntimeError::fileAccessDenied();
    }
}

// Writes straight into an existing file that is not a regular file (a device
// such as /dev/full, a pipe): renaming over it would replace the device itself.
void overwriteInPlace(const std::filesystem::path& path, std::string_view bytes) {
    FileDescriptor fd = openOrThrow(path, O_WRONLY | O_TRUNC);
    writeAll(fd.get(), bytes, path);
    if (const int err = fd.close(); err != 0) {
        throw fileError(err, path);
    }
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
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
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

void replaceFileContents(const std::filesystem::path& requested, std::string_view bytes) {
    rejectFolder(requested);
    // Replace the file a symbolic link points to, not the link.
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::is_symlink(requested, ec)
                                           ? std::filesystem::weakly_canonical(requested, ec)
                                           : requested;
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        overwriteInPlace(path, bytes);
        return;
    }
    // A read-only file stays as it is, although the folder would allow
    // renaming a new file over it.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        throw fileError(errno, path);
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    const int raw = ::mkstemp(pattern.data());
    if (raw < 0) {
        throw fileError(errno, path);
    }
    const std::filesystem::path temp = pattern;
    FileDescriptor fd(raw);
    try {
        // mkstemp creates the file for its owner only: give it the mode of the
        // file it replaces, or the usual mode of a new file.
        mode_t mode = existing.st_mode & 07777;
        if (!exists) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd.get(), mode);
        writeAll(fd.get(), bytes, path);
        if (::fsync(fd.get()) != 0) {
            throw fileError(errno, path);
        }
        if (const int err = fd.close(); err != 0) {
            throw fileError(err, path);
        }
        rejectFolder(path);
        if (::rename(temp.c_str(), path.c_str()) != 0) {
            throw fileError(errno, path);
        }
    } catch (...) {
        std::filesystem::remove(temp, ec);
        throw;
    }
}

void appendToFile(const std::filesystem::path& path, std::string_view bytes) {
    rejectFolder(path);
    FileDescriptor fd = openOrThrow(path, O_WRONLY | O_CREAT | O_APPEND);
    writeAll(fd.get(), bytes, path);
    if (const int err = fd.close(); err != 0) {
        throw fileError(err, path);
    }
}

}  // namespace common
