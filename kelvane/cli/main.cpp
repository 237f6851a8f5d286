// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane-calc: Kelvane's cable selection on the command line.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "common/userfolders.h"
#include "kelvane/cli/exitstatus.h"
#include "kelvane/cli/kelvanecalc.h"

namespace {

// The folder of the running executable, where the cable library LIB lies.
std::filesystem::path programDir(const char* argv0) {
    std::error_code ec;
    // The error_code overloads never throw. /proc/self/exe resolves to the executable itself on
    // Linux, so a symlink to the program still finds LIB beside the real file.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return self.parent_path();
    // Without /proc, argv[0] is taken relative to the current folder.
    return std::filesystem::absolute(argv0, ec).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        const int status = kelvanecalc::runKelvaneCalc(
            args, std::cout, std::cerr, programDir(argv[0]), common::userCableLibrary());
        // A failed write may only show once the buffered output is flushed. When it does, it
        // replaces the computed status.
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "kelvane-calc: the output could not be written\n";
            return kelvanecalc::kExitFailure;
        }
        return status;
    } catch (const std::exception& e) {
        std::cerr << "kelvane-calc: " << e.what() << "\n";
        return kelvanecalc::kExitInternal;
    }
}
