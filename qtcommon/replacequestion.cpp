// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/replacequestion.h"

#include <filesystem>
#include <system_error>

#include "qtcommon/qstrings.h"
#include "qtcommon/uiservices.h"

namespace qtcommon {

QString existingFileText(const QString& file) {
    // Only the last name of the path is shown, converted from its bytes for display.
    return fileNameText(fromPath(toPath(file).filename())) + QStringLiteral(" 已存在。");
}

ReplaceAnswer askBeforeReplacing(QWidget* parent, const QString& file, bool offerAppend) {
    std::error_code ec;
    // A dangling symbolic link counts too: writing through it makes a file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(toPath(file), ec)))
        return ReplaceAnswer::Replace;
    Question q;
    q.caption = applicationTitle();
    q.text = existingFileText(file);
    q.buttons << QStringLiteral("替换");
    if (offerAppend)
        q.buttons << QStringLiteral("追加");
    q.buttons << QStringLiteral("取消");
    // 取消 is always last, index 1 or 2, and serves both as the Enter default and as the Escape
    // answer.
    q.defaultButton = q.escapeButton = static_cast<int>(q.buttons.size()) - 1;
    const int pressed = ui().ask(parent, q);
    if (pressed == 0)
        return ReplaceAnswer::Replace;
    // Index 1 means 追加 only when it was offered; otherwise index 1 is 取消.
    if (offerAppend && pressed == 1)
        return ReplaceAnswer::Append;
    return ReplaceAnswer::Cancel;
}

}  // namespace qtcommon
