// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the sample cable library is derived from: comma-separated text
// with one header row. Lines starting with "#" are the tables' own notes (the
// source of each column) and blank lines are skipped. Cells hold no commas or
// quotes, so no quoting is supported.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace libgen {

// A table that cannot be used: the message names the table, the line and what
// is wrong, so whoever edits a table can find the mistake.
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CsvTable {
  public:
    // Parses `text`; `name` only labels error messages.
    static CsvTable parse(std::string_view text, std::string name);
    static CsvTable read(const std::filesystem::path& path);

    const std::string& name() const noexcept { return m_name; }
    std::size_t rowCount() const noexcept { return m_rows.size(); }

    // The cell of `row` in the column headed `column`, blanks trimmed.
    const std::string& text(std::size_t row, std::string_view column) const;
    // The cell as a number; TableError when it is empty or not a number.
    long double number(std::size_t row, std::string_view column) const;
    // The cell as a number, or nothing when it is empty.
    std::optional<long double> optionalNumber(std::size_t row, std::string_view column) const;

  private:
    std::size_t columnIndex(std::string_view column) const;
    [[noreturn]] void fail(std::size_t row, const std::string& what) const;

    std::string m_name;
    std::vector<std::string> m_header;
    std::vector<std::vector<std::string>> m_rows;
    std::vector<int> m_lineNumbers;
};

}  // namespace libgen
