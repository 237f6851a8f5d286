// SPDX-License-Identifier: GPL-3.0-or-later
// The cable data file reader over arbitrary bytes: it must always end, never read
// past the buffer, and fail only with its own errors. Kelvane's float records and
// Lumoset's double records see the same record boundaries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cablefile/cablefilereader.h"
#include "common/runtimeerror.h"

namespace {

template <typename T>
int countRecords(std::string_view bytes) {
    cablefile::CableFileReader reader(bytes);
    int records = 0;
    while (!reader.atEnd()) {
        try {
            (void)reader.next<T>();
        } catch (const common::RuntimeError&) {
        }
        // Each record consumes at least one byte, so this bounds the loop.
        if (++records > static_cast<int>(bytes.size()))
            std::abort();
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (countRecords<float>(bytes) != countRecords<double>(bytes))
        std::abort();
    return 0;
}
