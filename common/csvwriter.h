// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated tables as every program of the set writes them, so a table
// from kelvane-calc and one from a window quote and guard their cells alike.
// A field is quoted when it holds a comma, a quote or a line break, its quotes
// written twice (RFC 4180). A text that comes from outside (an id, a label
// read from a file) and would start a formula in a spreadsheet is written as
// text: a cell that begins with =, +, -, @, a tab or a carriage return is run
// by Excel and WPS as a formula, so such a text gets a leading apostrophe,
// which they show as text and do not evaluate. Numbers are not guarded: "-3"
// stays a number.

#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// One field as written: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

// A text field: as csvField, with a leading apostrophe when the text would
// start a formula. A NUL byte, which ends the text for many readers (or
// spoils the whole line), is written as "\x00", as messages show it.
std::string csvTextField(std::string_view text);

// Fields written as csvField writes them, joined by commas and ended by
// `lineEnd`.
std::string csvLine(const std::vector<std::string>& fields, std::string_view lineEnd = "\n");

// A whole table for a spreadsheet, written a cell at a time: UTF-8 with a
// byte-order mark (so spreadsheets set up for Chinese read it as UTF-8), every
// line ended by CR LF, as Excel and WPS write it.
class CsvWriter {
  public:
    CsvWriter();

    // A text cell (a heading, a name, a label from a file), guarded as
    // csvTextField guards it.
    CsvWriter& text(std::string_view text);
    // A cell written as it stands (a number in the general format, a 1/0
    // flag), quoted when needed.
    CsvWriter& value(std::string_view value);
    // Ends the current row.
    CsvWriter& endRow();

    // The bytes of the file so far.
    const std::string& bytes() const noexcept { return m_bytes; }

  private:
    void separate();

    std::string m_bytes;
    bool m_rowStarted = false;
};

}  // namespace common
