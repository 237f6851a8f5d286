// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablegrid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "common/numbertext.h"
#include "common/runtimeerror.h"
#include "exchangesort.h"

namespace lumoset {
namespace {

// The file reader cuts a token after this many characters and reads the rest
// as the next number, so a longer number would shift the fields of its line.
constexpr std::size_t kLongestReadableText = cablefile::kMaxTokenLength;

std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The double whose general format is exactly `text`, if there is one: such a
// text needs no room of its own.
std::optional<double> numberWithText(std::string_view text) {
    if (!common::isNumberToken(text))
        return std::nullopt;
    double value = 0;
    try {
        value = common::parseNumberToken<double>(text);
    } catch (const common::RuntimeError&) {
        return std::nullopt;
    }
    char buffer[common::kMaxGeneralTextLength];
    const char* end = common::formatGeneralTo(buffer, value);
    if (std::string_view(buffer, static_cast<std::size_t>(end - buffer)) != text)
        return std::nullopt;
    return value;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whether the general format of the normal double `value` reads back as
// `value` itself: when its shortest digits are at most 15, which the general
// format then shows unchanged. That settles most sections without making and
// reading their text.
bool showsItsOwnDigits(double value) {
    const double magnitude = std::fabs(value);
    // A whole number m below 10^15 with m / 10^k exactly `magnitude`, both
    // exact doubles so that the division is rounded once, is a text of at
    // most 15 digits that reads back as the value. k is chosen to give m 15
    // digits, from an estimate of the decimal exponent that may be one short.
    if (magnitude >= 1e-7 && magnitude < 1e15) {
        const int binaryExponent =
            static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
        const int decimalExponent = binaryExponent * 78913 >> 18;  // floor(e * log10(2))
        for (int k = 14 - decimalExponent; k >= 13 - decimalExponent && k >= 0; --k) {
            if (k >= static_cast<int>(kPowersOfTen.size()))
                continue;
            const double power = kPowersOfTen[static_cast<std::size_t>(k)];
            const double m = std::nearbyint(magnitude * power);
            if (m < 1e15) {
                if (m / power == magnitude)
                    return true;
                break;  // the exact test below settles it
            }
        }
    }
    char buffer[32];
    const auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    // "d.ddde+dd" or "de+dd"
    const auto* e = static_cast<const char*>(
        std::memchr(buffer, 'e', static_cast<std::size_t>(shortest.ptr - buffer)));
    const std::ptrdiff_t digits = e - buffer - (e - buffer > 1 ? 1 : 0);
    return digits <= common::kGeneralDigits;
}

}  // namespace

CableGrid::Cell CableGrid::Cell::number(double value) noexcept {
    Cell cell;
    cell.m_bits = std::bit_cast<std::uint64_t>(value);
    return cell;
}

CableGrid::Cell CableGrid::Cell::text(std::uint32_t slot) noexcept {
    Cell cell;
    cell.m_bits = kEmpty + 1 + slot;
    return cell;
}

double CableGrid::Cell::number() const noexcept {
    return std::bit_cast<double>(m_bits);
}

CableGrid::CableGrid() {
    clear();
}

void CableGrid::checkRow(int row) const {
    if (row < 0 || row >= rowCount()) {
        throw common::RuntimeError::listIndexOutOfBounds(row);
    }
}

void CableGrid::checkCell(int row, int column) const {
    checkRow(row);
    if (column < 0 || column >= kColumnCount) {
        throw common::RuntimeError::listIndexOutOfBounds(column);
    }
}

std::string_view CableGrid::textOf(Cell cell, CellBuffer& buffer) const {
    if (cell.isNumber()) {
        if (buffer.m_number != cell.bits()) {
            const char* end = common::formatGeneralTo(buffer.m_text.data(), cell.number());
            buffer.m_size = static_cast<std::size_t>(end - buffer.m_text.data());
            buffer.m_number = cell.bits();
        }
        return {buffer.m_text.data(), buffer.m_size};
    }
    if (cell.isEmpty())
        return {};
    return m_texts[cell.slot()];
}

std::string_view CableGrid::cellText(int row, int column, CellBuffer& buffer) const {
    checkCell(row, column);
    return textOf(m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], buffer);
}

std::string CableGrid::cell(int row, int column) const {
    CellBuffer buffer;
    return std::string(cellText(row, column, buffer));
}

TextRow CableGrid::rowTexts(int row) const {
    checkRow(row);
    TextRow texts;
    CellBuffer buffer;
    const Row& cells = m_rows[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < cells.size(); ++c) texts[c] = textOf(cells[c], buffer);
    return texts;
}

CableGrid::Cell CableGrid::makeCell(std::string_view text) {
    if (text.empty())
        return Cell();
    if (const auto value = numberWithText(text))
        return Cell::number(*value);
    std::uint32_t slot = 0;
    if (m_freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(m_texts.size());
        m_texts.emplace_back(text);
    } else {
        slot = m_freeSlots.back();
        m_texts[slot] = text;
        m_freeSlots.pop_back();
    }
    return Cell::text(slot);
}

void CableGrid::release(Cell cell) {
    if (cell.isNumber() || cell.isEmpty())
        return;
    m_texts[cell.slot()] = std::string();
    m_freeSlots.push_back(cell.slot());
}

void CableGrid::assign(Cell& target, Cell value) {
    release(target);
    m_otherCells -= target.isNumber() ? 0 : 1;
    m_otherCells += value.isNumber() ? 0 : 1;
    target = value;
}

void CableGrid::setCell(int row, int column, std::string_view text) {
    checkCell(row, column);
    const Cell cell = makeCell(text);
    assign(m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], cell);
}

void CableGrid::setRowNumbers(int row, const cablefile::Record<double>& values) {
    checkRow(row);
    Row& cells = m_rows[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Every number a file gives is finite; anything else keeps its text.
        assign(cells[c], std::isfinite(values[c]) ? Cell::number(values[c])
                                                  : makeCell(common::formatGeneral(values[c])));
    }
}

void CableGrid::setRows(const std::vector<TextRow>& rows) {
    clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            insertEmptyRow(rowCount());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            setCell(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        }
    }
}

void CableGrid::clear() {
    m_rows.clear();
    m_rows.push_back(Row{});
    m_otherCells = kColumnCount;
    m_texts = {};
    m_freeSlots = {};
}

void CableGrid::insertEmptyRow(int row) {
    if (row < 0 || row > rowCount()) {
        throw common::RuntimeError::listIndexOutOfBounds(row);
    }
    m_rows.insert(static_cast<std::size_t>(row), Row{});
    m_otherCells += kColumnCount;
}

int CableGrid::deleteRow(int row) {
    checkRow(row);
    Row& cells = m_rows[static_cast<std::size_t>(row)];
    for (Cell& cell : cells) assign(cell, Cell());
    if (rowCount() == 1) {
        return 0;
    }
    m_rows.erase(static_cast<std::size_t>(row));
    m_otherCells -= kColumnCount;
    return std::min(row, rowCount() - 1);
}

std::optional<int> CableGrid::moveRowDown(int row) {
    checkRow(row);
    if (row >= rowCount() - 1)
        return std::nullopt;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row) + 1]);
    return row + 1;
}

std::optional<int> CableGrid::moveRowUp(int row) {
    checkRow(row);
    if (row <= 0)
        return std::nullopt;
    std::swap(m_rows[static_cast<std::size_t>(row)], m_rows[static_cast<std::size_t>(row) - 1]);
    return row - 1;
}

std::vector<ChangedCell> CableGrid::tidyUp(const Progress& progress) {
    std::vector<ChangedCell> changed;
    if (m_otherCells == 0)
        return changed;  // every cell a number read from a file
    const std::size_t rows = m_rows.size();
    for (std::size_t r = 0; r < rows; ++r) {
        if (r % kRowsPerReport == 0)
            report(progress, r, rows);
        Row& cells = m_rows[r];
        for (std::size_t c = 0; c < cells.size(); ++c) {
            Cell& cell = cells[c];
            if (cell.isNumber())
                continue;  // the general format of a number is always one
            const std::string_view text =
                cell.isEmpty() ? std::string_view() : m_texts[cell.slot()];
            const std::string_view token = withoutBlanks(text);
            std::optional<std::string> tidied;
            if (!common::isNumberToken(token)) {
                tidied = "0";
            } else {
                // Only an exponent or a very long text can leave the range of
                // an extended float; the shape check settles every other cell.
                const bool longText = token.size() > kLongestReadableText;
                if (longText || token.find_first_of("eE") != std::string_view::npos) {
                    const auto value = common::parseNumberText(text);
                    if (!value) {
                        tidied = "0";
                    } else if (longText) {
                        tidied = common::formatGeneral(*value);
                    }
                }
            }
            if (tidied) {
                changed.push_back({static_cast<int>(r), static_cast<int>(c), std::string(text)});
                assign(cell, makeCell(*tidied));
            }
        }
    }
    return changed;
}

RowOrder CableGrid::sortBySection(const Progress& progress) {
    // Sections compare by the value of their text as an extended float, so a
    // number cell is compared by its general format, not by its double.
    const std::size_t rows = m_rows.size();
    const std::size_t total = 3 * rows;  // keys, order, moving the rows
    auto orderReport = [&](std::size_t done, std::size_t) { report(progress, rows + done, total); };
    CellBuffer buffer;
    RowOrder order;
    // Texts of at most 15 digits, as every number cell shows, are told apart
    // and ordered by a double just as by an extended float: half the memory
    // and a quicker sort for the usual grid, where column 0 holds nothing but
    // numbers read from a file. Subnormal doubles are too coarse for that.
    LargeVector<double> sections(rows);
    std::uint64_t lastBits = ~std::uint64_t{0};  // a NaN: no section yet
    double lastSection = 0;
    std::size_t r = 0;
    for (; r < rows; ++r) {
        if (r % kRowsPerReport == 0)
            report(progress, r, total);
        const Cell cell = m_rows[r][0];
        if (!cell.isNumber() ||
            (cell.number() != 0 && std::fabs(cell.number()) < std::numeric_limits<double>::min()))
            break;
        if (cell.bits() != lastBits) {
            lastBits = cell.bits();
            lastSection = showsItsOwnDigits(cell.number())
                              ? cell.number()
                              : common::parseNumberToken<double>(textOf(cell, buffer));
        }
        sections[r] = lastSection;
    }
    if (r == rows) {
        order = exchangeSortOrder(std::move(sections), orderReport);
    } else {
        sections = {};
        LargeVector<long double> extended(rows);
        for (r = 0; r < rows; ++r) {
            if (r % kRowsPerReport == 0)
                report(progress, r, total);
            const Cell cell = m_rows[r][0];
            const std::string_view text = textOf(cell, buffer);
            extended[r] = cell.isNumber() ? common::parseNumberToken<long double>(text)
                                          : common::parseNumberText(text).value_or(0.0L);
        }
        order = exchangeSortOrder(extended, orderReport);
    }
    moveRows(order,
             [&](std::size_t done, std::size_t) { report(progress, 2 * rows + done, total); });
    return order;
}

void CableGrid::reorderRows(std::span<const RowNumber> order, const Progress& progress) {
    const std::size_t rows = m_rows.size();
    if (order.size() != rows) {
        throw common::RuntimeError::listIndexOutOfBounds(static_cast<int>(order.size()));
    }
    std::vector<bool> taken(rows, false);
    for (const RowNumber from : order) {
        if (from >= rows || taken[from]) {
            throw common::RuntimeError::listIndexOutOfBounds(static_cast<int>(from));
        }
        taken[from] = true;
    }
    moveRows(order, progress);
}

void CableGrid::moveRows(std::span<const RowNumber> order, const Progress& progress) {
    const std::size_t rows = m_rows.size();
    // Rows move along the cycles of the order in place: no second grid,
    // whose fresh memory would cost more than the moves themselves. Walking
    // one cycle, each row waits for the place of the next to be read, so on a
    // grid far larger than the processor's caches several walks go on at
    // once, each from a row no walk has reached yet, and each fetches its
    // next row and next place a round ahead. A walk ends where it meets the
    // first row of a walk (its own or another's): those rows are held aside
    // when their walk starts, and go to the row before them when a walk
    // reaches them. Every walk that ends takes one row held aside, and every
    // walk that starts holds one, so no more are held than walks go on.
    constexpr std::size_t kWalks = 16;
    struct Walk {
        std::size_t at = 0;    // the row to fill
        std::size_t next = 0;  // the row that fills it
        bool toFirst = false;  // `next` is the first row of a walk, held aside
        bool busy = false;
    };
    std::array<Walk, kWalks> walks{};
    constexpr std::size_t kFree = ~std::size_t{0};
    std::array<std::size_t, kWalks> heldFrom;  // the row each holds, or kFree
    heldFrom.fill(kFree);
    std::array<Row, kWalks> held;
    std::vector<bool> taken(rows, false);
    auto follow = [&](Walk& walk) {
        walk.next = order[walk.at];
        walk.toFirst = taken[walk.next];
        if (!walk.toFirst) {
            taken[walk.next] = true;
            __builtin_prefetch(&order[walk.next]);
            const auto* row = reinterpret_cast<const char*>(&m_rows[walk.next]);
            __builtin_prefetch(row);
            __builtin_prefetch(row + sizeof(Row) / 2);
            __builtin_prefetch(row + sizeof(Row) - 1);
        }
    };
    std::size_t scan = 0;  // rows before it are taken or stay
    auto start = [&](Walk& walk) {
        while (scan < rows && (taken[scan] || order[scan] == scan)) ++scan;
        walk.busy = scan < rows;
        if (!walk.busy)
            return;
        taken[scan] = true;
        const auto slot = static_cast<std::size_t>(
            std::find(heldFrom.begin(), heldFrom.end(), kFree) - heldFrom.begin());
        heldFrom[slot] = scan;
        held[slot] = m_rows[scan];
        walk.at = scan;
        follow(walk);
    };
    std::size_t moved = 0;
    for (Walk& walk : walks) start(walk);
    for (bool busy = true; busy;) {
        busy = false;
        for (Walk& walk : walks) {
            if (!walk.busy)
                continue;
            busy = true;
            if (walk.toFirst) {
                const auto slot = static_cast<std::size_t>(
                    std::find(heldFrom.begin(), heldFrom.end(), walk.next) - heldFrom.begin());
                m_rows[walk.at] = held[slot];
                heldFrom[slot] = kFree;
                start(walk);
            } else {
                m_rows[walk.at] = m_rows[walk.next];
                walk.at = walk.next;
                follow(walk);
            }
            if (++moved % kRowsPerReport == 0)
                report(progress, moved, rows);
        }
    }
}

}  // namespace lumoset
