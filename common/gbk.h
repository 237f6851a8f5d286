#pragma once
// Conversion between the programs' internal UTF-8 and GBK, the Chinese ANSI code
// page that result files and printed text are written in.

#include <string>
#include <string_view>

namespace common {

// Encodes UTF-8 text as GBK. A character GBK cannot hold, and every byte that is
// not part of valid UTF-8, becomes "?".
std::string utf8ToGbk(std::string_view utf8);

// Decodes GBK text to UTF-8. A byte sequence that is not valid GBK becomes "?".
std::string gbkToUtf8(std::string_view gbk);

}  // namespace common
