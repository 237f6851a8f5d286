// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading cable data files: fourteen numbers per record, one record per line.
//
// The reader works on the file's bytes. Numbers are separated by any characters
// of code 32 or less, so a record may run on over a line break; after the
// fourteenth number the rest of the line is skipped up to and including the
// next line end: CR LF, CR alone or LF alone, so files written on Windows and
// on Linux read alike. A byte 26 ends the data. A number missing at the end of
// the data reads as 0.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace cablefile {

inline constexpr int kFieldCount = 14;
inline constexpr std::size_t kMaxTokenLength = 64;

template <typename T>
using Record = std::array<T, kFieldCount>;

class CableFileReader {
  public:
    explicit CableFileReader(std::string_view bytes) noexcept;

    // True when the next character is the end of the data. Skips nothing: a
    // blank or line break left after the last record means another record.
    bool atEnd() const noexcept { return m_pos >= m_end; }

    // How many bytes have been consumed: everything up to the end of the
    // last record's line.
    std::size_t position() const noexcept { return m_pos; }

    // Reads the next record. The whole record and the rest of its line are
    // consumed before a conversion error is raised ("Invalid numeric input",
    // or "Floating point overflow" for a magnitude beyond T), so the caller
    // may stop or go on with the following record.
    template <typename T>
    Record<T> next();

  private:
    std::string_view nextToken() noexcept;
    void skipRestOfLine() noexcept;

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

extern template Record<float> CableFileReader::next<float>();
extern template Record<double> CableFileReader::next<double>();

}  // namespace cablefile
