// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog's sizes, in one style and Chinese units: "512 字节",
// "1.5 KB", "23.4 MB", "1.2 GB" (1 KB = 1024 字节), never through the locale.

#include <QString>

namespace qtcommon {

QString fileSizeText(qint64 bytes);

}  // namespace qtcommon
