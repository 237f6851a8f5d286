// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the domain's UTF-8 std::string and QString, and between
// file paths and the QStrings that stand for them in dialogs and windows.
//
// File names are bytes, and a name that is not valid UTF-8 (a cable library
// unpacked from a Windows archive keeps its GBK names) has no QString of its
// own: Qt turns such bytes into U+FFFD and cannot find the file again. A
// QString that stands for a path therefore keeps each byte that is not part of
// valid UTF-8 as a lone surrogate, U+DC00 plus the byte's value (U+DC80 ...
// U+DCFF), which no text of a valid name contains; toPath() gives the bytes
// back. Such a QString is for holding a path, never for showing: show it with
// fileNameText().

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace qtcommon {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string toStdString(const QString& s) {
    return s.toUtf8().toStdString();
}

// The path a QString from fromPath(), a dialog or a control stands for, byte
// for byte.
std::filesystem::path toPath(const QString& fileName);

// The QString that stands for `path` (see above).
QString fromPath(const std::filesystem::path& path);

// The text a path or file name held as a QString is shown as (common::fileNameText).
QString fileNameText(const QString& fileName);

}  // namespace qtcommon
