// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/board.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

#include "common/numberformat.h"
#include "kelvane/board/core/boardcolumns.h"
#include "kelvane/cli/batchnotes.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/startinputs.h"

namespace kelvaneboard {
namespace {

std::vector<std::string> normalNames(const std::vector<std::string>& columns) {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const std::string& c : columns) names.push_back(normalColumnName(c));
    return names;
}

}  // namespace

Board::Board() {
    for (int c = 0; c < kInputColumnCount; ++c)
        m_file.columns.emplace_back(fileColumn(static_cast<BoardColumn>(c)));
    m_names = normalNames(m_file.columns);
}

Board::Board(BoardFile file) : m_file(std::move(file)), m_names(normalNames(m_file.columns)) {}

BoardFile Board::file() const {
    BoardFile out = m_file;
    for (BoardRow& r : out.rows) r.resize(out.columns.size());
    return out;
}

int Board::columnIndex(std::string_view name) const {
    const std::string normal = normalColumnName(name);
    const auto it = std::find(m_names.begin(), m_names.end(), normal);
    return it == m_names.end() ? -1 : static_cast<int>(it - m_names.begin());
}

std::string_view Board::text(int row, std::string_view column) const {
    const int c = columnIndex(column);
    const BoardRow& r = this->row(row);
    if (c < 0 || static_cast<std::size_t>(c) >= r.size())
        return {};
    return r[static_cast<std::size_t>(c)];
}

int Board::addColumn(std::string_view name) {
    m_file.columns.emplace_back(name);
    m_names.push_back(normalColumnName(name));
    return static_cast<int>(m_file.columns.size()) - 1;
}

bool Board::setText(int row, std::string_view column, std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
    BoardRow& r = m_file.rows.at(static_cast<std::size_t>(row));
    int c = columnIndex(column);
    if (c < 0) {
        if (text.empty())
            return false;
        c = addColumn(column);
    }
    if (r.size() <= static_cast<std::size_t>(c))
        r.resize(static_cast<std::size_t>(c) + 1);
    std::string& cell = r[static_cast<std::size_t>(c)];
    if (cell == text)
        return false;
    cell = std::move(text);
    return true;
}

std::string Board::note(std::string_view key) const {
    std::string value;
    for (const std::string& line : m_file.notes)
        if (const auto entry = kelvanecalc::noteEntry(line); entry && entry->first == key)
            value = entry->second;
    return value;
}

bool Board::setNote(std::string_view key, std::string value) {
    std::replace_if(
        value.begin(), value.end(), [](char ch) { return ch == '\r' || ch == '\n'; }, ' ');
    const std::string line = "# " + std::string(key) + "=" + value;
    auto& notes = m_file.notes;
    bool changed = false;
    bool kept = false;
    // The last line of the key is the one read; earlier ones go.
    for (auto it = notes.rbegin(); it != notes.rend();) {
        const auto entry = kelvanecalc::noteEntry(*it);
        if (!entry || entry->first != key) {
            ++it;
            continue;
        }
        if (!kept && !value.empty()) {
            kept = true;
            if (entry->second != value) {
                *it = line;
                changed = true;
            }
            ++it;
        } else {
            it = std::make_reverse_iterator(notes.erase(std::next(it).base()));
            changed = true;
        }
    }
    if (!kept && !value.empty()) {
        notes.push_back(line);
        changed = true;
    }
    return changed;
}

void Board::insertRows(int at, std::vector<BoardRow> rows) {
    if (at < 0 || at > rowCount())
        throw std::out_of_range("Board::insertRows");
    m_file.rows.insert(m_file.rows.begin() + at, std::make_move_iterator(rows.begin()),
                       std::make_move_iterator(rows.end()));
}

std::vector<BoardRow> Board::takeRows(int at, int count) {
    if (at < 0 || count < 0 || at + count > rowCount())
        throw std::out_of_range("Board::takeRows");
    const auto first = m_file.rows.begin() + at;
    std::vector<BoardRow> taken(std::make_move_iterator(first),
                                std::make_move_iterator(first + count));
    m_file.rows.erase(first, first + count);
    return taken;
}

void Board::moveRow(int from, int to) {
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        throw std::out_of_range("Board::moveRow");
    auto& rows = m_file.rows;
    if (from < to)
        std::rotate(rows.begin() + from, rows.begin() + from + 1, rows.begin() + to + 1);
    else
        std::rotate(rows.begin() + to, rows.begin() + from, rows.begin() + from + 1);
}

BoardRow Board::newRow(std::string_view cableType) {
    for (int c = 0; c < kInputColumnCount; ++c) {
        const std::string_view name = fileColumn(static_cast<BoardColumn>(c));
        if (columnIndex(name) < 0)
            addColumn(name);
    }
    std::set<std::string_view> ids;
    for (int r = 0; r < rowCount(); ++r) ids.insert(text(r, "id"));
    int n = 1;
    while (ids.count("WL" + std::to_string(n)) > 0) ++n;

    const kelvane::StartValues& s = kelvane::kStart;
    const std::string cos = common::formatFixed(s.seditCOS / 100.0L, 2);
    const std::pair<BoardColumn, std::string> values[] = {
        {BoardColumn::Id, "WL" + std::to_string(n)},
        {BoardColumn::Phase, std::string(kelvane::kPhaseItems[s.cmbPhase])},
        {BoardColumn::Power, std::string(s.editPjs)},
        {BoardColumn::Cos, cos},
        {BoardColumn::Ki, std::to_string(s.Ki)},
        {BoardColumn::Type, std::string(cableType)},
        {BoardColumn::Length, std::string(s.editLength)},
        {BoardColumn::Drop, std::string(s.editVoltageDrop)},
        {BoardColumn::Medium, std::string(kelvane::kPositionItems[s.cmbPosition])},
        {BoardColumn::Temp, std::to_string(s.seditTemperature)},
        {BoardColumn::Coef, std::string(s.editCoefficient)},
    };
    BoardRow row(m_file.columns.size());
    for (const auto& [column, value] : values) {
        row[static_cast<std::size_t>(columnIndex(fileColumn(column)))] = value;
    }
    return row;
}

}  // namespace kelvaneboard
