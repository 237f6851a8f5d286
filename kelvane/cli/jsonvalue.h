// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small JSON document builder for kelvane-calc's --format json: objects keep
// their keys in insertion order so the output reads like the report.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kelvanecalc {

class JsonValue {
  public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;  // null
    JsonValue(bool b) : m_value(b) {}
    JsonValue(int n) : m_value(static_cast<long double>(n)) {}
    JsonValue(long double x) : m_value(x) {}
    JsonValue(double x) : m_value(static_cast<long double>(x)) {}
    JsonValue(float x) : m_value(static_cast<long double>(x)) {}
    JsonValue(std::string s) : m_value(std::move(s)) {}
    JsonValue(const char* s) : m_value(std::string(s)) {}
    JsonValue(Array a) : m_value(std::move(a)) {}
    JsonValue(Object o) : m_value(std::move(o)) {}

    // Indented by two blanks per level, LF line ends, no final line end.
    // Numbers have at most 15 significant digits; a value that is not finite
    // or lies beyond the range of a double is written as null.
    std::string dump() const;

  private:
    void write(std::string& out, int depth) const;

    std::variant<std::nullptr_t, bool, long double, std::string, Array, Object> m_value{nullptr};
};

// A JSON string literal for UTF-8 text; a byte that is not part of
// well-formed UTF-8 becomes U+FFFD, so the document is always valid.
std::string jsonString(const std::string& text);

// Inserts `member` into `object` after the member named `after`, at the end
// when there is none: added keys stand beside the keys they belong to.
void insertAfter(JsonValue::Object& object, std::string_view after,
                 std::pair<std::string, JsonValue> member);

}  // namespace kelvanecalc
