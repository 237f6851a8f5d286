// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts from outside (options, batch cells, file names) made safe for where
// kelvane-calc writes them: JSON and CSV carry them whole as valid UTF-8, and
// messages on the error output quote them so that no control character reaches
// the terminal (an escape sequence in a cell could rewrite the screen) and a
// runaway text does not flood it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kelvanecalc {

// `s` with every byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string_view s);

// The longest text a message quotes in full; a longer one is cut after this
// many characters and ends with "…".
inline constexpr std::size_t kShownTextLength = 200;

// `s` as a message shows it: control characters (C0, DEL and C1) written as
// \t, \n, \r or \xHH (\u0085 ... for C1), bytes that are not UTF-8 as \xHH,
// and cut after kShownTextLength characters with "…".
std::string shownText(std::string_view s);

// A file name or path as a message shows it: as the programs show file names
// (a name in GBK bytes decoded), then quoted as shownText does.
std::string shownPath(const std::filesystem::path& path);

}  // namespace kelvanecalc
