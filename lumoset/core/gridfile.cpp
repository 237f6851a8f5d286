#include "gridfile.h"

#include "cablefile/cablefilereader.h"
#include "cablefile/cablefilewriter.h"
#include "common/numberformat.h"

namespace lumoset {

void readGridRows(std::string_view bytes, std::vector<TextRow>& rows) {
    cablefile::CableFileReader reader(bytes);
    while (!reader.atEnd()) {
        const cablefile::Record<double> record = reader.next<double>();
        TextRow& row = rows.emplace_back();
        for (std::size_t c = 0; c < record.size(); ++c) {
            row[c] = common::formatGeneral(record[c]);
        }
    }
}

std::string gridFileText(const CableGrid& grid) {
    return cablefile::formatCableFile(grid.rows());
}

}  // namespace lumoset
