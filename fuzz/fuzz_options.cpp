// kelvane-calc's laying and withstand options over arbitrary texts. Whatever
// the texts, resolveCircuit() either gives a circuit whose values are what
// the texts say, checked here without the parser's own code (whole numbers
// are an optional sign and digits with that value and within range, names are
// one of their words, the withstand values within the check's ranges), or
// throws a usage error that names an option and shows no control character.
// The first byte picks the arrangement (or none); the rest are option texts,
// each a byte that picks the option and the text up to the next zero byte.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/correctioncoefficient.h"
#include "kelvane/core/shortcircuitwithstand.h"

namespace {

constexpr std::string_view kFuzzed[] = {"circuits",   "trays",         "cores",
                                        "formation",  "spacing",       "soil-resistivity",
                                        "sc-current", "clearing-time", "k"};

// The value of a text that is an optional sign and decimal digits, nothing
// else; empty for any other text or one too large to matter.
std::optional<long long> plainWhole(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 15)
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto arrangements = kelvane::arrangements();
    std::vector<std::string> owned;
    owned.reserve(16);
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
            if (r.laying->soilGiven &&
                !(g.soilResistivity > 0 && g.soilResistivity <= std::numeric_limits<double>::max()))
                std::abort();
        }
        if (r.withstandRequest) {
            const kelvanecalc::WithstandRequest& w = *r.withstandRequest;
            if (!(w.currentKA > 0 && w.currentKA <= std::numeric_limits<double>::max()))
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
