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

#include <optional>
#include <string>
#include <vector>

#include "cablefile/cablefilewriter.h"

namespace lumoset {

using cablefile::TextRow;
inline constexpr int kColumnCount = cablefile::kFieldCount;

class CableGrid {
  public:
    CableGrid();

    int rowCount() const noexcept { return static_cast<int>(m_rows.size()); }
    const std::vector<TextRow>& rows() const noexcept { return m_rows; }
    const std::string& cell(int row, int column) const;
    void setCell(int row, int column, std::string text);

    // Replaces every row; no rows at all leaves one empty row.
    void setRows(std::vector<TextRow> rows);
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
    // ("2.50", "5." and "." stay as typed).
    void tidyUp();

    // Orders the rows by ascending section as the editor always has (see
    // exchangesort.h). Run after tidyUp(), when every cell is a number; a
    // section that is still not a number counts as 0.
    void sortBySection();

  private:
    void checkRow(int row) const;

    std::vector<TextRow> m_rows;
};

}  // namespace lumoset
