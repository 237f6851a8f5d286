// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/jsonvalue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/numberformat.h"
#include "kelvane/cli/safetext.h"

namespace kelvanecalc {
namespace {

// This starts a new line indented two blanks per level; depth 2 gives four blanks.
void indent(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

}  // namespace

// The text is passed through validUtf8 first, so every byte written belongs to well-formed UTF-8.
// Bytes from 0x80 up are copied unchanged.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : validUtf8(text)) {
        // The unsigned copy matters because a signed char would make bytes from 0x80 up negative,
        // and they would wrongly pass the u < 0x20 test.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
                    out += buffer;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonValue::dump() const {
    std::string out;
    write(out, 0);
    return out;
}

// Scalars are written inline. Each array element or object member goes on its own line one level
// deeper, and the closing bracket returns to the parent's depth.
void JsonValue::write(std::string& out, int depth) const {
    if (std::holds_alternative<std::nullptr_t>(m_value)) {
        out += "null";
    } else if (const bool* b = std::get_if<bool>(&m_value)) {
        out += *b ? "true" : "false";
    } else if (const long double* x = std::get_if<long double>(&m_value)) {
        // JSON readers hold numbers as doubles: a value beyond their range
        // would read as infinity or not at all.
        const bool representable = std::fabs(*x) <= std::numeric_limits<double>::max();
        // NaN and infinities fail the comparison as well, so every non-finite value becomes null.
        out += representable ? common::formatGeneral(*x) : "null";
    } else if (const std::string* s = std::get_if<std::string>(&m_value)) {
        out += jsonString(*s);
    } else if (const Array* a = std::get_if<Array>(&m_value)) {
        // Empty containers stay on one line as [] or {}.
        if (a->empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (std::size_t i = 0; i < a->size(); ++i) {
            if (i > 0)
                out += ',';
            indent(out, depth + 1);
            (*a)[i].write(out, depth + 1);
        }
        indent(out, depth);
        out += ']';
    } else if (const Object* o = std::get_if<Object>(&m_value)) {
        if (o->empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (std::size_t i = 0; i < o->size(); ++i) {
            if (i > 0)
                out += ',';
            indent(out, depth + 1);
            // Keys are escaped exactly like string values.
            out += jsonString((*o)[i].first) + ": ";
            (*o)[i].second.write(out, depth + 1);
        }
        indent(out, depth);
        out += '}';
    }
}

// This inserts after the first member with that name. For example, inserting "x" after "a" in {a,
// b} gives {a, x, b}.
void insertAfter(JsonValue::Object& object, std::string_view after,
                 std::pair<std::string, JsonValue> member) {
    auto at =
        std::find_if(object.begin(), object.end(), [&](const auto& m) { return m.first == after; });
    object.insert(at == object.end() ? at : at + 1, std::move(member));
}

}  // namespace kelvanecalc
