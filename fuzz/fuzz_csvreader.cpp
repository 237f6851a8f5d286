// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-calc's streaming table reader, fed its bytes in pieces of arbitrary
// sizes (a pipe hands over what has been written so far), reads the same rows,
// lines, cells and errors as from one piece. The first bytes of the input
// choose the piece sizes, the rest is the table.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "kelvane/cli/csvtable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t sizeCount = 1 + data[0] % 8;
    if (size < 1 + sizeCount)
        return 0;
    std::vector<std::size_t> pieces;
    for (std::size_t i = 0; i < sizeCount; ++i) pieces.push_back(1 + data[1 + i] % 64);
    const std::string_view table(reinterpret_cast<const char*>(data) + 1 + sizeCount,
                                 size - 1 - sizeCount);

    const auto whole = kelvanecalc::parseCsv(table);
    std::string_view rest = table;
    std::size_t k = 0;
    kelvanecalc::CsvReader reader([&](char* buffer, std::size_t room) {
        const std::size_t n = std::min({room, pieces[k++ % pieces.size()], rest.size()});
        std::memcpy(buffer, rest.data(), n);
        rest.remove_prefix(n);
        return n;
    });
    std::size_t row = 0;
    while (reader.next()) {
        if (row == whole.size())
            std::abort();
        const auto& expected = whole[row++];
        if (reader.line() != expected.line || reader.error() != expected.error ||
            !std::equal(reader.cells().begin(), reader.cells().end(), expected.cells.begin(),
                        expected.cells.end()))
            std::abort();
    }
    if (row != whole.size())
        std::abort();
    return 0;
}
