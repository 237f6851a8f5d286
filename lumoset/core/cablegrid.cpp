#include "cablegrid.h"

#include <algorithm>
#include <utility>

#include "common/numberformat.h"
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

}  // namespace

CableGrid::CableGrid() : m_rows(1) {}

void CableGrid::checkRow(int row) const {
    if (row < 0 || row >= rowCount()) {
        throw common::RuntimeError::listIndexOutOfBounds(row);
    }
}

const std::string& CableGrid::cell(int row, int column) const {
    checkRow(row);
    if (column < 0 || column >= kColumnCount) {
        throw common::RuntimeError::listIndexOutOfBounds(column);
    }
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void CableGrid::setCell(int row, int column, std::string text) {
    cell(row, column);  // bounds
    m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

void CableGrid::setRows(std::vector<TextRow> rows) {
    m_rows = std::move(rows);
    if (m_rows.empty())
        m_rows.emplace_back();
}

void CableGrid::clear() {
    setRows({});
}

void CableGrid::insertEmptyRow(int row) {
    if (row < 0 || row > rowCount()) {
        throw common::RuntimeError::listIndexOutOfBounds(row);
    }
    m_rows.insert(m_rows.begin() + row, TextRow{});
}

int CableGrid::deleteRow(int row) {
    checkRow(row);
    if (rowCount() == 1) {
        m_rows.front() = TextRow{};
        return 0;
    }
    m_rows.erase(m_rows.begin() + row);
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

void CableGrid::tidyUp() {
    for (TextRow& row : m_rows) {
        for (std::string& text : row) {
            const std::string_view token = withoutBlanks(text);
            if (!common::isNumberToken(token)) {
                text = "0";
                continue;
            }
            // Only an exponent or a very long text can leave the range of an
            // extended float; the shape check settles every other cell.
            const bool longText = token.size() > kLongestReadableText;
            if (!longText && token.find_first_of("eE") == std::string_view::npos)
                continue;
            const auto value = common::parseNumberText(text);
            if (!value) {
                text = "0";
            } else if (longText) {
                text = common::formatGeneral(*value);
            }
        }
    }
}

void CableGrid::sortBySection() {
    std::vector<long double> sections;
    sections.reserve(m_rows.size());
    for (const TextRow& row : m_rows) {
        sections.push_back(common::parseNumberText(row[0]).value_or(0.0L));
    }
    const std::vector<std::size_t> order = exchangeSortOrder(sections);
    std::vector<TextRow> sorted;
    sorted.reserve(m_rows.size());
    for (std::size_t from : order) sorted.push_back(std::move(m_rows[from]));
    m_rows = std::move(sorted);
}

}  // namespace lumoset
