// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/libraryscan.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "common/gbk.h"

namespace kelvane {
namespace fs = std::filesystem;

namespace {

// Only the bytes a–z are changed, so GBK and UTF-8 multibyte bytes compare as they are: 'x'
// becomes 'X'.
char foldCase(char c) noexcept {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The names in `folder`, "." and ".." left out, up to the first failure.
std::vector<std::string> entryNames(const fs::path& folder, std::error_code& ec) {
    // The loop stops at the first error, so `ec` tells why and the names read before it are still
    // returned.
    std::vector<std::string> names;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldCase(x) == foldCase(y);
           });
}

// "A.TXT" against "*.txt": the star first takes nothing, '.' fails against 'A', the star takes
// "A", then ".TXT" matches letter by letter.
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
            // On a mismatch the last star takes one more name byte and the mask resumes just after
            // it.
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
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::vector<CableTypeEntry> scanCableTypes(const fs::path& folder, std::string_view mask,
                                           std::error_code& ec) {
    std::vector<CableTypeEntry> types;
    for (std::string& name : entryNames(folder, ec)) {
        if (matchesMask(name, mask)) {
            // The type comes from the shown text, while the entry keeps the raw bytes it is loaded
            // by.
            types.push_back({cableTypeName(common::fileNameText(name)), std::move(name)});
        }
    }
    return types;
}

std::vector<CableTypeEntry> scanCableTypes(const fs::path& folder, std::string_view mask) {
    std::error_code ignored;
    return scanCableTypes(folder, mask, ignored);
}

// The extension is what follows the mask's last dot; a mask without a dot gives "没有*. ?".
std::string noCableFilesMessage(std::string_view mask) {
    const auto dot = mask.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : mask.substr(dot + 1);
    return "没有*." + std::string(extension) + " ?";
}

fs::path findCableTypeFile(const fs::path& libDir, std::string_view typeName) {
    const std::string wanted = std::string(typeName) + ".TXT";
    fs::path exact = libDir / wanted;
    std::error_code ec;
    // An error from exists is treated as absence, and the folder scan decides.
    if (fs::exists(exact, ec))
        return exact;

    // A name held as asked goes before one only shown so, and a name whose
    // type part is spelt exactly as asked before one that differs in case:
    // beside a.txt and A.txt, the type "a" is a.txt.
    std::optional<std::tuple<int, std::string>> best;
    for (std::string& name : entryNames(libDir, ec)) {
        const bool held = equalIgnoringAsciiCase(name, wanted);
        const std::string shown = held ? name : common::fileNameText(name);
        if (!held && !equalIgnoringAsciiCase(shown, wanted))
            continue;
        // Ranks run from 0, held with the type spelt as asked, to 3, only shown so with the case
        // differing; equal ranks fall to byte order of the name through tuple comparison.
        const int rank = (held ? 0 : 2) + (shown.starts_with(typeName) ? 0 : 1);
        std::tuple<int, std::string> candidate{rank, std::move(name)};
        if (!best || candidate < *best)
            best = std::move(candidate);
    }
    return best ? libDir / std::get<1>(*best) : exact;
}

fs::path listedCableTypeFile(const fs::path& libDir, std::string_view fileName) {
    fs::path listed = libDir / fileName;
    std::error_code ec;
    // symlink_status counts a dangling link as still listed; only a name reported as not found
    // falls back to the search by type.
    if (fs::symlink_status(listed, ec).type() != fs::file_type::not_found)
        return listed;
    return findCableTypeFile(libDir, cableTypeName(fileName));
}

}  // namespace kelvane
