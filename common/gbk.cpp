// SPDX-License-Identifier: GPL-3.0-or-later
#include "gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace common {
namespace {

// glibc's iconv holds the GBK tables; this wrapper closes the descriptor on
// every path and replaces what cannot be converted instead of stopping.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        // iconv_open reports failure as (iconv_t)-1.
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
            throw std::runtime_error(std::string("no iconv conversion from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // `onInvalid(rest, cutOff, out)` is called where the input does not
    // convert: `rest` is the input from there on, `cutOff` tells that it is a
    // character cut off by the end of the input; it appends what stands for
    // the bytes it passes over and returns how many (at least one).
    template <typename OnInvalid>
    std::string convert(std::string_view input, OnInvalid onInvalid) {
        std::string out;
        out.reserve(input.size() * 2);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            const int err = errno;
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc != static_cast<std::size_t>(-1)) {
                break;
            }
            if (err == E2BIG) {
                continue;
            }
            // EILSEQ: a character that cannot be converted, or bytes that are
            // none; EINVAL: a character cut off by the end of the input.
            const std::size_t n = std::min(
                inLeft, std::max<std::size_t>(
                            1, onInvalid(std::string_view(in, inLeft), err == EINVAL, out)));
            in += n;
            inLeft -= n;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t m_cd;
};

// Length of the UTF-8 sequence starting at `p`, or 1 when it is not valid.
std::size_t utf8SequenceLength(const char* p, std::size_t left) {
    const auto lead = static_cast<unsigned char>(p[0]);
    std::size_t n = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    if (n > left)
        return 1;
    for (std::size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(p[i]) & 0xC0) != 0x80)
            return 1;
    }
    return n;
}

// Length of the well-formed UTF-8 character starting at `p`, or 0.
std::size_t validUtf8Length(const unsigned char* p, std::size_t left) noexcept {
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char low = 0x80;   // the range of the second byte, which rules out
    unsigned char high = 0xBF;  // overlong forms, surrogates and values past U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (n > left || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return n;
}

// A byte that is no character, as "\\xHH".
void appendEscaped(unsigned char byte, std::string& out) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
    out.append(escaped, 4);
}

// GBK to UTF-8 with a converter the caller holds. Where the bytes are no GBK
// character, only the first is passed over: a lead byte followed by a byte
// that cannot trail it (a comma, a quote, a line end, another ASCII byte
// below 0x40) is a stray byte, and what follows it is read afresh, so it
// never swallows the ASCII byte after it.
std::string decodeGbk(std::string_view gbk, Converter& converter) {
    return converter.convert(gbk, [](std::string_view rest, bool, std::string& out) -> std::size_t {
        appendEscaped(static_cast<unsigned char>(rest[0]), out);
        return 1;
    });
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    Converter converter("GBK", "UTF-8");
    return converter.convert(utf8, [](std::string_view rest, bool cutOff, std::string& out) {
        out.push_back('?');
        return cutOff ? rest.size() : utf8SequenceLength(rest.data(), rest.size());
    });
}

std::string gbkToUtf8(std::string_view gbk) {
    Converter converter("UTF-8", "GBK");
    return decodeGbk(gbk, converter);
}

std::size_t utf8CharacterLength(std::string_view bytes) noexcept {
    return bytes.empty() ? 0
                         : validUtf8Length(reinterpret_cast<const unsigned char*>(bytes.data()),
                                           bytes.size());
}

bool isValidUtf8(std::string_view bytes) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = validUtf8Length(p + i, bytes.size() - i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string fileNameText(std::string_view bytes) {
    if (isValidUtf8(bytes))
        return std::string(bytes);
    Converter gbk("UTF-8", "GBK");
    std::string out;
    out.reserve(bytes.size() * 2);
    std::size_t start = 0;
    while (start <= bytes.size()) {
        const std::size_t slash = std::min(bytes.find('/', start), bytes.size());
        const std::string_view part = bytes.substr(start, slash - start);
        if (isValidUtf8(part)) {
            out.append(part);
        } else {
            out += decodeGbk(part, gbk);
        }
        if (slash < bytes.size())
            out.push_back('/');
        start = slash + 1;
    }
    return out;
}

}  // namespace common
