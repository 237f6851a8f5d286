// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/safetext.h"

#include <cstdio>

#include "common/gbk.h"

namespace kelvanecalc {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

void appendHex(std::string& out, const char* format, unsigned value) {
    // Room for the longest form written: a backslash, u and four hex digits, plus the terminating
    // NUL, seven bytes in all.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

}  // namespace

std::string validUtf8(std::string_view s) {
    // Valid input is copied unchanged without the byte-by-byte scan.
    if (common::isValidUtf8(s))
        return std::string(s);
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = common::utf8CharacterLength(s.substr(i));
        // Length 0 marks a byte that begins no well-formed sequence. Only that byte is replaced
        // and the scan resumes at the next one, so A, 0xFF, B becomes A, U+FFFD, B.
        if (n == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string shownText(std::string_view s) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size();) {
        // This is checked before the next character is counted. A text of exactly 200 characters
        // is shown whole, and the ellipsis appears only when a 201st character follows.
        if (characters == kShownTextLength)
            return out + "…";
        ++characters;
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = common::utf8CharacterLength(s.substr(i));
        if (n == 0) {
            // An ill-formed byte counts as one character; 0xFF is written as a backslash, x, ff.
            appendHex(out, "\\x%02x", c);
            ++i;
            continue;
        }
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, "\\x%02x", c);
        } else if (c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
            // U+0080 ... U+009F, the C1 controls: CSI (U+009B) starts an
            // escape sequence on many terminals.
            appendHex(out, "\\u%04x", static_cast<unsigned char>(s[i + 1]));
        } else {
            // Any other well-formed character, of one byte or several, is copied unchanged.
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

std::string shownPath(const std::filesystem::path& path) {
    return shownText(common::fileNameText(path.native()));
}

}  // namespace kelvanecalc
