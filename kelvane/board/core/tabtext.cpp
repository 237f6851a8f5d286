// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/tabtext.h"

namespace kelvaneboard {

// Reads characters one at a time into a cell, a row and a list of rows; lineOpen records that the
// current line has begun, so text ending in a line break adds no empty row, and empty text gives
// no rows at all.
TextGrid parseTabText(std::string_view text) {
    TextGrid rows;
    std::vector<std::string> row;
    std::string cell;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool lineOpen = false;
    while (i < n) {
        lineOpen = true;
        // A quote opens a quoted cell only at the start of a cell; a quote in the middle of a cell
        // is kept as it is.
        if (cell.empty() && text[i] == '"') {
            // A quoted cell: runs to the lone closing quote, over tabs and lines.
            std::size_t j = i + 1;
            std::string quoted;
            bool closed = false;
            while (j < n) {
                if (text[j] == '"') {
                    // Inside quotes a doubled quote stands for one quote: "a""b" gives a"b.
                    if (j + 1 < n && text[j + 1] == '"') {
                        quoted += '"';
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                quoted += text[j++];
            }
            // The closing quote must be followed by the end of the text, a tab or a line end;
            // otherwise the scan starts again at the opening quote as plain text, so "a"b stays
            // "a"b literally.
            if (closed && (j == n || text[j] == '\t' || text[j] == '\r' || text[j] == '\n')) {
                cell = std::move(quoted);
                i = j;
                continue;
            }
            // Not a quoted cell after all: the quote is an ordinary character.
        }
        const char c = text[i];
        if (c == '\t') {
            row.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (c == '\r' || c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            lineOpen = false;
            // CR LF is consumed as one line end, and a lone CR or LF also ends a line.
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else {
            cell += c;
            ++i;
        }
    }
    // A last line with no line end is still added as a row.
    if (lineOpen) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string tabText(const TextGrid& rows) {
    std::string out;
    for (const auto& row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0)
                out += '\t';
            const std::string& cell = row[k];
            // A cell is quoted only when it needs it: one holding a tab, CR or LF, or starting
            // with a quote. For example "x becomes """x", while say "hi" is written unchanged
            // because its quote does not come first.
            if (cell.find_first_of("\t\r\n") != std::string::npos || cell.starts_with('"')) {
                out += '"';
                for (char c : cell) {
                    if (c == '"')
                        out += '"';
                    out += c;
                }
                out += '"';
            } else {
                out += cell;
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace kelvaneboard
