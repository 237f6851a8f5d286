// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/qstrings.h"

#include "common/gbk.h"

namespace qtcommon {
namespace {

// A byte b that is not part of valid UTF-8 is held as the lone surrogate U+DC00 + b; such bytes
// are 0x80 to 0xFF, hence the range U+DC80 to U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

}  // namespace

// Plain text between escapes is converted to UTF-8 one run at a time, and each escape unit becomes
// its single byte. For "a", U+DC81, "b" the bytes are 'a', 0x81, 'b'.
std::filesystem::path toPath(const QString& fileName) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(fileName.size()) * 3);
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype end) {
        bytes += QStringView(fileName).mid(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const char16_t unit = fileName.at(i).unicode();
        // A valid pair is stepped over whole, because its low half could fall in the escape range
        // and must not be read as a byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < fileName.size() &&
            QChar::isLowSurrogate(fileName.at(i + 1).unicode())) {
            ++i;  // a character outside the BMP, not an escaped byte
        } else if (unit >= kFirstEscape && unit <= kLastEscape) {
            flushRun(i);
            bytes.push_back(static_cast<char>(unit - kEscapeBase));
            runStart = i + 1;
        }
    }
    flushRun(fileName.size());
    return std::filesystem::path(std::move(bytes));
}

QString fromPath(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t runStart = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A length of 0 marks a byte that does not begin a valid UTF-8 character; the valid run
        // before it is flushed first.
        const std::size_t n = common::utf8CharacterLength(std::string_view(bytes).substr(i));
        if (n != 0) {
            i += n;
            continue;
        }
        text += toQString(std::string_view(bytes).substr(runStart, i - runStart));
        // Cast through unsigned char so that byte 0x81 gives U+DC81 rather than a sign-extended
        // value.
        text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    text += toQString(std::string_view(bytes).substr(runStart));
    return text;
}

QString fileNameText(const QString& fileName) {
    return toQString(common::fileNameText(toPath(fileName).native()));
}

}  // namespace qtcommon
