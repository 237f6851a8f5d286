// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_calc_benchmark: what a batch of kelvane-calc costs against a single
// circuit, as whole processes side by side in one session. Not a test: the
// figures depend on the machine, so each is printed as a ratio of two runs
// made here, beside its target.
//
//   1. wall time of 10,000 circuits / one circuit, on the sample type
//      YJV-0.6／1kV 4芯铜电缆 (medians of alternating runs)      at most 5
//   2. wall time of 100,000 circuits / 10,000 circuits            at most 11
//   3. peak memory of 1,000,000 circuits / 10,000 circuits        at most 1.1
//      and 1,000,000 circuits / 32 MiB                             at most 1
//   4. openings of the cable file in a batch of 10,000 (strace)   1
//   5. 10,000 circuits on a table of 1,000 sections / on the sample type
//      (no target: what a long table costs)
//
//     kelvane_calc_benchmark [RUNS [KELVANE-CALC [LIB]]]
//
// RUNS (default 11) is the number of runs of each side of figure 1; the
// larger batches run fewer times. Exits with 1 when a target is missed.
// Figure 4 needs strace (Debian package strace); without it, it is left out.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kSampleType = "YJV-0.6／1kV 4芯铜电缆";

struct Measure {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// Runs a program to its end with no input and its output thrown away.
Measure runProcess(const std::vector<std::string>& args, const std::string& errFile = "/dev/null") {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", argv[0], status);
        std::exit(2);
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Pair {
    Measure a, b;  // medians of each side
};

// Runs two commands alternately, `runs` times each, after one warm-up each.
Pair alternate(const std::vector<std::string>& a, const std::vector<std::string>& b, int runs) {
    runProcess(a);
    runProcess(b);
    std::vector<double> wallA, wallB, cpuA, cpuB, peakA, peakB;
    for (int i = 0; i < runs; ++i) {
        const Measure ma = runProcess(a);
        const Measure mb = runProcess(b);
        wallA.push_back(ma.wallMs);
        cpuA.push_back(ma.cpuMs);
        peakA.push_back(ma.peakMiB);
        wallB.push_back(mb.wallMs);
        cpuB.push_back(mb.cpuMs);
        peakB.push_back(mb.peakMiB);
    }
    return {{median(wallA), median(cpuA), median(peakA)},
            {median(wallB), median(cpuB), median(peakB)}};
}

// A batch file of `count` circuits on the type given on the command line,
// with every option varying from row to row.
fs::path circuits(const fs::path& dir, long count) {
    const fs::path file = dir / ("circuits-" + std::to_string(count) + ".csv");
    std::ofstream out(file, std::ios::binary);
    out << "id,power,cos,phase,length,drop,medium,temp,coef\n";
    unsigned state = 12345;
    const auto next = [&](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % range;
    };
    const char* phases[] = {"三相", "A相", "B相", "C相", "AB相", "BC相", "AC相"};
    for (long i = 0; i < count; ++i) {
        out << 'K' << i << ',' << 1 + next(2000) / 10.0 << ",0." << 50 + 5 * next(10) << ','
            << phases[next(7)] << ',' << 10 + next(490) << ',' << 3 + next(3) << ','
            << (next(2) ? "soil" : "air") << ',' << 10 + next(31) << ",0." << 6 + next(4) << '\n';
    }
    return file;
}

// A cable type of 1,000 sections, 1 ... 1000 mm², ratings rising and
// resistances falling with the section.
fs::path longTable(const fs::path& dir) {
    const fs::path file = dir / "long.txt";
    std::ofstream out(file, std::ios::binary);
    for (int s = 1; s <= 1000; ++s) {
        const double r1 = 18.0 / s;
        out << s << ' ' << 10 + s / 20.0 << ' ' << 100 + 10 * s << ' ' << 8 * s / 3 + 20 << ' '
            << 8 * s / 3 + 25 << ' ' << r1 << " 0.08 " << 3 * r1 << " 0.16 40 25 0.7 1.2 90\r\n";
    }
    return file;
}

std::string onPath(const std::string& program) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        const fs::path candidate = fs::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The openat calls strace logged: in all, and those that opened the sample
// type's file. strace writes every name in hexadecimal (-xx), so the Chinese
// of the name is found too.
std::pair<int, int> openings(const std::string& strace, std::vector<std::string> command,
                             const fs::path& log) {
    command.insert(command.begin(),
                   {strace, "-f", "-qq", "-xx", "-o", log.string(), "-e", "trace=openat"});
    runProcess(command);
    std::string type;
    for (const char c : kSampleType + ".txt") {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        type += hex;
    }
    std::ifstream in(log);
    int all = 0, cable = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find("openat(") == std::string::npos)
            continue;
        ++all;
        cable += line.find(type) != std::string::npos;
    }
    return {all, cable};
}

bool g_missed = false;

void figure(const char* text, double ratio, double target) {
    const bool ok = ratio <= target;
    g_missed = g_missed || !ok;
    std::printf("%-58s %7.2f   (at most %g)  %s\n", text, ratio, target, ok ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string calc = argc > 2 ? argv[2] : KELVANE_CALC_PATH;
    const std::string lib = argc > 3 ? argv[3] : KELVANE_SOURCE_DIR "/LIB";
    const fs::path dir =
        fs::temp_directory_path() / ("kelvane-calc-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);

    const std::vector<std::string> single = {calc, "--type", kSampleType, "--lib", lib};
    const auto batch = [&](const fs::path& file) {
        return std::vector<std::string>{calc,    "--batch", file.string(), "--type", kSampleType,
                                        "--lib", lib};
    };
    const fs::path c10k = circuits(dir, 10000), c100k = circuits(dir, 100000),
                   c1m = circuits(dir, 1000000);

    std::printf("kelvane-calc: %s\nwhole processes, medians of alternating runs (%d, %d, %d)\n\n",
                calc.c_str(), runs, std::max(1, runs / 2), std::max(1, runs / 4));

    const Pair one = alternate(single, batch(c10k), runs);
    figure("1. wall time, 10,000 circuits / one circuit", one.b.wallMs / one.a.wallMs, 5);
    std::printf("   %.1f ms / %.1f ms; processor time %.1f ms / %.1f ms = %.2f\n", one.b.wallMs,
                one.a.wallMs, one.b.cpuMs, one.a.cpuMs, one.b.cpuMs / one.a.cpuMs);

    const Pair ten = alternate(batch(c10k), batch(c100k), std::max(1, runs / 2));
    figure("2. wall time, 100,000 circuits / 10,000 circuits", ten.b.wallMs / ten.a.wallMs, 11);
    std::printf("   %.1f ms / %.1f ms; processor time %.1f ms / %.1f ms = %.2f\n", ten.b.wallMs,
                ten.a.wallMs, ten.b.cpuMs, ten.a.cpuMs, ten.b.cpuMs / ten.a.cpuMs);

    const Pair million = alternate(batch(c10k), batch(c1m), std::max(1, runs / 4));
    figure("3. peak memory, 1,000,000 circuits / 10,000 circuits",
           million.b.peakMiB / million.a.peakMiB, 1.1);
    figure("   peak memory, 1,000,000 circuits / 32 MiB", million.b.peakMiB / 32, 1);
    std::printf("   %.1f MiB / %.1f MiB; one circuit %.1f MiB; 1,000,000 circuits in %.0f ms\n",
                million.b.peakMiB, million.a.peakMiB, one.a.peakMiB, million.b.wallMs);

    if (const std::string strace = onPath("strace"); strace.empty()) {
        std::printf(
            "4. strace is not installed (Debian package strace): the openings of the cable\n"
            "   file are not counted\n");
    } else {
        const auto [batchAll, batchCable] = openings(strace, batch(c10k), dir / "batch.strace");
        const auto [singleAll, singleCable] = openings(strace, single, dir / "single.strace");
        figure("4. openings of the cable file, batch of 10,000 / one", batchCable, 1);
        std::printf(
            "   openat calls in all: %d in the batch, %d in a single run (%d of the file)\n",
            batchAll, singleAll, singleCable);
    }

    const fs::path longFile = longTable(dir);
    const std::vector<std::string> longBatch = {calc, "--batch", c10k.string(), longFile.string()};
    const Pair lengths = alternate(batch(c10k), longBatch, std::max(1, runs / 2));
    std::printf(
        "5. wall time, 10,000 circuits on 1,000 sections / on the sample type %7.2f\n"
        "   %.1f ms / %.1f ms\n",
        lengths.b.wallMs / lengths.a.wallMs, lengths.b.wallMs, lengths.a.wallMs);

    fs::remove_all(dir);
    std::printf("\n%s\n", g_missed ? "a target was missed" : "every target met");
    return g_missed ? 1 : 0;
}
