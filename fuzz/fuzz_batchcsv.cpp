// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-calc's batch table reader over arbitrary bytes: it ends without an
// exception, every well-formed row it reads writes back and reads again as the
// same cells, and the cells are those of a plain split of the input's bytes:
// lines at LF (a CR before it dropped), a mark dropped before the first,
// fields at the commas outside quotes, and only then each cell of a line that
// is not UTF-8 decoded as GBK. A decode that took a comma or a quote into a
// character would shift the cells and be seen here.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/gbk.h"
#include "kelvane/cli/csvtable.h"

namespace {

using Cells = std::vector<std::string>;

// The fields of one line as RFC 4180 reads a one-line record, on its bytes;
// empty when the line is not a well-formed record.
std::optional<Cells> splitBytes(std::string_view line) {
    Cells cells;
    std::size_t i = 0;
    for (;;) {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i == line.size())
                    return std::nullopt;  // not closed
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
            if (i < line.size() && line[i] != ',')
                return std::nullopt;  // text after the closing quote
        } else {
            while (i < line.size() && line[i] != ',') cell += line[i++];
        }
        cells.push_back(std::move(cell));
        if (i == line.size())
            return cells;
        ++i;
    }
}

bool blank(const Cells& cells) {
    for (const std::string& c : cells)
        if (c.find_first_not_of(" \t") != std::string::npos)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto rows = kelvanecalc::parseCsv(bytes);

    // The rows the plain split expects, in order.
    std::size_t next = 0;
    std::size_t start = 0;
    for (int line = 1; start < bytes.size(); ++line) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string_view text = bytes.substr(start, end - start);
        start = end + 1;
        if (text.size() > kelvanecalc::kMaxCsvLineBytes) {
            if (next == rows.size() || rows[next].line != line || rows[next].error.empty())
                std::abort();
            ++next;
            continue;
        }
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (line == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        std::optional<Cells> cells = splitBytes(text);
        if (cells && !common::isValidUtf8(text)) {
            for (std::string& c : *cells) c = common::gbkToUtf8(c);
        }
        if (cells && blank(*cells))
            continue;  // left out
        if (next == rows.size() || rows[next].line != line)
            std::abort();
        if (cells ? rows[next].cells != *cells || !rows[next].error.empty()
                  : rows[next].error.empty())
            std::abort();
        ++next;
    }
    if (next != rows.size())
        std::abort();

    for (const auto& row : rows) {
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
