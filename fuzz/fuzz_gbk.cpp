// SPDX-License-Identifier: GPL-3.0-or-later
// The GBK codec takes any bytes in either direction; what comes out of a decode
// encodes again without loss of length guarantees or crashes. Any bytes make
// a file name text that is valid UTF-8.
//
// The decode keeps every byte where it stands that no GBK character can hold:
// a byte below 0x40 (comma, quote, digits, CR, LF) is never a lead nor a
// trail byte, and an ASCII byte that does not follow a lead byte (0x81 ...
// 0xFE) trails nothing. Cutting the input at such a byte and decoding the two
// sides apart must give the same text as decoding it whole, with the byte in
// between: a stray byte that swallowed the comma after it would not.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/gbk.h"

namespace {

bool standsAlone(std::string_view input, std::size_t i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte < 0x40)
        return true;
    if (byte >= 0x80)
        return false;
    const auto before = i == 0 ? 0 : static_cast<unsigned char>(input[i - 1]);
    return before < 0x81 || before > 0xFE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string gbk = common::utf8ToGbk(input);
    // Every character becomes one or two bytes, or one "?".
    if (gbk.size() > 2 * input.size())
        std::abort();
    const std::string utf8 = common::gbkToUtf8(input);
    if (!common::isValidUtf8(utf8))
        std::abort();
    // Text that came out of a GBK decode holds only characters GBK can encode.
    const std::string again = common::gbkToUtf8(common::utf8ToGbk(utf8));
    if (again != utf8)
        std::abort();
    if (!common::isValidUtf8(common::fileNameText(input)))
        std::abort();

    // The bytes that stand alone survive in place.
    std::string pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (standsAlone(input, i)) {
            pieces += common::gbkToUtf8(std::string_view(input).substr(start, i - start));
            pieces += input[i];
            start = i + 1;
        }
    }
    pieces += common::gbkToUtf8(std::string_view(input).substr(start));
    if (pieces != utf8)
        std::abort();
    return 0;
}
