#include "gridfile.h"

#include <unordered_map>

#include "cablefile/cablefilereader.h"
#include "cablefile/cablefilewriter.h"
#include "common/numberformat.h"

namespace lumoset {
namespace {

// The texts of values already formatted. A cable file repeats its values a
// lot (the sample conditions are the same on every line), and formatting is
// the slowest part of opening a large file.
class FormatCache {
  public:
    const std::string& text(double value) {
        if (auto found = m_texts.find(value); found != m_texts.end()) {
            return found->second;
        }
        if (m_texts.size() < kMaxEntries) {
            return m_texts.emplace(value, common::formatGeneral(value)).first->second;
        }
        m_overflow = common::formatGeneral(value);
        return m_overflow;
    }

  private:
    static constexpr std::size_t kMaxEntries = 1 << 16;
    std::unordered_map<double, std::string> m_texts;  // 0 and -0 share "0"
    std::string m_overflow;
};

}  // namespace

void readGridRows(std::string_view bytes, std::vector<TextRow>& rows) {
    cablefile::CableFileReader reader(bytes);
    FormatCache cache;
    while (!reader.atEnd()) {
        const cablefile::Record<double> record = reader.next<double>();
        TextRow& row = rows.emplace_back();
        for (std::size_t c = 0; c < record.size(); ++c) {
            row[c] = cache.text(record[c]);
        }
    }
}

std::string gridFileText(const CableGrid& grid) {
    return cablefile::formatCableFile(grid.rows());
}

}  // namespace lumoset
