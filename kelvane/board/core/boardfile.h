// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board file as text: the notes before the header (lines starting with "#"),
// the header's column names and the rows' cells, in the file's order. A board
// is a batch file of kelvane-calc: UTF-8 with a byte-order mark (spreadsheets
// need it to take the file for UTF-8; the batch reads past it), RFC 4180
// fields, CR LF line ends, the batch's column names, and the board's own data
// in "#" lines and "_" columns, which the batch reads past.
//
// Reading takes what people and spreadsheets make: CR LF or LF, with or
// without the mark, a line in GBK as Chinese spreadsheets save it. What it
// cannot take it names by its line.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaneboard {

struct BoardFile {
    std::vector<std::string> notes;              // whole "#" lines before the header
    std::vector<std::string> columns;            // the header's names, as written
    std::vector<std::vector<std::string>> rows;  // as many cells as columns

    bool operator==(const BoardFile&) const = default;
};

// A file that is not a board: the message names the line ("第 3 行：...").
class BoardFileError : public std::runtime_error {
  public:
    BoardFileError(int line, const std::string& message);
    int line() const noexcept { return m_line; }

  private:
    int m_line;
};

// Reads a board from the bytes of its file. The header is checked as the
// batch checks it (every column an option, "id" or a "_" name, none twice).
// Throws BoardFileError.
BoardFile readBoard(std::string_view bytes);

// The bytes of the file: the mark, the notes, the header and the rows, each
// line ended by CR LF.
std::string writeBoard(const BoardFile& board);

}  // namespace kelvaneboard
