// SPDX-License-Identifier: GPL-3.0-or-later
#include "csvtable.h"

#include "common/filestore.h"
#include "common/numbertext.h"
#include "common/runtimeerror.h"

namespace libgen {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(trim(line.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return cells;
}

}  // namespace

CsvTable CsvTable::parse(std::string_view text, std::string name) {
    CsvTable table;
    table.m_name = std::move(name);
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> cells = splitCells(line);
        if (table.m_header.empty()) {
            table.m_header = std::move(cells);
            continue;
        }
        if (cells.size() != table.m_header.size()) {
            throw TableError(table.m_name + " line " + std::to_string(lineNumber) + ": " +
                             std::to_string(cells.size()) + " cells where the header has " +
                             std::to_string(table.m_header.size()));
        }
        table.m_rows.push_back(std::move(cells));
        table.m_lineNumbers.push_back(lineNumber);
    }
    if (table.m_header.empty())
        throw TableError(table.m_name + ": no header row");
    return table;
}

CsvTable CsvTable::read(const std::filesystem::path& path) {
    std::string bytes;
    try {
        bytes = common::readFileBytes(path);
    } catch (const common::RuntimeError& e) {
        throw TableError(path.string() + ": " + e.what());
    }
    return parse(bytes, path.filename().string());
}

const std::string& CsvTable::text(std::size_t row, std::string_view column) const {
    return m_rows.at(row)[columnIndex(column)];
}

long double CsvTable::number(std::size_t row, std::string_view column) const {
    const std::optional<long double> value = optionalNumber(row, column);
    if (!value)
        fail(row, "column " + std::string(column) + " is empty");
    return *value;
}

std::optional<long double> CsvTable::optionalNumber(std::size_t row,
                                                    std::string_view column) const {
    const std::string& cell = text(row, column);
    if (cell.empty())
        return std::nullopt;
    try {
        return common::parseNumberToken<long double>(cell);
    } catch (const common::RuntimeError&) {
        fail(row, "column " + std::string(column) + " holds \"" + cell + "\", not a number");
    }
}

std::size_t CsvTable::columnIndex(std::string_view column) const {
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        if (m_header[i] == column)
            return i;
    }
    throw TableError(m_name + ": no column " + std::string(column));
}

void CsvTable::fail(std::size_t row, const std::string& what) const {
    throw TableError(m_name + " line " + std::to_string(m_lineNumbers.at(row)) + ": " + what);
}

}  // namespace libgen
