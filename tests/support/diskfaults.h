// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disks that give out in the middle of a write, for the tests of the writers:
// a small file system that fills up (where the test may mount one) and a limit
// on the size of the files this process writes (always possible). Either way a
// write stops part-way, as on a full disk, and the next write fails.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace testsupport {

// A tmpfs of a few KiB on a fresh folder, mounted in a mount namespace of this
// process's own: no other process sees it, and it goes with the process
// whatever becomes of the test. Mounting needs root; whyNot() says what failed
// when it could not be made.
class SmallFileSystem {
  public:
    explicit SmallFileSystem(std::size_t bytes) {
        std::string folder = (std::filesystem::temp_directory_path() / "kelvane-smallfs-XXXXXX");
        if (::mkdtemp(folder.data()) == nullptr) {
            m_whyNot = failure("mkdtemp");
            return;
        }
        m_path = folder;
        if (::unshare(CLONE_NEWNS) != 0) {
            m_whyNot = failure("a mount namespace of its own");
            return;
        }
        // Mounts made from here on must not show in the namespace we came from.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_whyNot = failure("private mounts");
            return;
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::mount("kelvane-smallfs", m_path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.c_str()) != 0) {
            m_whyNot = failure("a tmpfs");
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem() {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
        if (!m_path.empty())
            ::rmdir(m_path.c_str());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool made() const { return m_mounted; }
    const std::string& whyNot() const { return m_whyNot; }
    const std::filesystem::path& path() const { return m_path; }

    // Takes all the space that is left but about `room` bytes with the file
    // "filler". False when the file system did not fill up.
    bool fillLeaving(std::size_t room) {
        const std::filesystem::path filler = m_path / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::string chunk(4096, 'f');
        off_t size = 0;
        for (;;) {
            const ssize_t n = ::write(fd, chunk.data(), chunk.size());
            if (n <= 0)
                break;
            size += n;
        }
        const bool full = errno == ENOSPC;
        const off_t keep = size > static_cast<off_t>(room) ? size - static_cast<off_t>(room) : 0;
        const bool cut = ::ftruncate(fd, keep) == 0;
        ::close(fd);
        return full && cut;
    }
    void removeFiller() { std::filesystem::remove(m_path / "filler"); }

  private:
    static std::string failure(const char* what) {
        return std::string("cannot make ") + what + ": " + std::strerror(errno);
    }

    std::filesystem::path m_path;
    bool m_mounted = false;
    std::string m_whyNot;
};

// Limits the size of the files this process writes to `bytes` (an append to a
// file of that size or more fails at once). A write across the limit stops
// there and the next fails with "file too large"; the signal the system sends
// with it is ignored meanwhile. Undone when it goes.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(off_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_before{};
    sighandler_t m_handler = SIG_DFL;
};

}  // namespace testsupport
