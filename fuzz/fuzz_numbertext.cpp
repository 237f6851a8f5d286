// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts of edit boxes and data-file tokens: the shape check and the
// conversions must agree and never fail with anything but our own errors.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/numbertext.h"
#include "common/runtimeerror.h"

namespace {

template <typename T>
void convert(std::string_view token, bool shaped) {
    try {
        (void)common::parseNumberToken<T>(token);
    } catch (const common::RuntimeError& e) {
        const bool shapeError = e.kind() == common::RuntimeError::Kind::InvalidNumericInput;
        if (shapeError == shaped)
            std::abort();  // shape check and parser disagree
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool shaped = common::isNumberToken(text);
    convert<float>(text, shaped);
    convert<double>(text, shaped);
    convert<long double>(text, shaped);
    const auto value = common::parseNumberText(text);
    if (shaped && text.find(' ') == std::string_view::npos && !value) {
        // Only an out-of-range magnitude may turn a well-shaped token away.
        try {
            (void)common::parseNumberToken<long double>(text);
            std::abort();
        } catch (const common::RuntimeError&) {
        }
    }
    return 0;
}
