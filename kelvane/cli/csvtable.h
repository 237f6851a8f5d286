#pragma once
// Comma-separated tables for batch runs: reading the rows of a circuits file
// and writing result rows. Fields may be quoted with "..." (a quote inside
// written twice), may hold commas and line breaks, and lines may end with LF or
// CR LF, as spreadsheets write them.

#include <string>
#include <string_view>
#include <vector>

namespace kelvanecalc {

struct CsvRow {
    int line = 0;  // line of the file the row starts on, from 1
    std::vector<std::string> cells;
};

// The rows of a table, blank lines left out. The text is UTF-8, with or without
// a byte-order mark; a file that is not valid UTF-8 is read as GBK, the code
// page Chinese spreadsheets save in. Throws UsageError for a quoted field that
// is never closed.
std::vector<CsvRow> parseCsv(std::string_view bytes);

// One field as written: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

// Fields joined by commas and ended by LF.
std::string csvLine(const std::vector<std::string>& fields);

}  // namespace kelvanecalc
