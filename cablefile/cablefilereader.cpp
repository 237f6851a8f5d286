// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablefilereader.h"

#include <exception>
#include <optional>

#include "common/numbertext.h"
#include "common/runtimeerror.h"

namespace cablefile {
namespace {

constexpr char kEndOfData = 26;

bool isSeparator(char c) noexcept {
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

CableFileReader::CableFileReader(std::string_view bytes) noexcept
    : m_bytes(bytes), m_end(bytes.find(kEndOfData)) {
    if (m_end == std::string_view::npos) {
        m_end = bytes.size();
    }
}

std::string_view CableFileReader::nextToken() noexcept {
    while (m_pos < m_end && isSeparator(m_bytes[m_pos])) {
        ++m_pos;
    }
    const std::size_t start = m_pos;
    while (m_pos < m_end && m_pos - start < kMaxTokenLength && !isSeparator(m_bytes[m_pos])) {
        ++m_pos;
    }
    return m_bytes.substr(start, m_pos - start);
}

void CableFileReader::skipRestOfLine() noexcept {
    while (m_pos < m_end) {
        const char c = m_bytes[m_pos++];
        if (c == '\n') {
            return;
        }
        if (c == '\r') {
            if (m_pos < m_end && m_bytes[m_pos] == '\n') {
                ++m_pos;  // CR LF is one line end
            }
            return;
        }
    }
}

template <typename T>
Record<T> CableFileReader::next() {
    Record<T> record{};
    std::exception_ptr firstError;
    for (T& field : record) {
        const std::string_view token = nextToken();
        if (token.empty()) {
            continue;  // end of data: the number is 0
        }
        try {
            field = common::parseNumberToken<T>(token);
        } catch (const common::RuntimeError&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    skipRestOfLine();
    if (firstError) {
        std::rethrow_exception(firstError);
    }
    return record;
}

template Record<float> CableFileReader::next<float>();
template Record<double> CableFileReader::next<double>();

}  // namespace cablefile
