#pragma once
// The disk side of every reader and writer: whole-file reads, safe replacement
// and appends. Errors come out as the mapped RuntimeError texts.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// A file opened for reading in pieces, for files too large to hold twice.
// Opening makes the same checks as readFileBytes; the file is closed with the
// object.
class InputFile {
  public:
    explicit InputFile(const std::filesystem::path& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The size when it was opened.
    std::uint64_t size() const noexcept { return m_size; }
    // Fills `buffer` as far as the file goes; returns the number of bytes
    // read, 0 at the end of the file.
    std::size_t read(std::span<char> buffer);

  private:
    std::filesystem::path m_path;
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

// Reads the whole file. A folder, device or pipe in place of the file is
// "File access denied".
std::string readFileBytes(const std::filesystem::path& path);

// Replaces the file with `bytes`. The new contents are written into an unnamed
// file in the same folder (a hidden named one where the file system has no
// unnamed files), flushed to disk, and renamed over the target only when
// complete; the folder is then synced. A failed or killed write leaves any
// earlier file untouched and nothing beside it. The new file keeps the mode of
// the one it replaces, and its owner and group as far as the process may;
// through a symbolic link the linked file is replaced; a device or pipe is
// written in place. A writable file in a folder that refuses new files is
// rewritten in place (see filestore.cpp for what that gives up).
void replaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// The same for contents too large to build in memory first: `produce` hands
// the bytes in pieces, in order, to the writer it is given. An error of the
// writer or of `produce` counts as a failed write.
using ByteWriter = std::function<void(std::string_view)>;
using ByteProducer = std::function<void(const ByteWriter&)>;
void replaceFileContents(const std::filesystem::path& path, const ByteProducer& produce);

// Appends `bytes` to an existing file ("File not found" when it has gone) and
// flushes them to disk. All or nothing: a write that fails part-way (a full
// disk) cuts the file back to the length it had.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace common
