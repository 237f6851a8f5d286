// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/filesize.h"

#include "common/numberformat.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {

QString fileSizeText(qint64 bytes) {
    if (bytes < 1024)
        return toQString(common::formatThousands(bytes)) + QStringLiteral(" 字节");
    static const char* const units[] = {"KB", "MB", "GB"};
    long double value = static_cast<long double>(bytes) / 1024;
    int unit = 0;
    // A value that rounds to 1024.0 is shown in the next unit.
    while (unit < 2 && value >= 1023.95L) {
        value /= 1024;
        ++unit;
    }
    return toQString(common::formatFixed(value, 1)) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

}  // namespace qtcommon
