// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The completions of a path typed in the file dialog's name box: the entries
// of the folder the typed path leads into whose shown names begin with its
// last part, each as the whole typed text would read with it ("资料/x.txt"),
// a folder with a "/" after it so the next part can follow.

#include <QStringList>
#include <filesystem>

namespace qtcommon {

// `folder` is the folder the typed text's folder part (up to the last "/")
// leads to, already worked out by the caller; at most `limit` entries of it
// are read, so a huge folder costs no more than that.
QStringList pathCompletions(const QString& typed, const std::filesystem::path& folder, bool hidden,
                            int limit = 5000);

// The folder part of `typed`, up to and including its last "/"; empty when it
// has none.
QString typedFolderPart(const QString& typed);

}  // namespace qtcommon
