// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/csvtable.h"

#include <algorithm>
#include <cstring>

#include "common/gbk.h"
#include "kelvane/cli/safetext.h"

namespace kelvanecalc {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{64} * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(std::string_view cell) noexcept {
    return trimmedCell(cell).empty();
}

}  // namespace

std::string_view trimmedCell(std::string_view cell) noexcept {
    const auto first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
}

CsvReader::CsvReader(ReadBytes read) : m_read(std::move(read)), m_chunk(kChunkBytes) {}

// The next line into m_text, without its line end; false at the end of the
// table. A line longer than kMaxCsvLineBytes is skipped to its end.
bool CsvReader::readLine() {
    m_text.clear();
    m_tooLong = false;
    bool any = false;
    for (;;) {
        if (m_pos == m_end) {
            if (m_atEnd)
                return any;
            m_pos = 0;
            m_end = m_read(m_chunk.data(), m_chunk.size());
            if (m_end == 0) {
                m_atEnd = true;
                return any;
            }
        }
        any = true;
        const char* start = m_chunk.data() + m_pos;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', m_end - m_pos));
        const std::size_t length = lf ? static_cast<std::size_t>(lf - start) : m_end - m_pos;
        if (!m_tooLong) {
            if (m_text.size() + length > kMaxCsvLineBytes) {
                m_tooLong = true;
                m_text.clear();
            } else {
                m_text.append(start, length);
            }
        }
        m_pos += length;
        if (lf) {
            ++m_pos;
            return true;
        }
    }
}

// Splits m_text into cells in place: a quoted field's text is never longer
// than the field, so it is written over it.
void CsvReader::splitLine() {
    std::string& t = m_text;
    const std::size_t n = t.size();
    std::size_t in = 0, out = 0;
    for (;;) {
        const std::size_t start = out;
        if (in < n && t[in] == '"') {
            ++in;
            bool closed = false;
            while (in < n) {
                if (t[in] != '"') {
                    t[out++] = t[in++];
                } else if (in + 1 < n && t[in + 1] == '"') {
                    t[out++] = '"';
                    in += 2;
                } else {
                    ++in;
                    closed = true;
                    break;
                }
            }
            if (!closed) {
                m_error = "a quoted field is not closed on its line";
                m_cells.clear();
                return;
            }
            if (in < n && t[in] != ',') {
                m_error = "a quoted field goes on after its closing quote";
                m_cells.clear();
                return;
            }
        } else {
            while (in < n && t[in] != ',') t[out++] = t[in++];
        }
        m_cells.emplace_back(t.data() + start, out - start);
        if (in >= n)
            return;
        ++in;  // the comma
    }
}

// A line that is not UTF-8 is GBK. It was split on its bytes, as commas and
// quotes are never part of a GBK character, and each cell is decoded on its
// own: a stray byte before a comma (a Latin-1 letter, a GBK character cut in
// two) stays in its cell and leaves the cells after it where they are.
void CsvReader::decodeGbkCells() {
    if (m_decoded.size() < m_cells.size())
        m_decoded.resize(m_cells.size());
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_decoded[i] = common::gbkToUtf8(m_cells[i]);
        m_cells[i] = m_decoded[i];
    }
}

bool CsvReader::next() {
    for (;;) {
        if (!readLine())
            return false;
        ++m_line;
        m_cells.clear();
        m_error.clear();
        if (m_tooLong) {
            m_error = "the line is longer than " + std::to_string(kMaxCsvLineBytes) + " bytes";
            return true;
        }
        if (!m_text.empty() && m_text.back() == '\r')
            m_text.pop_back();
        if (m_line == 1 && std::string_view(m_text).starts_with(kByteOrderMark))
            m_text.erase(0, kByteOrderMark.size());
        const bool utf8 = common::isValidUtf8(m_text);
        m_comment = std::string_view(m_text).starts_with('#');
        if (m_comment)
            m_note = utf8 ? m_text : common::gbkToUtf8(m_text);
        splitLine();
        if (!utf8)
            decodeGbkCells();
        if (!m_error.empty() || !std::all_of(m_cells.begin(), m_cells.end(), isBlank))
            return true;
    }
}

std::vector<CsvRow> parseCsv(std::string_view bytes) {
    CsvReader reader([&bytes](char* buffer, std::size_t size) {
        const std::size_t n = std::min(size, bytes.size());
        std::memcpy(buffer, bytes.data(), n);
        bytes.remove_prefix(n);
        return n;
    });
    std::vector<CsvRow> rows;
    while (reader.next()) {
        rows.push_back(
            {reader.line(), {reader.cells().begin(), reader.cells().end()}, reader.error()});
    }
    return rows;
}

}  // namespace kelvanecalc
