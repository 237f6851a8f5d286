// SPDX-License-Identifier: GPL-3.0-or-later
#include "lumoset/helptext.h"

#include <QFontMetrics>
#include <QStringList>

#include "cablefile/fieldlabels.h"
#include "cablefile/formathelp.h"
#include "qtcommon/qstrings.h"

namespace lumoset {
// The empty entry makes the joined text end in a blank line; the added newline ends that line too.
QString helpText() {
    QStringList lines;
    for (const std::string& line : cablefile::formatHelpLines(cablefile::HelpLayout::Narrow))
        lines << qtcommon::toQString(line);
    lines << QString();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int unitColumn(const QFontMetrics& metrics) {
    int widest = 0;
    // Measures each item that has a unit beside it, in the same narrow layout the help text uses,
    // and keeps the widest; one ideographic space then separates the names from the units.
    for (int number = 1; number <= cablefile::kFieldsWithUnitBeside; ++number) {
        widest = std::max(widest,
                          metrics.horizontalAdvance(qtcommon::toQString(
                              cablefile::formatHelpItem(number, cablefile::HelpLayout::Narrow))));
    }
    return widest + metrics.horizontalAdvance(QStringLiteral("　"));
}

}  // namespace lumoset
