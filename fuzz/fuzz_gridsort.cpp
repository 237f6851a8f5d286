// SPDX-License-Identifier: GPL-3.0-or-later
// Lumoset's grid over arbitrary bytes. Reading: a cable data file handed over
// in pieces of arbitrary sizes fills the grid as reading it whole does, with
// the same error. Tidy-up and sort: on a small grid of arbitrary cell texts,
// tidyUp() turns every cell into a number, and sortBySection() leaves the rows
// in exactly the order of the literal exchange sort the editor is defined by
// (for each row b, every later row d exchanged with b when b's section is
// greater), compared by the sections' values as extended floats.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numbertext.h"
#include "common/runtimeerror.h"
#include "lumoset/core/cablegrid.h"
#include "lumoset/core/gridfile.h"

namespace {

using lumoset::CableGrid;
using lumoset::kColumnCount;

std::vector<std::string> allCells(const CableGrid& grid) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < kColumnCount; ++c) cells.push_back(grid.cell(r, c));
    return cells;
}

// Reads `bytes` into a grid, whole or in pieces; the grid and the error text.
std::pair<std::vector<std::string>, std::string> readGrid(std::string_view bytes,
                                                          std::size_t piece) {
    CableGrid grid;
    std::string error;
    try {
        if (piece == 0) {
            lumoset::readGridRows(bytes, grid);
        } else {
            lumoset::GridFileReader reader(grid);
            while (!reader.finished()) {
                const std::span<char> space = reader.space();
                const std::size_t n = std::min({space.size(), piece, bytes.size()});
                std::memcpy(space.data(), bytes.data(), n);
                bytes.remove_prefix(n);
                reader.take(n, bytes.empty());
            }
        }
    } catch (const common::RuntimeError& e) {
        error = e.what();
    }
    return {allCells(grid), error};
}

void checkReading(std::string_view bytes, std::size_t piece) {
    if (readGrid(bytes, 0) != readGrid(bytes, piece))
        std::abort();
}

// The texts a fuzzed cell may hold: mostly numbers near each other, so that
// equal sections and ties in value with different texts are common.
std::string cellText(std::uint8_t a, std::uint8_t b) {
    static constexpr const char* kTexts[] = {"0",
                                             "1",
                                             "1.0",
                                             "01",
                                             "2.5",
                                             "2.50",
                                             "10",
                                             "1E1",
                                             "16",
                                             "-3",
                                             "",
                                             ".",
                                             "5.",
                                             "x",
                                             "1e400",
                                             "0.1",
                                             "0.10000000000000001",
                                             "95",
                                             "1 ",
                                             " 2",
                                             "4.9E-324",
                                             "abc",
                                             "25",
                                             "35"};
    constexpr std::size_t n = sizeof kTexts / sizeof kTexts[0];
    if (a % 8 == 0)
        return std::to_string(b);  // any small whole number
    return kTexts[(a + 7u * b) % n];
}

// Small grids of the texts above, where ties and texts of equal value are
// common; or, when the top bit of the first byte is set, grids of up to 600
// rows of whole numbers, drawn from a generator the next bytes seed, with as
// few as 2 or as many as 1000 different values: large groups of equal keys
// between smaller ones take the sort's routes for long turning runs, and more
// than a few hundred different keys its routes for many keys.
std::vector<std::string> sectionTexts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts;
    if (data[0] & 0x80) {
        if (size < 4)
            return texts;
        const std::size_t rows = 2 + (data[1] | data[2] << 8) % 599;
        const unsigned range = 2 + (data[0] & 0x7F) * (data[3] % 9);  // 2 ... 1018
        std::uint64_t state = 0x9E3779B97F4A7C15u;
        for (std::size_t i = 4; i < size; ++i) state = (state ^ data[i]) * 0x100000001B3u;
        for (std::size_t r = 0; r < rows; ++r) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            texts.push_back(std::to_string(state % range));
        }
        return texts;
    }
    const int rows = 1 + data[0] % 12;
    if (size < 1 + 2 * static_cast<std::size_t>(rows))
        return texts;
    for (int r = 0; r < rows; ++r) texts.push_back(cellText(data[1 + 2 * r], data[2 + 2 * r]));
    return texts;
}

void checkSort(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> texts = sectionTexts(data, size);
    const int rows = static_cast<int>(texts.size());
    if (rows == 0)
        return;
    CableGrid grid;
    for (int r = 1; r < rows; ++r) grid.insertEmptyRow(r);
    for (int r = 0; r < rows; ++r) {
        grid.setCell(r, 0, texts[static_cast<std::size_t>(r)]);
        grid.setCell(r, 1, std::to_string(r));  // tells rows apart
    }
    grid.tidyUp();
    std::vector<std::vector<std::string>> literal;
    std::vector<long double> keys;
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < kColumnCount; ++c) row.push_back(grid.cell(r, c));
        const std::optional<long double> key = common::parseNumberText(row[0]);
        if (!key)
            std::abort();  // the tidy-up leaves numbers only
        keys.push_back(*key);
        literal.push_back(std::move(row));
    }
    for (int b = 0; b < rows; ++b) {
        for (int d = b + 1; d < rows; ++d) {
            if (keys[b] > keys[d]) {
                std::swap(keys[b], keys[d]);
                std::swap(literal[b], literal[d]);
            }
        }
    }
    grid.sortBySection();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumnCount; ++c)
            if (grid.cell(r, c) != literal[r][c])
                std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    if (data[0] & 0x80) {
        if (size >= 2)
            checkSort(data + 1, size - 1);
    } else {
        const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
        checkReading(bytes, 1 + data[1] % 97);
    }
    return 0;
}
