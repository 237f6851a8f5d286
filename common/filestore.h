// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disk side of every reader and writer: whole-file reads, safe replacement
// and appends. Errors come out as the mapped RuntimeError texts.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// Reads the whole file. A folder, device or pipe in place of the file is
// "File access denied".
std::string readFileBytes(const std::filesystem::path& path);

// A file read from its start to its end in pieces, for inputs too large to
// hold twice or handled as they come (a batch of circuits may be larger than
// memory). Opening makes the same checks as readFileBytes, except that a pipe
// may be let through: then it is read as it comes, so `--batch /dev/stdin`
// reads what another program writes. The file is closed with the object.
class FileReader {
  public:
    enum class Pipes { Refused, Read };
    explicit FileReader(const std::filesystem::path& path, Pipes pipes = Pipes::Refused);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The size when it was opened; 0 for a pipe.
    std::uint64_t size() const noexcept { return m_size; }
    // Reads what is there, up to the size of `buffer`, and returns how many
    // bytes it read: 0 only at the end. A regular file fills the buffer as far
    // as it goes; a pipe hands over what has been written so far.
    std::size_t read(std::span<char> buffer);

  private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uint64_t m_size = 0;
    bool m_regular = false;
};

// Replaces the file with `bytes`. The new contents are written into an unnamed
// file in the same folder (a short hidden named one where the file system has
// no unnamed files), flushed to disk, and renamed over the target only when
// complete; the folder is then synced. A failed or killed write leaves any
// earlier file untouched and nothing beside it. The new file keeps the mode of
// the one it replaces, and its owner and group as far as the process may.
// Through a symbolic link the file it names is written, and made when it does
// not exist yet. A folder, pipe, device or other file that is not a regular
// file is refused at once ("File access denied"), as reading refuses it. A
// writable file that the folder does not let this process replace (a folder
// that refuses new files, a sticky folder such as /tmp holding another user's
// file) and a file with more than one name (hard links, which a new file would
// split) are rewritten in place (see filestore.cpp for what that gives up).
void replaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// The same for contents too large to build in memory first: `produce` hands
// the bytes in pieces, in order, to the writer it is given. An error of the
// writer or of `produce` counts as a failed write.
using ByteWriter = std::function<void(std::string_view)>;
using ByteProducer = std::function<void(const ByteWriter&)>;
void replaceFileContents(const std::filesystem::path& requested, const ByteProducer& produce);

// Appends `bytes` to an existing regular file ("File not found" when it has
// gone, "File access denied" for a pipe or device) and flushes them to disk. All or nothing: a
// write that fails part-way (a full disk) cuts the file back to the length it had.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace common
