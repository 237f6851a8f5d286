// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FolderEntry: one entry of a listed folder, read by its bytes, with all that
// the list shows and sorts by worked out once, where it is read.

#include <QCollatorSortKey>
#include <QDateTime>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qtcommon {

struct FolderEntry {
    std::string name;  // as the file system holds it
    QString text;      // as it is shown (shownName)
    QString type;      // the type column's text
    bool folder = false;
    qint64 size = 0;
    QDateTime modified;
    // The shown name's order for people: letters in any case, numbers by value.
    std::optional<QCollatorSortKey> key;
};

// A name or path as the dialog shows it: as common::fileNameText() shows it,
// and a control character (a newline, a tab) as its code, "\x0A", so that
// every entry stays on one line of the list and can be typed as it reads.
QString shownName(std::string_view bytes);

// Reads the entry `name` of `folder`: size, time and kind through a symbolic
// link when it leads anywhere. `collator` makes the sort key.
FolderEntry readFolderEntry(const std::filesystem::path& folder, const std::string& name,
                            const class QCollator& collator);

// The collator every listing sorts names with.
QCollator nameCollator();

}  // namespace qtcommon
