// SPDX-License-Identifier: GPL-3.0-or-later
#include "processrunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace clitest {
namespace {

// Reads the whole file as raw bytes through the stream buffer, so line endings come back exactly
// as the child wrote them.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir) {
    // Output goes to files rather than pipes, so a large output cannot block.
    const auto outFile = workingDir / ".stdout";
    const auto errFile = workingDir / ".stderr";
    // argv[0] is the program path itself, and execv below resolves it after the chdir, so a
    // relative program path is taken from workingDir.
    std::vector<std::string> argvText{program.string()};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers point into argvText's strings, so argvText must not change size or go out of
    // scope before execv.
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Exit code 126 reports a file that could not be opened or a folder that could not be
        // entered, and 127 a failed execv; the caller sees both as ordinary exit statuses.
        if (in < 0 || out < 0 || err < 0 || chdir(workingDir.c_str()) != 0)
            _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int wstatus = 0;
    // Only an interrupted wait is retried; any other failure leaves wstatus at 0, which reads as a
    // normal exit with status 0.
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    ProcessResult r;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = slurp(outFile);
    r.err = slurp(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return r;
}

}  // namespace clitest
