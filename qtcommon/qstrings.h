#pragma once
// Conversions between the domain's UTF-8 std::string and QString.

#include <QFile>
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

// A file name from a dialog or a control as the file system spells it.
inline std::filesystem::path toPath(const QString& fileName) {
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

}  // namespace qtcommon
