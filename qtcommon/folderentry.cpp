// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/folderentry.h"

#include <sys/stat.h>

#include <QCollator>

#include "common/gbk.h"
#include "qtcommon/chinesedialogs.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {

FolderEntry readFolderEntry(const std::filesystem::path& folder, const std::string& name,
                            const QCollator& collator) {
    FolderEntry entry;
    entry.name = name;
    entry.text = shownName(name);
    const std::filesystem::path path = folder / name;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 || ::lstat(path.c_str(), &st) == 0) {
        entry.folder = S_ISDIR(st.st_mode);
        entry.size = entry.folder ? 0 : static_cast<qint64>(st.st_size);
        entry.modified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.st_mtim.tv_sec));
    }
    // A hidden name's leading dot is no extension: ".profile" is a 文件.
    entry.type = chineseFileType(
        entry.text.startsWith(QLatin1Char('.')) ? entry.text.mid(1) : entry.text, entry.folder);
    entry.key = collator.sortKey(entry.text);
    return entry;
}

QString shownName(std::string_view bytes) {
    const QString text = toQString(common::fileNameText(bytes));
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x") +
                     QString::number(c.unicode(), 16).rightJustified(2, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

QCollator nameCollator() {
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

}  // namespace qtcommon
