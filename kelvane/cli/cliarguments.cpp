#include "kelvane/cli/cliarguments.h"

namespace kelvanecalc {
namespace {

OutputFormat formatOf(const std::string& text) {
    if (text == "report")
        return OutputFormat::Report;
    if (text == "json")
        return OutputFormat::Json;
    if (text == "records")
        return OutputFormat::Records;
    throw UsageError("invalid --format \"" + text + "\": expected report, json or records");
}

}  // namespace

CliArguments parseArguments(const std::vector<std::string>& args) {
    CliArguments a;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (a.options.count("cable") != 0) {
                throw UsageError("more than one cable file: \"" + a.options["cable"] + "\" and \"" +
                                 arg + "\"");
            }
            a.options["cable"] = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            a.help = true;
            continue;
        }
        if (arg == "--version") {
            a.version = true;
            continue;
        }
        if (arg == "--list") {
            a.list = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0)
            throw UsageError("unknown option " + arg);

        std::string name = arg.substr(2);
        std::string value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else {
            const bool known = name == "format" || name == "batch" || name == "type" ||
                               name == "lib" || isCircuitOption(name);
            if (!known)
                throw UsageError("unknown option --" + name);
            if (i + 1 >= args.size())
                throw UsageError("--" + name + " needs a value");
            value = args[++i];
        }

        if (name == "format") {
            a.format = formatOf(value);
            a.formatGiven = true;
        } else if (name == "batch") {
            if (value.empty())
                throw UsageError("--batch needs a file name");
            a.batchFile = value;
        } else if (name == "type" || name == "lib" || isCircuitOption(name)) {
            a.options[name] = value;
        } else {
            throw UsageError("unknown option --" + name);
        }
    }
    if (!a.batchFile.empty() && a.formatGiven) {
        throw UsageError("--format cannot be used with --batch, which always writes CSV");
    }
    return a;
}

}  // namespace kelvanecalc
