#pragma once
// Conversions between the domain's UTF-8 std::string and QString.

#include <QString>
#include <string>
#include <string_view>

namespace qtcommon {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string toStdString(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace qtcommon
