// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated tables for batch runs, read as RFC 4180 reads them for
// records of one line: fields are separated by commas; a field that starts
// with a quote ends at the next lone quote and may hold commas and quotes
// (written twice); a quote in a field that does not start with one is an
// ordinary character. Each line is one row: a quoted field does not run on
// over a line end, so an unclosed quote spoils its own line and no more.
// Lines end with LF or CR LF.
//
// The text is UTF-8, with or without a byte-order mark; a line that is not
// valid UTF-8 is read as GBK, the code page Chinese spreadsheets save in: it is
// split on its bytes first and each cell decoded after, and a byte that is no
// GBK character shows as "\xHH" in its own cell.
// Rows are read one at a time, so a table of any length takes the same memory.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/csvwriter.h"

namespace kelvanecalc {

// A longer line is not read: it is reported as a bad row.
inline constexpr std::size_t kMaxCsvLineBytes = std::size_t{1} << 20;

class CsvReader {
  public:
    // Fills `buffer` with up to `size` bytes of the table and returns how many;
    // 0 at the end. Its errors pass through next().
    using ReadBytes = std::function<std::size_t(char* buffer, std::size_t size)>;

    explicit CsvReader(ReadBytes read);

    // Moves to the next row, leaving out blank lines and lines of empty cells
    // as spreadsheets leave below a table. False at the end of the table.
    bool next();

    // The line of the current row, from 1.
    int line() const noexcept { return m_line; }
    // The cells of the current row; valid until the next call of next(). Empty
    // when the line is not a well-formed row.
    const std::vector<std::string_view>& cells() const noexcept { return m_cells; }
    // Why the current line is not a well-formed row; empty when it is one.
    const std::string& error() const noexcept { return m_error; }
    // True when the current line starts with "#", a note before a table's
    // header; its whole text (decoded, without the line end) is noteText().
    bool commentLine() const noexcept { return m_comment; }
    const std::string& noteText() const noexcept { return m_note; }

  private:
    bool readLine();
    void splitLine();
    void decodeGbkCells();

    ReadBytes m_read;
    std::vector<char> m_chunk;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;

    int m_line = 0;
    bool m_tooLong = false;
    std::string m_text;                  // the current line; the cells point into it, or
    std::vector<std::string> m_decoded;  // into these when the line is GBK
    std::vector<std::string_view> m_cells;
    std::string m_error;
    bool m_comment = false;
    std::string m_note;
};

// Every row of a whole table, for callers that hold it anyway.
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
    std::string error;  // why the line is not a well-formed row
};
std::vector<CsvRow> parseCsv(std::string_view bytes);

// kelvane-calc writes its result tables with the set's one CSV writer, with
// LF line ends and no byte-order mark: its output goes to pipes as often as to
// files.
using common::csvField;
using common::csvLine;
using common::csvTextField;

// `cell` without the blanks and tabs around it, as the batch reads column
// names and the "# key=value" notes above the table.
std::string_view trimmedCell(std::string_view cell) noexcept;

}  // namespace kelvanecalc
