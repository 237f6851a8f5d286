// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/pathcompletion.h"

#include <system_error>

#include "qtcommon/folderentry.h"
#include "qtcommon/qstrings.h"

namespace qtcommon {
namespace fs = std::filesystem;

// Keeps the last "/" itself, so for "a/b/c" the result is "a/b/" and a completed name can be
// appended to it directly.
QString typedFolderPart(const QString& typed) {
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : typed.left(slash + 1);
}

// `read` counts every entry read, including those skipped below, so `limit` bounds the work rather
// than the number of completions returned.
QStringList pathCompletions(const QString& typed, const fs::path& folder, bool hidden, int limit) {
    const QString head = typedFolderPart(typed);
    const QString last = typed.mid(head.size());
    QStringList completions;
    // An unreadable folder, or an error partway through, ends the loop quietly with whatever
    // completions were gathered so far.
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (int read = 0; !ec && it != fs::directory_iterator() && read < limit;
         it.increment(ec), ++read) {
        const std::string name = it->path().filename().native();
        // Dot names are offered only when `hidden` is set or the typed last part itself begins
        // with ".".
        if (name.starts_with('.') && !hidden && !last.startsWith(QLatin1Char('.')))
            continue;
        const QString text = shownName(name);
        if (!text.startsWith(last, Qt::CaseInsensitive))
            continue;
        std::error_code kindError;
        // An error while asking the kind counts as not a folder: the entry is still offered, just
        // without the trailing "/".
        const bool isFolder = fs::is_directory(it->path(), kindError);
        completions << head + text + (isFolder ? QStringLiteral("/") : QString());
    }
    completions.sort(Qt::CaseInsensitive);
    return completions;
}

}  // namespace qtcommon
