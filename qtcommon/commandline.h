// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of the window programs: --help and --version print and end
// the program before any window (or display) is needed; Lumoset also takes
// one file to open.

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace qtcommon {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The file named, as toPath() reads it (its bytes kept); empty when none.
    QString file;
    // What is wrong, for Action::Error (English, as the command line speaks).
    std::string error;
};

// Reads `arguments` (without the program name) as given to the program.
// `takesFile`: one file name may be given ("--" ends the options).
CommandLine readCommandLine(const std::vector<std::string>& arguments, bool takesFile);

// The version of the tool set, from the build's project version.
std::string programVersion();

// The arguments of main() after the program name, as bytes.
std::vector<std::string> argumentsOf(int argc, char** argv);

// --help or --version among `arguments` (before "--"), read before the
// application is made, which needs a display; Run otherwise.
CommandLine infoRequest(const std::vector<std::string>& arguments);

// Handles --help, --version and errors: prints (usage on stdout, errors on
// stderr) and returns the exit code; nullopt when the program should run.
std::optional<int> answerCommandLine(const CommandLine& line, const std::string& program,
                                     const std::string& usage);

}  // namespace qtcommon
