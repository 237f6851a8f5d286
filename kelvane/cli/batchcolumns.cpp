// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/batchcolumns.h"

#include <algorithm>
#include <optional>
#include <string>

#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/safetext.h"

namespace kelvanecalc {
namespace {

// The column that names a row, and the columns read past; the others are options.
constexpr std::size_t kIdColumn = kOptionNames.size();
constexpr std::size_t kOwnColumn = kIdColumn + 1;

}  // namespace

bool isOwnColumn(std::string_view name) noexcept {
    return trimmedCell(name).starts_with('_');
}

BatchColumns::BatchColumns(const std::vector<std::string_view>& header) {
    for (const std::string_view cell : header) {
        if (isOwnColumn(cell)) {
            m_of.push_back(kOwnColumn);
            continue;
        }
        std::string name(trimmedCell(cell));
        if (name.starts_with("--"))
            name.erase(0, 2);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        const auto option = optionIndex(name);
        if (name != "id" && !option) {
            throw UsageError(
                "unknown column \"" + shownText(trimmedCell(cell)) +
                "\" in the header: expected id, cable, type, lib, a circuit option or a name "
                "starting with _");
        }
        const std::size_t column = option ? *option : kIdColumn;
        if (std::find(m_of.begin(), m_of.end(), column) != m_of.end()) {
            throw UsageError("column \"" + shownText(name) + "\" appears twice in the header");
        }
        m_of.push_back(column);
    }
}

OptionTexts BatchColumns::optionsOf(const std::vector<std::string_view>& cells,
                                    const OptionTexts& commandLine, std::string_view& id) const {
    if (cells.size() > m_of.size()) {
        throw UsageError(std::to_string(cells.size()) + " cells, but the header names " +
                             std::to_string(m_of.size()) + " columns",
                         {ErrorCause::Kind::TooManyCells, {}, {}, {}, {}});
    }
    OptionTexts texts = commandLine;
    std::optional<std::string_view> cable, type;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::string_view cell = trimmedCell(cells[k]);
        if (cell.empty())
            continue;
        const std::size_t column = m_of[k];
        if (column == kOwnColumn) {
            continue;
        } else if (column == kIdColumn) {
            id = cell;
        } else if (column == static_cast<std::size_t>(CableOption::Cable)) {
            cable = cell;
        } else if (column == static_cast<std::size_t>(CableOption::Type)) {
            type = cell;
        } else {
            texts.set(column, cell);
        }
    }
    if (cable || type) {
        texts.set(CableOption::Cable, cable);
        texts.set(CableOption::Type, type);
    }
    return texts;
}

bool BatchColumns::hasOption(bool (*is)(std::string_view) noexcept) const {
    return std::any_of(m_of.begin(), m_of.end(), [is](std::size_t column) {
        return column < kIdColumn && is(kOptionNames[column]);
    });
}

}  // namespace kelvanecalc
