#include "kelvane/core/cabletypeloader.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "cablefile/cablefilereader.h"
#include "common/filestore.h"
#include "common/runtimeerror.h"

namespace kelvane {
namespace {

char asciiLower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

}  // namespace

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

std::filesystem::path findCableTypeFile(const std::filesystem::path& libDir,
                                        std::string_view typeName) {
    const std::string wanted = std::string(typeName) + ".TXT";
    const std::filesystem::path exact = libDir / wanted;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec))
        return exact;

    // A name whose type part is spelt exactly as asked goes before one that
    // differs in case: beside a.txt and A.txt, the type "a" is a.txt.
    std::string sameType;
    std::string otherCase;
    for (auto it = std::filesystem::directory_iterator(libDir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!equalIgnoringAsciiCase(name, wanted))
            continue;
        std::string& best = name.starts_with(typeName) ? sameType : otherCase;
        if (best.empty() || name < best)
            best = name;
    }
    if (!sameType.empty())
        return libDir / sameType;
    return otherCase.empty() ? exact : libDir / otherCase;
}

}  // namespace kelvane
