// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kelvane-calc: Kelvane's selection engine on the command line, for one
// circuit or a batch of them. See usage.cpp for what it offers.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace kelvanecalc {

// Runs the program with the arguments after its name, writing results to `out`
// and messages to `err`; `programDir` is the folder of the executable, beside
// which the default cable library LIB lies, and `userLibrary` the user's own
// library, listed after it (none when empty). Returns the exit status
// (exitstatus.h).
int runKelvaneCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& programDir,
                   const std::filesystem::path& userLibrary = {});

}  // namespace kelvanecalc
