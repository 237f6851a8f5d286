// kelvane-calc's batch table reader over arbitrary bytes: it ends without an
// exception, and every well-formed row it reads writes back and reads again
// as the same cells.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kelvane/cli/csvtable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& row : kelvanecalc::parseCsv(bytes)) {
        if (!row.error.empty())
            continue;  // reported to the user with its line
        if (!row.cells.empty() && row.cells[0].starts_with("\xEF\xBB\xBF"))
            continue;  // a mark, when written first
        const auto again = kelvanecalc::parseCsv(kelvanecalc::csvLine(row.cells));
        if (again.size() != 1 || again[0].cells != row.cells)
            std::abort();
    }
    return 0;
}
