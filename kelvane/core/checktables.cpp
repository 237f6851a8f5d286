// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/checktables.h"

namespace kelvane {

std::string checkTablesText(const std::vector<CheckTable>& tables) {
    std::string out;
    for (const CheckTable& table : tables) {
        // A LF before every table but the first, after the previous table's final LF, leaves a
        // blank line between tables.
        if (!out.empty())
            out += '\n';
        out += table.title;
        // The clause is added in full-width brackets only when it is non-empty.
        if (!table.clause.empty())
            out += "（" + table.clause + "）";
        out += '\n';
        for (const CheckRow& row : table.rows) out += "  " + row.item + "：" + row.value + '\n';
    }
    return out;
}

}  // namespace kelvane
