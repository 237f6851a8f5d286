// SPDX-License-Identifier: GPL-3.0-or-later
// Round trip of the number formats: formatting a value and reading the text back
// gives the value again within the format's precision.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/numberformat.h"
#include "common/numbertext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1)
        return 0;
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    const int decimals = data[sizeof raw] % 8;
    if (!std::isfinite(raw))
        return 0;
    const long double value = raw;

    const std::string general = common::formatGeneral(value);
    const long double back = common::parseNumberToken<long double>(general);
    // 15 significant digits: the error is at most half a unit in the 15th digit.
    if (std::fabs(back - value) > std::fabs(value) * 5.1e-15L)
        std::abort();

    if (std::fabs(value) < 1e30L) {
        const std::string fixed = common::formatFixed(value, decimals);
        const long double fixedBack = common::parseNumberToken<long double>(fixed);
        const long double allowed =
            0.5L * std::pow(10.0L, -decimals) * (1 + 1e-12L) + std::fabs(value) * 1e-17L;
        if (std::fabs(fixedBack - value) > allowed)
            std::abort();
        if (decimals == 0 && fixed.find('.') != std::string::npos)
            std::abort();
    }
    // The report's fixed format: plain fixed up to ten integer digits, else ten
    // significant digits in scientific notation.
    const std::string report = common::formatFixedOrScientific(value, decimals);
    const long double reportBack = common::parseNumberToken<long double>(report);
    const bool scientific = report.find('E') != std::string::npos;
    const long double reportAllowed =
        scientific ? std::fabs(value) * 5.1e-10L
                   : 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-12L) + std::fabs(value) * 1e-17L;
    if (std::fabs(reportBack - value) > reportAllowed)
        std::abort();
    if (scientific && std::fabs(value) < 9999999999.0L)
        std::abort();

    (void)common::formatThousands(
        static_cast<long long>(raw >= 9.2e18 || raw <= -9.2e18 ? 0 : raw));
    return 0;
}
