// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-calc's laying, withstand and source options over arbitrary texts.
// Whatever the texts, resolveCircuit() either gives a circuit whose values are
// what the texts say, checked here without the parser's own code (whole
// numbers are an optional sign and digits with that value and within range,
// names are one of their words, the withstand values within the check's
// ranges, a source of exactly the kind its options give with values in range
// and one upstream line per line of --upstream, split at its last two
// colons), or throws a usage error that names an option and shows no control
// character.
// The first byte picks the arrangement (or none); the rest are option texts,
// each a byte that picks the option and the text up to the next zero byte.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/correctioncoefficient.h"
#include "kelvane/core/shortcircuitwithstand.h"
#include "kelvane/core/sourceimpedance.h"

namespace {

constexpr std::string_view kFuzzed[] = {
    "circuits",   "trays",         "cores",    "formation",  "spacing",   "soil-resistivity",
    "sc-current", "clearing-time", "k",        "source-kva", "source-uk", "source-pk",
    "source-mva", "source-r",      "source-x", "upstream"};

// The value of a text that is an optional sign and decimal digits, nothing
// else; empty for any other text or one too large to matter.
std::optional<long long> plainWhole(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    while (text.size() > 1 && text[0] == '0') text.remove_prefix(1);  // 007 is 7
    if (text.size() > 15)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

void checkWhole(std::optional<std::string_view> text, int value, bool required) {
    if (!text) {
        if (required)
            std::abort();
        return;
    }
    const auto expected = plainWhole(*text);
    if (!expected || *expected != value || value < 1)
        std::abort();
}

bool oneOf(std::string_view text, std::initializer_list<std::string_view> words) {
    for (const std::string_view w : words)
        if (text == w)
            return true;
    return false;
}

bool positiveFinite(long double v) {
    return v > 0 && std::isfinite(v);
}

// The source the texts give, or none when they give no source option.
void checkSource(const kelvanecalc::OptionTexts& texts,
                 const std::optional<kelvanecalc::SourceRequest>& request) {
    const bool transformer =
        texts.find("source-kva") || texts.find("source-uk") || texts.find("source-pk");
    const bool typed = texts.find("source-r") || texts.find("source-x");
    if (!request) {
        if (transformer || typed || texts.find("source-mva") || texts.find("upstream"))
            std::abort();  // a source option given and not taken
        return;
    }
    if (transformer == typed)
        std::abort();  // neither kind or both
    if (const auto* t = std::get_if<kelvane::Transformer>(&request->origin)) {
        if (!transformer || !texts.find("source-kva") || !texts.find("source-uk") ||
            !texts.find("source-pk"))
            std::abort();
        if (!positiveFinite(t->ratedKVA) || !positiveFinite(t->ukPercent) || t->ukPercent >= 100 ||
            !(t->lossesKW >= 0) || t->lossesKW / t->ratedKVA > t->ukPercent / 100)
            std::abort();
        if (texts.find("source-mva").has_value() != t->networkMVA.has_value() ||
            (t->networkMVA && !positiveFinite(*t->networkMVA)))
            std::abort();
    } else {
        const auto& z = std::get<kelvane::Impedance>(request->origin);
        if (!texts.find("source-r") || !texts.find("source-x") || texts.find("source-mva"))
            std::abort();
        if (!(z.R >= 0 && std::isfinite(z.R) && z.X >= 0 && std::isfinite(z.X)))
            std::abort();
    }
    // One line per line of the text, each TYPE:SECTION:LENGTH split at the
    // last two colons.
    std::vector<std::string_view> lines;
    if (const auto upstream = texts.find("upstream")) {
        std::string_view rest = *upstream;
        for (auto end = rest.find('\n');; end = rest.find('\n')) {
            lines.push_back(rest.substr(0, end));
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    if (lines.size() != request->upstream.size())
        std::abort();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const kelvanecalc::UpstreamRequest& u = request->upstream[i];
        const auto last = lines[i].rfind(':');
        const auto before = lines[i].rfind(':', last - 1);
        if (u.text != lines[i] || u.typeName != lines[i].substr(0, before) || u.typeName.empty() ||
            !positiveFinite(u.section) || !(u.length >= 0 && std::isfinite(u.length)))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto arrangements = kelvane::arrangements();
    // The texts the options point into: a deque keeps them in place as it grows.
    std::deque<std::string> owned;
    kelvanecalc::OptionTexts texts;
    const std::size_t pick = data[0] % (arrangements.size() + 1);
    if (pick < arrangements.size())
        texts.set(*kelvanecalc::optionIndex("arrangement"), arrangements[pick].name);
    std::size_t i = 1;
    while (i < input.size()) {
        const std::string_view name =
            kFuzzed[static_cast<unsigned char>(input[i]) % (sizeof kFuzzed / sizeof kFuzzed[0])];
        const std::size_t end = std::min(input.find('\0', i + 1), input.size());
        owned.emplace_back(input.substr(i + 1, end - i - 1));
        texts.set(*kelvanecalc::optionIndex(name), owned.back());
        i = end + 1;
    }

    try {
        const kelvanecalc::ResolvedCircuit r = kelvanecalc::resolveCircuit(texts);
        if (r.laying) {
            const kelvane::LayingGroup& g = r.laying->group;
            checkWhole(texts.find("circuits"), g.circuits, true);
            if (texts.find("trays"))
                checkWhole(texts.find("trays"), g.trays, true);
            if (const auto cores = texts.find("cores"))
                if (!oneOf(*cores, {"multi", "single"}))
                    std::abort();
            if (const auto formation = texts.find("formation"))
                if (!oneOf(*formation, {"touching", "spaced"}))
                    std::abort();
            // The table's range (0.5 to 3) is checked when the coefficient is
            // worked out; the option takes any size a double holds, 0 or more.
            if (r.laying->soilGiven && !(g.soilResistivity >= 0 &&
                                         g.soilResistivity <= std::numeric_limits<double>::max()))
                std::abort();
        }
        checkSource(texts, r.sourceRequest);
        if (r.withstandRequest) {
            const kelvanecalc::WithstandRequest& w = *r.withstandRequest;
            // Without --sc-current a transformer's Ik3 is the current.
            if (w.currentKA
                    ? !(*w.currentKA > 0 && *w.currentKA <= std::numeric_limits<double>::max())
                    : !(r.sourceRequest &&
                        std::holds_alternative<kelvane::Transformer>(r.sourceRequest->origin)))
                std::abort();
            if (!(w.timeS >= kelvane::kMinClearingTime && w.timeS <= kelvane::kMaxClearingTime))
                std::abort();
            if (w.k && !(*w.k > 0 && *w.k <= std::numeric_limits<double>::max()))
                std::abort();
        } else if (texts.find("sc-current") || texts.find("clearing-time") || texts.find("k")) {
            std::abort();  // a withstand option given and not taken
        }
    } catch (const kelvanecalc::UsageError& e) {
        const std::string_view message = e.what();
        if (message.find("--") == std::string_view::npos)
            std::abort();
        for (const char c : message) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F)
                std::abort();
        }
    }
    return 0;
}
