// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question asked before a command writes over a file that is already
// there: "<name> 已存在。" under the application title, with 替换 and 取消 (and
// 追加 where the command can add to the file instead). 取消 is the default, so
// Enter alone never replaces a file.

#include <QString>

class QWidget;

namespace qtcommon {

enum class ReplaceAnswer { Replace, Append, Cancel };

// Asks about `file` (a path as toPath() reads it) when something is there;
// Replace without asking when nothing is. Append is offered only when
// `offerAppend` is set.
ReplaceAnswer askBeforeReplacing(QWidget* parent, const QString& file, bool offerAppend = false);

// The same with 替换 and 取消 only: true when the file may be written.
inline bool mayReplace(QWidget* parent, const QString& file) {
    return askBeforeReplacing(parent, file) == ReplaceAnswer::Replace;
}

// The question's text: the file's name as captions show it, then " 已存在。".
QString existingFileText(const QString& file);

}  // namespace qtcommon
