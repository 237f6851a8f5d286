// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion between the programs' internal UTF-8 and GBK, the Chinese ANSI code
// page that result files and printed text are written in, and the text a file
// name is shown as.

#include <string>
#include <string_view>

namespace common {

// Encodes UTF-8 text as GBK. A character GBK cannot hold, and every byte that is
// not part of valid UTF-8, becomes "?".
std::string utf8ToGbk(std::string_view utf8);

// Decodes GBK text to UTF-8. A byte that begins no GBK character (0xFF, a lead
// byte followed by a byte that cannot trail it or by nothing, a pair GBK does
// not hold) is shown as "\xHH", and the bytes after it are read afresh: a stray
// byte never takes a byte that cannot trail it (a comma, a quote, a digit, a
// line end) into a character.
std::string gbkToUtf8(std::string_view gbk);

// True when `bytes` are well-formed UTF-8: no overlong form, no surrogate, no
// code point above U+10FFFF, no sequence cut short.
bool isValidUtf8(std::string_view bytes) noexcept;

// The length of the well-formed UTF-8 character `bytes` start with, or 0 when
// they start with none (or are empty).
std::size_t utf8CharacterLength(std::string_view bytes) noexcept;

// The text a file name, or a path, is shown as. File names are bytes; a name
// that is valid UTF-8 is shown as it is. Cable libraries unpacked from Windows
// archives keep their names in GBK bytes, so any other name is decoded as GBK
// as gbkToUtf8 decodes it, so a byte that decodes neither as GBK nor as UTF-8
// is shown as "\xHH" (GBK reads every pair of a UTF-8 lead and continuation byte,
// so within such a name a byte that is not GBK is not UTF-8 either). Each part of a path between
// "/" is judged on its own, as a folder and a file inside it may come from different sources. The
// text is not a file name: different names may be shown alike, so whoever lists names keeps their
// bytes to open them by.
std::string fileNameText(std::string_view bytes);

}  // namespace common
