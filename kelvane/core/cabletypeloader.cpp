// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/cabletypeloader.h"

#include "cablefile/cablefilereader.h"
#include "common/filestore.h"

namespace kelvane {

CableTableReading readCableRecords(std::string_view bytes, TCableString& table) {
    // Clearing first means a reading that stops early leaves the table holding only the records
    // before the stopping record.
    table.Clear();
    cablefile::CableFileReader reader(bytes);
    while (!reader.atEnd()) {
        cablefile::Record<float> fields;
        try {
            fields = reader.next<float>();
        } catch (const common::RuntimeError& e) {
            // The stop travels in the outcome instead of propagating, and the records already
            // added stay in the table.
            return {e};
        }
        table.AddRecord(CableRecord::fromFields(fields));
    }
    return {};
}

CableTableReading readCableFile(const std::filesystem::path& path, TCableString& table) {
    // Clearing before the file is read keeps the table empty when readFileBytes throws, rather
    // than holding an earlier type's records.
    table.Clear();
    return readCableRecords(common::readFileBytes(path), table);
}

void loadCableRecords(std::string_view bytes, TCableString& table) {
    const CableTableReading reading = readCableRecords(bytes, table);
    // Only an InvalidNumericInput stop is swallowed. Any other kind is rethrown, and the table
    // keeps the records read before it.
    if (reading.stop && reading.stop->kind() != common::RuntimeError::Kind::InvalidNumericInput)
        throw *reading.stop;
}

void loadCableFile(const std::filesystem::path& path, TCableString& table) {
    // Cleared before reading for the same reason as in readCableFile: an unreadable file leaves
    // the table empty.
    table.Clear();
    loadCableRecords(common::readFileBytes(path), table);
}

}  // namespace kelvane
