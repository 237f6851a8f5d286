// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in Chinese. Kelvane and Lumoset speak Chinese whatever the
// system's language, so the standard dialogs they open (print, input and
// message boxes) and the context menus of their edit boxes must too: they load
// Qt's Chinese catalogue and keep Qt's own dialogs, since a desktop's native
// dialogs would speak the desktop's language. Their file dialogs are our own
// (filedialog.h) and speak Chinese by themselves. Ohmara speaks English and
// does not call this.

#include <QString>

namespace qtcommon {

// Installs Qt's Chinese catalogue on the application and turns the desktop's
// native dialogs off. Safe to call again. Returns false when the catalogue is
// not installed; Qt's dialogs then keep their English texts.
bool useChineseStandardDialogs();

// Whether the catalogue of useChineseStandardDialogs() is installed.
bool chineseStandardDialogs();

// The file type a file dialog's list shows for the entry shown as `fileName`,
// named in Chinese from the name alone: "文件夹" for a folder, "文本文件" for
// a ".txt" file, "TXT 文件"-like names for others.
QString chineseFileType(const QString& fileName, bool folder);

}  // namespace qtcommon
