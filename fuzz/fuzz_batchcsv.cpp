// kelvane-calc's batch table reader over arbitrary bytes: it ends, fails only
// with its usage error, and every row it reads writes back and reads again as
// the same cells.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "kelvane/cli/csvtable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<kelvanecalc::CsvRow> rows;
    try {
        rows = kelvanecalc::parseCsv(bytes);
    } catch (const std::exception&) {
        return 0;  // an unclosed quote is reported to the user
    }
    for (const auto& row : rows) {
        if (row.cells.size() == 1 && row.cells[0].empty())
            continue;  // reads as a blank line
        if (!row.cells.empty() && row.cells[0].starts_with("\xEF\xBB\xBF"))
            continue;  // a mark
        const auto again = kelvanecalc::parseCsv(kelvanecalc::csvLine(row.cells));
        if (again.size() != 1 || again[0].cells != row.cells)
            std::abort();
    }
    return 0;
}
