// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/cliarguments.h"

#include <algorithm>
#include <iterator>

#include "kelvane/cli/safetext.h"
#include "kelvane/cli/sourceoptions.h"

namespace kelvanecalc {
namespace {

// The options that take no value.
struct Switch {
    std::string_view name;
    bool CliArguments::*member;
};
constexpr Switch kSwitches[] = {
    {"-h", &CliArguments::help},           {"--help", &CliArguments::help},
    {"--version", &CliArguments::version}, {"--list", &CliArguments::list},
    {"--strict", &CliArguments::strict},
};

OutputFormat formatOf(const std::string& text) {
    if (text == "report")
        return OutputFormat::Report;
    if (text == "json")
        return OutputFormat::Json;
    if (text == "records")
        return OutputFormat::Records;
    throw UsageError("invalid --format \"" + shownText(text) +
                     "\": expected report, json or records");
}

// An option given twice would leave one of its values unused, silently:
// refused, except for the options that gather a value each time.
bool repeatable(std::string_view name) {
    return name == "upstream";
}

[[noreturn]] void givenTwice(std::string_view shown) {
    throw UsageError(std::string(shown) + " is given more than once; give it once");
}

// The options that take a value: "cable" is the file argument, no option.
bool takesValue(const std::string& name) {
    return name == "format" || name == "batch" || (optionIndex(name) && name != "cable");
}

}  // namespace

OptionTexts CliArguments::options() const {
    OptionTexts texts;
    for (std::size_t i = 0; i < optionValues.size(); ++i) {
        if (optionValues[i])
            texts.set(i, *optionValues[i]);
    }
    return texts;
}

CliArguments parseArguments(const std::vector<std::string>& args) {
    CliArguments a;
    auto& cable = a.optionValues[static_cast<std::size_t>(CableOption::Cable)];
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (cable) {
                throw UsageError("more than one cable file: \"" + shownText(*cable) + "\" and \"" +
                                 shownText(arg) + "\"");
            }
            cable = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (const auto* s = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                         [&](const Switch& s) { return s.name == arg; });
            s != std::end(kSwitches)) {
            if (a.*(s->member) && s->member != &CliArguments::help)
                givenTwice(arg);
            a.*(s->member) = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0)
            throw UsageError("unknown option " + shownText(arg));

        std::string name = arg.substr(2);
        std::string value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else {
            if (!takesValue(name))
                throw UsageError("unknown option --" + shownText(name));
            if (i + 1 >= args.size())
                throw UsageError("--" + name + " needs a value");
            value = args[++i];
        }

        if (name == "format") {
            if (a.formatGiven)
                givenTwice("--format");
            a.format = formatOf(value);
            a.formatGiven = true;
        } else if (name == "batch") {
            if (value.empty())
                throw UsageError("--batch needs a file name");
            if (!a.batchFile.empty())
                givenTwice("--batch");
            a.batchFile = value;
        } else if (name == "upstream") {
            // Repeatable: each one more line between the source and the board.
            auto& lines = a.optionValues[*optionIndex(name)];
            lines = lines ? *lines + kUpstreamSeparator + value : value;
        } else if (takesValue(name)) {
            auto& slot = a.optionValues[*optionIndex(name)];
            if (slot && !repeatable(name))
                givenTwice("--" + name);
            slot = value;
        } else {
            throw UsageError("unknown option --" + shownText(name));
        }
    }
    if (!a.batchFile.empty() && a.formatGiven) {
        throw UsageError("--format cannot be used with --batch, which always writes CSV");
    }
    return a;
}

}  // namespace kelvanecalc
