#include "cablefilewriter.h"

namespace cablefile {

std::string formatCableFile(const std::vector<TextRow>& rows) {
    std::string out;
    for (const TextRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ' ';
            out += row[i];
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace cablefile
