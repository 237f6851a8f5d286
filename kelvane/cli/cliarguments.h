// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of kelvane-calc: options as "--name value" or
// "--name=value", one optional cable file, "--" before a file name that
// starts with "-".

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/cli/circuitoptions.h"

namespace kelvanecalc {

enum class OutputFormat { Report, Json, Records };

struct CliArguments {
    bool help = false;
    bool version = false;
    bool list = false;    // list the cable types of the library
    bool strict = false;  // a cable table that stops early is an error
    OutputFormat format = OutputFormat::Report;
    bool formatGiven = false;
    std::string batchFile;  // empty: one circuit
    // The circuit and cable options given, by index in kOptionNames ("cable"
    // is the file argument).
    std::array<std::optional<std::string>, kOptionNames.size()> optionValues;

    // The options given, as a circuit takes them; valid while this lives.
    OptionTexts options() const;
};

// Parses the arguments after the program name. Throws UsageError.
CliArguments parseArguments(const std::vector<std::string>& args);

}  // namespace kelvanecalc
