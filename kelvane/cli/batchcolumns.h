// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The header row of a batch file: what each column holds. Columns are named
// as options are ("power", "--power", "POWER"), or "id"; a column whose name
// starts with "_" belongs to whoever wrote the file (kelvane-board keeps the
// use of a circuit in "_用途") and is read past. Any other name is an error,
// so a misspelt option never goes unnoticed.

#include <cstddef>
#include <string_view>
#include <vector>

#include "kelvane/cli/circuitoptions.h"

namespace kelvanecalc {

class BatchColumns {
  public:
    // Throws UsageError for an unknown name or a name given twice.
    explicit BatchColumns(const std::vector<std::string_view>& header);

    // The options of one row: its own cells over `commandLine`. A row that
    // names its own cable (file or type) drops the command line's. `id` is set
    // to the row's id cell when it has one. Throws UsageError when the row has
    // more cells than the header names columns.
    OptionTexts optionsOf(const std::vector<std::string_view>& cells,
                          const OptionTexts& commandLine, std::string_view& id) const;

    // True when a column is an option `is` names.
    bool hasOption(bool (*is)(std::string_view) noexcept) const;

    std::size_t count() const noexcept { return m_of.size(); }

  private:
    std::vector<std::size_t> m_of;  // by column: an option index, the id or a skipped column
};

// True for a column name that a batch reads past: it starts with "_".
bool isOwnColumn(std::string_view name) noexcept;

}  // namespace kelvanecalc
