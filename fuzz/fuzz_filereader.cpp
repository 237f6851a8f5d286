// SPDX-License-Identifier: GPL-3.0-or-later
// common::FileReader over a file of arbitrary contents, read in pieces of
// arbitrary sizes: the pieces put together are the file, each read of a
// regular file fills its piece unless the file ends in it, the end comes only
// once everything is read, and the size is known from the start. The first
// bytes of the input choose the piece sizes, the rest is the file, held in
// memory (memfd) and opened by its path like any file.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/filestore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t sizeCount = 1 + data[0] % 8;
    if (size < 1 + sizeCount)
        return 0;
    std::vector<std::size_t> pieces;
    for (std::size_t i = 0; i < sizeCount; ++i) pieces.push_back(1 + data[1 + i] * 37 % 9000);
    const std::string_view contents(reinterpret_cast<const char*>(data) + 1 + sizeCount,
                                    size - 1 - sizeCount);

    const int fd = ::memfd_create("fuzz_filereader", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    if (::write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()))
        std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    {
        common::FileReader reader(path);
        if (reader.size() != contents.size())
            std::abort();
        std::string read;
        std::vector<char> buffer;
        for (std::size_t k = 0;; ++k) {
            buffer.assign(pieces[k % pieces.size()], '\0');
            const std::size_t n = reader.read(buffer);
            if (n > buffer.size())
                std::abort();
            const std::size_t left = contents.size() - read.size();
            // A regular file fills the piece as far as it goes.
            if (n != std::min(buffer.size(), left))
                std::abort();
            if (n == 0)
                break;
            read.append(buffer.data(), n);
        }
        if (read != contents || read != common::readFileBytes(path))
            std::abort();
    }
    ::close(fd);
    return 0;
}
