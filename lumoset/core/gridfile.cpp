#include "gridfile.h"

#include <bit>
#include <cstdint>

#include "cablefile/cablefilereader.h"
#include "cablefile/cablefilewriter.h"
#include "common/numberformat.h"

namespace lumoset {
namespace {

// The texts of values formatted lately. A cable file repeats its values a lot
// (the sample conditions are the same on every line, the ratings of one
// section recur), and formatting is the slowest part of opening a large file.
// One slot per hash of the value, overwritten on a miss: a lookup costs one
// memory access whether the file repeats its values or not.
class FormatCache {
  public:
    FormatCache() : m_slots(kSlotCount) {}

    const std::string& text(double value) {
        Slot& slot = m_slots[slotOf(value)];
        // 0 and -0 compare equal and are both written "0".
        if (!slot.used || slot.value != value) {
            slot.value = value;
            slot.text = common::formatGeneral(value);
            slot.used = true;
        }
        return slot.text;
    }

  private:
    static constexpr int kSlotBits = 12;
    static constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;

    struct Slot {
        double value = 0;
        bool used = false;
        std::string text;
    };

    static std::size_t slotOf(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    }

    std::vector<Slot> m_slots;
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
