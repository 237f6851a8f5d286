#pragma once
// The command line of kelvane-calc: options as "--name value" or
// "--name=value", one optional cable file, "--" before a file name that
// starts with "-".

#include <string>
#include <vector>

#include "kelvane/cli/circuitoptions.h"

namespace kelvanecalc {

enum class OutputFormat { Report, Json, Records };

struct CliArguments {
    bool help = false;
    bool version = false;
    bool list = false;  // list the cable types of the library
    OutputFormat format = OutputFormat::Report;
    bool formatGiven = false;
    std::string batchFile;  // empty: one circuit
    // Circuit options and cable options ("cable" is the file argument).
    OptionTexts options;
};

// Parses the arguments after the program name. Throws UsageError.
CliArguments parseArguments(const std::vector<std::string>& args);

}  // namespace kelvanecalc
