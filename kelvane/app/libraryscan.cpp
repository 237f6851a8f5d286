/*
 * Lists cable types by reading a folder's entry names, keeping those that pass a wildcard match
 * which folds ASCII case, and cutting each kept name's extension; noCableFilesMessage builds the
 * empty-scan message from the same mask.
 */
#include "kelvane/app/libraryscan.h"

#include <optional>
#include <system_error>

namespace kelvane {
namespace fs = std::filesystem;

namespace {

// Only a to z are raised, so the bytes of multi-byte UTF-8 characters pass unchanged.
char foldCase(char c) noexcept {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The names in `folder`, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> entryNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The non-throwing form: a folder that cannot be opened sets ec so the loop never runs, and a
    // failed step ends it with the names gathered so far.
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace

bool matchesMask(std::string_view name, std::string_view mask) noexcept {
    // Greedy match with one back-tracking point: the last "*" seen.
    std::size_t n = 0, m = 0;
    std::optional<std::size_t> starAt;
    std::size_t starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            starAt = m++;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || foldCase(mask[m]) == foldCase(name[n]))) {
            ++m;
            ++n;
        } else if (starAt) {
            m = *starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

std::string cableTypeName(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    // A name such as ".txt" gives an empty type.
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::vector<std::string> scanCableTypes(const fs::path& folder, std::string_view mask) {
    std::vector<std::string> types;
    for (const std::string& name : entryNames(folder)) {
        if (matchesMask(name, mask)) {
            types.push_back(cableTypeName(name));
        }
    }
    return types;
}

std::string noCableFilesMessage(std::string_view mask) {
    const auto dot = mask.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
    return "没有*." + std::string(extension) + " ?";
}

}  // namespace kelvane
