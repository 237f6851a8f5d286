// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/csvwriter.h"

namespace common {
namespace {

constexpr std::string_view kCrLf = "\r\n";

bool startsFormula(std::string_view text) noexcept {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string csvTextField(std::string_view text) {
    std::string cell;
    cell.reserve(text.size() + 1);
    if (startsFormula(text))
        cell += '\'';
    for (const char c : text) {
        if (c == '\0')
            cell += "\\x00";
        else
            cell += c;
    }
    return csvField(cell);
}

std::string csvLine(const std::vector<std::string>& fields, std::string_view lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        out += csvField(fields[i]);
    }
    out += lineEnd;
    return out;
}

CsvWriter::CsvWriter() : m_bytes(kUtf8ByteOrderMark) {}

void CsvWriter::separate() {
    if (m_rowStarted)
        m_bytes += ',';
    m_rowStarted = true;
}

CsvWriter& CsvWriter::text(std::string_view text) {
    separate();
    m_bytes += csvTextField(text);
    return *this;
}

CsvWriter& CsvWriter::value(std::string_view value) {
    separate();
    m_bytes += csvField(value);
    return *this;
}

CsvWriter& CsvWriter::endRow() {
    m_bytes += kCrLf;
    m_rowStarted = false;
    return *this;
}

}  // namespace common
