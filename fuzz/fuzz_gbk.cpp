// The GBK codec takes any bytes in either direction; what comes out of a decode
// encodes again without loss of length guarantees or crashes. Any bytes make
// a file name text that is valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/gbk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string gbk = common::utf8ToGbk(input);
    // Every character becomes one or two bytes, or one "?".
    if (gbk.size() > 2 * input.size())
        std::abort();
    const std::string utf8 = common::gbkToUtf8(input);
    // Text that came out of a GBK decode holds only characters GBK can encode.
    const std::string again = common::gbkToUtf8(common::utf8ToGbk(utf8));
    if (again != utf8)
        std::abort();
    if (!common::isValidUtf8(common::fileNameText(input)))
        std::abort();
    return 0;
}
