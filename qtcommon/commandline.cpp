// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtcommon/commandline.h"

#include <cstdio>

#include "qtcommon/qstrings.h"

namespace qtcommon {

// Reads the arguments in order and returns at the first help, version or error, leaving the rest
// unread. After "--" every argument is a file name, even one starting with '-'.
CommandLine readCommandLine(const std::vector<std::string>& arguments, bool takesFile) {
    CommandLine line;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (options && (argument == "--version" || argument == "-v")) {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            line.action = CommandLine::Action::Error;
            line.error = "unknown option '" + argument + "'";
            return line;
        } else if (takesFile && line.file.isEmpty()) {
            line.file = fromPath(std::filesystem::path(argument));
        } else {
            line.action = CommandLine::Action::Error;
            line.error = takesFile ? "only one file can be opened" : "no file can be opened";
            return line;
        }
    }
    return line;
}

// Skips argv[0], the program name.
std::vector<std::string> argumentsOf(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return arguments;
}

// Looks only for help or version before "--" and passes over everything else, unknown options
// included. The first one found is read alone through readCommandLine; otherwise a default
// CommandLine is returned.
CommandLine infoRequest(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h" || argument == "--version" || argument == "-v")
            return readCommandLine({argument}, false);
    }
    return line;
}

std::string programVersion() {
    return KELVANE_VERSION;
}

// Gives nullopt when the program should go on running, 0 after printing help or the version to
// stdout, and 2 after writing an error and a hint to stderr.
std::optional<int> answerCommandLine(const CommandLine& line, const std::string& program,
                                     const std::string& usage) {
    switch (line.action) {
        case CommandLine::Action::Run:
            return std::nullopt;
        case CommandLine::Action::Help:
            std::fputs(usage.c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::printf("%s %s\n", program.c_str(), programVersion().c_str());
            return 0;
        case CommandLine::Action::Error:
            std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), line.error.c_str(),
                         program.c_str());
            return 2;
    }
    return 2;
}

}  // namespace qtcommon
