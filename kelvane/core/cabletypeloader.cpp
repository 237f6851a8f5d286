#include "kelvane/core/cabletypeloader.h"

#include "cablefile/cablefilereader.h"
#include "common/filestore.h"
#include "common/runtimeerror.h"

namespace kelvane {

void loadCableRecords(std::string_view bytes, TCableString& table) {
    table.Clear();
    cablefile::CableFileReader reader(bytes);
    while (!reader.atEnd()) {
        cablefile::Record<float> fields;
        try {
            fields = reader.next<float>();
        } catch (const common::RuntimeError& e) {
            if (e.kind() == common::RuntimeError::Kind::InvalidNumericInput)
                return;
            throw;
        }
        table.AddRecord(CableRecord::fromFields(fields));
    }
}

void loadCableFile(const std::filesystem::path& path, TCableString& table) {
    table.Clear();
    loadCableRecords(common::readFileBytes(path), table);
}

}  // namespace kelvane
