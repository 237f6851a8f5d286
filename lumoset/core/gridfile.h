// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a cable data file becomes grid rows and back. Reading keeps each number
// as a double and shows it in the general format (2.50 -> "2.5", 035 -> "35",
// 0.00001 -> "1E-5"); writing puts the texts out exactly as they stand.
//
// Both work in pieces, so that a file of a million rows never has to be held
// whole beside the grid.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "cablegrid.h"
#include "progress.h"

namespace lumoset {

// Fills a grid from a cable data file handed over in pieces: the records go
// into rows 0, 1, ... of the grid, which should be clear; a row is added
// whenever the grid has too few. A record cut by the end of a piece waits for
// the next piece.
class GridFileReader {
  public:
    explicit GridFileReader(CableGrid& grid) noexcept : m_grid(grid) {}

    // Room for the next piece of the file, behind any record still waiting.
    std::span<char> space();
    // Takes the `count` bytes written into space(); `last` says that the file
    // has no more. Puts every complete record into the grid. A record that
    // does not convert raises its error once the records before it are in.
    void take(std::size_t count, bool last);
    // True once nothing more is to be read: the end of the file was given,
    // a byte 26 ended the data, or a record failed.
    bool finished() const noexcept { return m_finished; }

  private:
    CableGrid& m_grid;
    std::string m_buffer;  // [0, m_waiting) a record cut by the end of a piece
    std::size_t m_waiting = 0;
    int m_nextRow = 0;
    bool m_finished = false;
};

// Reads the whole of `bytes` into `grid` as above.
void readGridRows(std::string_view bytes, CableGrid& grid);

// Writes the file text of the grid's rows, one blank between cells and CR LF
// after every line, to `write` in pieces of some hundred kilobytes.
using TextWriter = std::function<void(std::string_view)>;
void writeGridFile(const CableGrid& grid, const TextWriter& write, const Progress& progress = {});

// The whole file text at once.
std::string gridFileText(const CableGrid& grid);

}  // namespace lumoset
