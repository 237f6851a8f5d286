// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a user would, in a given folder, with no standard input,
// and collects its exit status and everything it wrote.

#include <filesystem>
#include <string>
#include <vector>

namespace clitest {

struct ProcessResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir);

}  // namespace clitest
