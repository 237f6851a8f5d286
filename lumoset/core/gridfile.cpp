// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridfile.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "cablefile/cablefilereader.h"
#include "cablefile/cablefilewriter.h"
#include "common/runtimeerror.h"

namespace lumoset {
namespace {

constexpr std::size_t kPieceSize = std::size_t{256} * 1024;
constexpr char kEndOfData = 26;

}  // namespace

std::span<char> GridFileReader::space() {
    // A record longer than a piece (a line of endless blanks, a file whose
    // lines end in LF alone) gets at least as much room again each time, so
    // reading it anew from its start costs no more than reading it once.
    const std::size_t wanted = m_waiting + std::max(kPieceSize, m_waiting);
    if (m_buffer.size() < wanted)
        m_buffer.resize(wanted);
    return std::span<char>(m_buffer).subspan(m_waiting);
}

void GridFileReader::take(std::size_t count, bool last) {
    if (m_finished)
        return;
    const std::size_t filled = m_waiting + count;
    const std::string_view bytes(m_buffer.data(), filled);
    // Behind a byte 26 nothing counts, so the data end there.
    const bool endOfData = last || bytes.find(kEndOfData) != std::string_view::npos;
    cablefile::CableFileReader reader(bytes);
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        cablefile::Record<double> record{};
        std::exception_ptr error;
        try {
            record = reader.next<double>();
        } catch (const common::RuntimeError&) {
            error = std::current_exception();
        }
        // Only a record whose line ended before the end of the piece is
        // complete: a number or the line's end may still follow.
        if (!endOfData && reader.position() >= filled) {
            m_waiting = filled - start;
            std::memmove(m_buffer.data(), m_buffer.data() + start, m_waiting);
            return;
        }
        if (error) {
            m_finished = true;
            std::rethrow_exception(error);
        }
        if (m_nextRow >= m_grid.rowCount())
            m_grid.insertEmptyRow(m_grid.rowCount());
        m_grid.setRowNumbers(m_nextRow++, record);
    }
    m_waiting = 0;
    m_finished = endOfData;
}

void readGridRows(std::string_view bytes, CableGrid& grid) {
    GridFileReader reader(grid);
    while (!reader.finished()) {
        const std::span<char> space = reader.space();
        const std::size_t count = std::min(space.size(), bytes.size());
        std::memcpy(space.data(), bytes.data(), count);
        bytes.remove_prefix(count);
        reader.take(count, bytes.empty());
    }
}

void writeGridFile(const CableGrid& grid, const TextWriter& write, const Progress& progress) {
    const auto rows = static_cast<std::size_t>(grid.rowCount());
    std::string piece;
    piece.reserve(kPieceSize + 1024);
    std::array<CellBuffer, kColumnCount> buffers;
    std::array<std::string_view, kColumnCount> texts;
    for (std::size_t r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumnCount; ++c) {
            const auto i = static_cast<std::size_t>(c);
            texts[i] = grid.cellText(static_cast<int>(r), c, buffers[i]);
        }
        cablefile::appendCableFileLine(piece, texts);
        if (piece.size() >= kPieceSize) {
            write(piece);
            piece.clear();
            report(progress, r + 1, rows);
        }
    }
    if (!piece.empty())
        write(piece);
    report(progress, rows, rows);
}

std::string gridFileText(const CableGrid& grid) {
    std::string text;
    writeGridFile(grid, [&](std::string_view piece) { text += piece; });
    return text;
}

}  // namespace lumoset
