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
};

// Every row of a whole table, for callers that hold it anyway.
struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
    std::string error;  // why the line is not a well-formed row
};
std::vector<CsvRow> parseCsv(std::string_view bytes);

// One field as written: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

// A text field of a result table. A spreadsheet takes a cell that begins with
// =, +, -, @, a tab or a carriage return for a formula, so such a text gets a
// leading apostrophe, which spreadsheets show as text and do not evaluate. A
// NUL byte, which ends the text for many readers (or the whole line), is
// written as "\x00", as messages show it.
std::string csvTextField(std::string_view text);

// Fields joined by commas and ended by LF.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace kelvanecalc
