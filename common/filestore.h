#pragma once
// The disk side of every reader and writer: whole-file reads, safe replacement
// and appends. Errors come out as the mapped RuntimeError texts.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace common {

// Reads the whole file. A folder, device or pipe in place of the file is
// "File access denied".
std::string readFileBytes(const std::filesystem::path& path);

// Reads a file from its start to its end in pieces, for inputs handled as
// they come (a batch of circuits may be larger than memory). A folder or a
// device in place of the file is "File access denied"; a pipe is read as it
// comes, so `--batch /dev/stdin` reads what another program writes.
class FileReader {
  public:
    explicit FileReader(const std::filesystem::path& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Reads up to `size` bytes into `buffer` and returns how many; 0 at the end.
    std::size_t read(char* buffer, std::size_t size);

  private:
    std::filesystem::path m_path;
    int m_fd = -1;
};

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

// Appends `bytes` to an existing file ("File not found" when it has gone) and
// flushes them to disk. All or nothing: a write that fails part-way (a full
// disk) cuts the file back to the length it had.
void appendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace common
