#include "gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace common {
namespace {

// glibc's iconv holds the GBK tables; this wrapper closes the descriptor on
// every path and replaces what cannot be converted instead of stopping.
class Converter {
  public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no iconv conversion from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // `skip` tells how many input bytes to drop at an unconvertible position.
    template <typename SkipFn>
    std::string convert(std::string_view input, SkipFn skip) {
        std::string out;
        out.reserve(input.size() * 2);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (rc != static_cast<std::size_t>(-1)) {
                break;
            }
            if (errno == E2BIG) {
                continue;
            }
            out.push_back('?');
            if (errno == EINVAL) {
                break;  // a sequence cut off at the end of the input
            }
            // EILSEQ: a character that cannot be converted, or invalid bytes.
            const std::size_t n = std::min(inLeft, std::max<std::size_t>(1, skip(in, inLeft)));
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

// A GBK character is one byte below 0x81, otherwise a lead byte and one trail.
std::size_t gbkSequenceLength(const char* p, std::size_t left) {
    const auto lead = static_cast<unsigned char>(p[0]);
    return (lead >= 0x81 && lead <= 0xFE && left >= 2) ? 2 : 1;
}

}  // namespace

std::string utf8ToGbk(std::string_view utf8) {
    Converter converter("GBK", "UTF-8");
    return converter.convert(utf8, utf8SequenceLength);
}

std::string gbkToUtf8(std::string_view gbk) {
    Converter converter("UTF-8", "GBK");
    return converter.convert(gbk, gbkSequenceLength);
}

}  // namespace common
