// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CableGrid: the cells of Lumoset's grid without a window. One row per
// conductor cross-section, fourteen texts per row in the order of a cable data
// file line, column 0 holding the section. There is always at least one row;
// the empty grid is one row of empty texts. Row numbers here count data rows
// from 0; the header the user sees is not a row of this grid.
//
// Cells hold text, not numbers: a cell shows what the user typed until the
// tidy-up turns what is not a number into "0", and the file gets the texts as
// they stand.
//
// A grid may hold a million rows, so a cell takes eight bytes. A number read
// from a file is kept as its double, and its text, the general format of the
// number, is made whenever it is asked for; a typed text is kept as typed in a
// pool beside the rows, unless it is exactly the text of its own number. Only
// the texts can be seen from outside.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "blockvector.h"
#include "cablefile/cablefilereader.h"
#include "cablefile/cablefilewriter.h"
#include "common/numberformat.h"
#include "exchangesort.h"
#include "progress.h"

namespace lumoset {

using cablefile::TextRow;
inline constexpr int kColumnCount = cablefile::kFieldCount;

// Room for the text of a number cell (see CableGrid::cellText). It knows the
// number whose text it holds, so asking for the same number again costs
// nothing: a column of equal sample conditions is formatted once per buffer.
class CellBuffer {
    friend class CableGrid;
    std::array<char, common::kMaxGeneralTextLength> m_text{};
    std::size_t m_size = 0;
    std::uint64_t m_number = ~std::uint64_t{0};  // a NaN: no number yet
};

// A cell that an operation changed, with its text before.
struct ChangedCell {
    int row = 0;
    int column = 0;
    std::string before;
};

class CableGrid {
  public:
    CableGrid();

    int rowCount() const noexcept { return static_cast<int>(m_rows.size()); }

    // The text of a cell.
    std::string cell(int row, int column) const;
    // The same without allocating: a number's text is written into `buffer`.
    // The view lasts until the grid or the buffer changes.
    std::string_view cellText(int row, int column, CellBuffer& buffer) const;
    TextRow rowTexts(int row) const;

    void setCell(int row, int column, std::string_view text);
    // Sets the cells of `row` to numbers, each shown in the general format.
    void setRowNumbers(int row, const cablefile::Record<double>& values);

    // Replaces every row; no rows at all leaves one empty row.
    void setRows(const std::vector<TextRow>& rows);
    // Back to one empty row.
    void clear();

    // Inserts an empty row at `row` (0 .. rowCount()); the rows from there move
    // down by one.
    void insertEmptyRow(int row);

    // Removes `row`, the rows below moving up. The only row is emptied instead.
    // Returns the row to select afterwards: the same number, or the new last
    // row when `row` was the last.
    int deleteRow(int row);

    // Exchanges `row` with the row below / above; returns the row the moved
    // row now stands in, or nothing at the last / first row.
    std::optional<int> moveRowDown(int row);
    std::optional<int> moveRowUp(int row);

    // Every cell that is not a number becomes "0"; numbers keep their text
    // ("2.50", "5." and "." stay as typed). Returns the cells it changed.
    std::vector<ChangedCell> tidyUp(const Progress& progress = {});

    // Orders the rows by ascending section as the editor always has (see
    // exchangesort.h). Run after tidyUp(), when every cell is a number; a
    // section that is still not a number counts as 0. Returns the order
    // applied, as reorderRows() takes it.
    RowOrder sortBySection(const Progress& progress = {});

    // Puts the rows in a new order: row i gets the row that stood at
    // order[i]. `order` holds every row number once.
    void reorderRows(std::span<const RowNumber> order, const Progress& progress = {});

  private:
    // Eight bytes: a finite double is a number read from a file; a NaN
    // carries either the empty text or the pool slot of a typed text.
    class Cell {
      public:
        Cell() noexcept = default;  // empty
        static Cell number(double value) noexcept;
        static Cell text(std::uint32_t slot) noexcept;
        bool isNumber() const noexcept { return (m_bits & kExponent) != kExponent; }
        bool isEmpty() const noexcept { return m_bits == kEmpty; }
        std::uint64_t bits() const noexcept { return m_bits; }
        double number() const noexcept;
        std::uint32_t slot() const noexcept {
            return static_cast<std::uint32_t>(m_bits - kEmpty - 1);
        }

      private:
        static constexpr std::uint64_t kExponent = 0x7ff0'0000'0000'0000;
        static constexpr std::uint64_t kEmpty = 0x7ff8'0000'0000'0000;  // a quiet NaN
        std::uint64_t m_bits = kEmpty;
    };
    using Row = std::array<Cell, kColumnCount>;

    void checkRow(int row) const;
    void checkCell(int row, int column) const;
    std::string_view textOf(Cell cell, CellBuffer& buffer) const;
    // The cell for `text`, taking a pool slot for a typed text.
    Cell makeCell(std::string_view text);
    // Gives back the pool slot of a typed text.
    void release(Cell cell);
    // Puts `value` into `target`, giving back the slot `target` held.
    void assign(Cell& target, Cell value);
    // reorderRows() for an order known to hold every row number once.
    void moveRows(std::span<const RowNumber> order, const Progress& progress);

    BlockVector<Row> m_rows;
    std::size_t m_otherCells = 0;      // cells that hold no number: empty or typed
    std::vector<std::string> m_texts;  // typed texts by slot
    std::vector<std::uint32_t> m_freeSlots;
};

}  // namespace lumoset
