// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/boardfile.h"

#include <cstring>

#include "common/csvwriter.h"
#include "kelvane/cli/batchcolumns.h"
#include "kelvane/cli/csvtable.h"

namespace kelvaneboard {
namespace {

std::string lineMessage(int line, const std::string& message) {
    return "第 " + std::to_string(line) + " 行：" + message;
}

}  // namespace

BoardFileError::BoardFileError(int line, const std::string& message)
    : std::runtime_error(lineMessage(line, message)), m_line(line) {}

BoardFile readBoard(std::string_view bytes) {
    kelvanecalc::CsvReader reader([&bytes](char* buffer, std::size_t size) {
        const std::size_t n = std::min(size, bytes.size());
        std::memcpy(buffer, bytes.data(), n);
        bytes.remove_prefix(n);
        return n;
    });
    BoardFile board;
    bool any = reader.next();
    for (; any && reader.commentLine(); any = reader.next())
        board.notes.push_back(reader.noteText());
    if (!any)
        throw BoardFileError(reader.line() + 1, "没有表头行（回路表的第一行写各列的名称）");
    if (!reader.error().empty())
        throw BoardFileError(reader.line(), "表头行无法读取：" + reader.error());
    try {
        kelvanecalc::BatchColumns checked(reader.cells());
    } catch (const kelvanecalc::UsageError& e) {
        throw BoardFileError(reader.line(), std::string("表头行有误：") + e.what());
    }
    board.columns.assign(reader.cells().begin(), reader.cells().end());
    while (reader.next()) {
        if (!reader.error().empty())
            throw BoardFileError(reader.line(), "无法读取：" + reader.error());
        const auto& cells = reader.cells();
        if (cells.size() > board.columns.size()) {
            throw BoardFileError(reader.line(), "有 " + std::to_string(cells.size()) +
                                                    " 个单元格，但表头只有 " +
                                                    std::to_string(board.columns.size()) + " 列");
        }
        std::vector<std::string>& row = board.rows.emplace_back(cells.begin(), cells.end());
        row.resize(board.columns.size());
    }
    return board;
}

std::string writeBoard(const BoardFile& board) {
    // Cells are written as they stand, never guarded against formulas: the
    // board is the batch's input, and a guard would change what it reads.
    std::string out(common::kUtf8ByteOrderMark);
    for (const std::string& note : board.notes) out += note + "\r\n";
    out += common::csvLine(board.columns, "\r\n");
    for (auto row : board.rows) {
        row.resize(board.columns.size());
        out += common::csvLine(row, "\r\n");
    }
    return out;
}

}  // namespace kelvaneboard
