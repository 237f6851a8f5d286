// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board being edited: the file's notes, columns and rows, with the cells
// reached by column name, so the columns the schedule does not show (user,
// lib, sc-current ... of a file made by hand) are kept as they are. Columns
// are only ever added (at the end, when a cell of a missing column is set),
// so a row taken out keeps its place against the columns when put back.

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/board/core/boardfile.h"

namespace kelvaneboard {

using BoardRow = std::vector<std::string>;  // cells by column, maybe fewer

class Board {
  public:
    // A new board: the input columns, no rows.
    Board();
    explicit Board(BoardFile file);

    // What Save writes; rows in their order, each as long as the header.
    BoardFile file() const;
    const std::vector<std::string>& notes() const noexcept { return m_file.notes; }
    const std::vector<std::string>& columns() const noexcept { return m_file.columns; }

    int rowCount() const noexcept { return static_cast<int>(m_file.rows.size()); }
    const BoardRow& row(int row) const { return m_file.rows.at(static_cast<std::size_t>(row)); }

    // The index of a column by the name the batch reads it by; -1 if absent.
    int columnIndex(std::string_view name) const;
    // The cell of `column` (a file column name); empty when it is absent.
    std::string_view text(int row, std::string_view column) const;
    // Sets a cell, adding its column when it is missing. A line break in
    // `text` becomes a blank: a batch row is one line. True when it changed.
    bool setText(int row, std::string_view column, std::string text);

    // The value of the board's "# key=value" note (the last, if given
    // twice); empty when there is none.
    std::string note(std::string_view key) const;
    // Sets a note (a line break becomes a blank): its line is rewritten in
    // place, added after the others when missing, or taken out for an empty
    // value. True when the notes changed.
    bool setNote(std::string_view key, std::string value);

    void insertRows(int at, std::vector<BoardRow> rows);
    std::vector<BoardRow> takeRows(int at, int count);
    // Moves one row so that it ends up at `to`.
    void moveRow(int from, int to);

    // A new circuit with Kelvane's start values, on `cableType`, named after
    // the first free "WL" number. Adds the input columns the board lacks.
    BoardRow newRow(std::string_view cableType);

  private:
    int addColumn(std::string_view name);

    BoardFile m_file;
    std::vector<std::string> m_names;  // normalColumnName of each column
};

}  // namespace kelvaneboard
