// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablefilewriter.h"

namespace cablefile {

void appendCableFileLine(std::string& out, const std::array<std::string_view, kFieldCount>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ' ';
        out += texts[i];
    }
    out += "\r\n";
}

std::string formatCableFile(const std::vector<TextRow>& rows) {
    std::string out;
    for (const TextRow& row : rows) {
        std::array<std::string_view, kFieldCount> texts;
        for (std::size_t i = 0; i < row.size(); ++i) texts[i] = row[i];
        appendCableFileLine(out, texts);
    }
    return out;
}

}  // namespace cablefile
