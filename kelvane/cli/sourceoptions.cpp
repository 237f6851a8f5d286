// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/sourceoptions.h"

#include <cmath>

#include "common/numberformat.h"
#include "common/numbertext.h"
#include "kelvane/cli/safetext.h"

namespace kelvanecalc {
namespace {

// The three options a transformer needs together. sourceRequest takes any one of them as asking
// for a transformer, and transformerOf reports the first missing one in this order.
constexpr std::string_view kTransformerOptions[] = {"source-kva", "source-uk", "source-pk"};

// Every bad source value ends here. The message quotes the text through shownText, and the cause
// comes from invalidValue.
[[noreturn]] void invalid(std::string_view name, std::string_view text, std::string_view why) {
    throw UsageError(
        "invalid --" + std::string(name) + " \"" + shownText(text) + "\": " + std::string(why),
        invalidValue(name, text));
}

long double positiveOption(std::string_view name, std::string_view text,
                           std::string_view expected) {
    const long double value = numberOption(name, text, expected, 0);
    // Zero is refused on top of whatever numberOption checks, so the value returned is nonzero.
    // The message reuses the caller's description.
    if (value == 0)
        invalid(name, text, "expected " + std::string(expected));
    return value;
}

kelvane::Transformer transformerOf(const OptionTexts& texts) {
    // These are looked up before the check below and dereferenced only after it has confirmed that
    // all three exist.
    const auto kva = texts.find("source-kva");
    const auto uk = texts.find("source-uk");
    const auto pk = texts.find("source-pk");
    for (std::size_t i = 0; i < std::size(kTransformerOptions); ++i) {
        // The cause always names source-kva as the option that needs the missing one, even when
        // source-kva itself is missing.
        if (!texts.find(kTransformerOptions[i])) {
            throw UsageError(
                "a transformer needs --source-kva, --source-uk and --source-pk: --" +
                    std::string(kTransformerOptions[i]) + " is missing",
                optionCause(ErrorCause::Kind::Needs, "source-kva", kTransformerOptions[i]));
        }
    }
    kelvane::Transformer t;
    t.ratedKVA = positiveOption("source-kva", *kva, "a rated power in kVA above 0");
    t.ukPercent = positiveOption("source-uk", *uk, "a short-circuit voltage in % above 0");
    if (t.ukPercent >= 100)
        invalid("source-uk", *uk, "expected a short-circuit voltage in % below 100");
    t.lossesKW = numberOption("source-pk", *pk, "load losses in kW, 0 or more", 0);
    // Load losses over rated power is the resistive share of the impedance, and it cannot exceed
    // uk as a fraction. With 1000 kVA and 6 %, 10.3 kW gives 0.0103 ≤ 0.06 and passes, while
    // anything above 60 kW is refused.
    if (t.lossesKW / t.ratedKVA > t.ukPercent / 100)
        invalid("source-pk", *pk, "the load losses cannot exceed uk × S (R_T above Z_T)");
    // Without --source-mva, networkMVA keeps the value Transformer gives it.
    if (const auto mva = texts.find("source-mva")) {
        t.networkMVA = positiveOption("source-mva", *mva,
                                      "a network short-circuit power in MVA above 0 (leave it out "
                                      "for an infinite network)");
    }
    return t;
}

kelvane::Impedance typedLoopOf(const OptionTexts& texts) {
    const auto r = texts.find("source-r");
    const auto x = texts.find("source-x");
    // R and X come only as a pair; the message names the one given and the one it lacks.
    if (!r || !x)
        throw UsageError(r ? "--source-r needs --source-x" : "--source-x needs --source-r",
                         r ? optionCause(ErrorCause::Kind::Needs, "source-r", "source-x")
                           : optionCause(ErrorCause::Kind::Needs, "source-x", "source-r"));
    return {numberOption("source-r", *r, "a loop resistance in mΩ, 0 or more", 0),
            numberOption("source-x", *x, "a loop reactance in mΩ, 0 or more", 0)};
}

// TYPE:SECTION:LENGTH, split at the last two colons.
UpstreamRequest upstreamOf(std::string_view text) {
    const auto expected =
        "expected TYPE:SECTION:LENGTH (a cable type, one of its sections in "
        "mm² and a length in m)";
    // For "A:B:95:120" the last colon ends the section and the one before it ends the type, giving
    // type "A:B", section 95 and length 120. With one colon, or a colon at the front, first is
    // npos or 0 and the text is refused. Testing second == 0 keeps second - 1 from wrapping.
    const auto second = text.rfind(':');
    const auto first = second == std::string_view::npos || second == 0
                           ? std::string_view::npos
                           : text.rfind(':', second - 1);
    if (first == std::string_view::npos || first == 0)
        invalid("upstream", text, expected);
    UpstreamRequest r;
    r.text = text;
    r.typeName = text.substr(0, first);
    const std::string_view section = text.substr(first + 1, second - first - 1);
    const auto value = common::parseNumberText(section);
    // Written as !(x > 0) so that a NaN fails too.
    if (!value || !(*value > 0))
        invalid("upstream", text, "expected a section in mm² above 0 after the type");
    r.section = *value;
    const std::string_view length = text.substr(second + 1);
    const auto metres = common::parseNumberText(length);
    // Rejects negatives, NaN, infinity and any magnitude above 1e300.
    if (!metres || !(*metres >= 0) || !(std::fabs(*metres) <= 1e300L))
        invalid("upstream", text, "expected a length in m, 0 or more, after the section");
    r.length = *metres;
    return r;
}

}  // namespace

std::optional<SourceRequest> sourceRequest(const OptionTexts& texts) {
    bool transformer = false;
    for (const std::string_view name : kTransformerOptions)
        transformer = transformer || texts.find(name);
    const bool typed = texts.find("source-r") || texts.find("source-x");
    const auto upstream = texts.find("upstream");
    // With neither kind of source, --source-mva and --upstream are refused rather than ignored.
    // With no source option at all, the circuit has no source.
    if (!transformer && !typed) {
        if (texts.find("source-mva"))
            throw UsageError("--source-mva needs --source-kva, --source-uk and --source-pk",
                             optionCause(ErrorCause::Kind::Needs, "source-mva", "source-kva"));
        if (upstream) {
            throw UsageError(
                "--upstream needs a source: --source-kva, --source-uk and "
                "--source-pk, or --source-r and --source-x",
                optionCause(ErrorCause::Kind::Needs, "upstream", "source-kva"));
        }
        return std::nullopt;
    }
    if (transformer && typed) {
        throw UsageError(
            "give either a transformer (--source-kva, --source-uk, --source-pk) or a loop "
            "impedance (--source-r, --source-x), not both",
            optionCause(ErrorCause::Kind::NotWith, "source-r", "source-kva"));
    }
    if (typed && texts.find("source-mva"))
        throw UsageError("--source-mva belongs to a transformer, not to --source-r and --source-x",
                         optionCause(ErrorCause::Kind::NotWith, "source-mva", "source-r"));
    SourceRequest r;
    if (transformer)
        r.origin = transformerOf(texts);
    else
        r.origin = typedLoopOf(texts);
    if (upstream) {
        std::string_view rest = *upstream;
        // Each piece between separators is one line, parsed in order. An empty piece, as after a
        // trailing separator, has no colon, so upstreamOf refuses it.
        while (true) {
            const auto end = rest.find(kUpstreamSeparator);
            r.upstream.push_back(upstreamOf(rest.substr(0, end)));
            if (end == std::string_view::npos)
                break;
            rest.remove_prefix(end + 1);
        }
    }
    return r;
}

void resolveSource(ResolvedCircuit& circuit, const OptionTexts& texts, CableTableCache& tables) {
    // Without a request, circuit.source is left as it is.
    if (!circuit.sourceRequest)
        return;
    kelvane::Source source;
    source.origin = circuit.sourceRequest->origin;
    for (const UpstreamRequest& line : circuit.sourceRequest->upstream) {
        // Each line is looked up by its type and the lib option alone, so the circuit's own cable
        // options do not affect which table an upstream line reads.
        OptionTexts typeTexts;
        typeTexts.set(CableOption::Type, line.typeName);
        typeTexts.set(CableOption::Lib, texts[CableOption::Lib]);
        const auto choice = tables.find(typeTexts);
        // A usage error from the lookup is reported against this --upstream text. A read failure
        // becomes a RunError carrying the lookup's cause.
        if (!choice->usageError.empty())
            invalid("upstream", line.text, choice->usageError);
        if (!choice->runError.empty())
            throw RunError("--upstream \"" + shownText(line.text) + "\": " + choice->runError,
                           choice->runCause);
        const CableTable& table = choice->get();
        const auto& cables = table.cables;
        int found = -1;
        // The requested section is narrowed to float before an exact comparison, so 95 matches a
        // record of 95 and 94.9 matches none. The loop stops at the first match.
        for (int i = 0; i < cables.Count() && found < 0; ++i) {
            if (cables.GetRecord(i).section == static_cast<float>(line.section))
                found = i;
        }
        if (found < 0) {
            // The refusal lists the type's sections in table order, separated by commas.
            std::string sections;
            for (const std::string& s : table.sectionTexts)
                sections += (sections.empty() ? "" : ", ") + s;
            invalid("upstream", line.text,
                    "the type has no section " + common::formatGeneral(line.section) + " (it has " +
                        sections + ")");
        }
        source.upstream.push_back({line.typeName, cables.GetRecord(found), line.length});
    }
    // Assigned only after every line has resolved, so a throw on any line leaves circuit.source as
    // it was.
    circuit.source = std::move(source);
}

kelvane::SourceSensitivity sensitivityWithSource(const ResolvedCircuit& circuit,
                                                 const CableTable& table) {
    // Dereferences circuit.source, so resolveSource must have set it beforehand.
    return kelvane::checkSensitivityWithSource(table.cables, circuit.inputs,
                                               kelvane::loopImpedance(*circuit.source));
}

}  // namespace kelvanecalc
