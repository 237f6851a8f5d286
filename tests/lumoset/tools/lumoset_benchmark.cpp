// SPDX-License-Identifier: GPL-3.0-or-later
// Times Lumoset's file commands on large cable data files: open, tidy-up and
// sort, save, run through the real window (offscreen, dialogs answered by the
// fake UiServices). Beside them it times a plain parse of the same file (one
// read of its bytes and std::from_chars on every number), the least any open
// can cost, and it prints the process's peak resident memory after each step.
// Not a test: it prints figures.
//
//   QT_QPA_PLATFORM=offscreen lumoset_benchmark [--runs N] [rows ...]
//
// It also times the routes of the sort's order (lumoset/core/exchangesort)
// on keys in memory, each against the route the same keys would take without
// it, at the largest row count (docs/lumoset-sort.md).
//
// Every row count and value pattern runs N times (3 unless told), the row
// counts of a pattern taking turns; the summary compares the medians: their
// growth from the first row count to the last, and open against the plain
// parse, once by elapsed time and once by the processor time of the process,
// which other work on a busy machine hardly changes.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "common/numberformat.h"
#include "lumoset/application.h"
#include "lumoset/cablegridmodel.h"
#include "lumoset/core/exchangesort.h"
#include "lumoset/editorwindow.h"
#include "qtcommon/testing/fakeuiservices.h"

namespace {

enum class Pattern {
    Distinct,       // every section different, in random order
    FewSections,    // twelve sections repeated at random: many equal sections
    Descending,     // every section different, largest first
    FullPrecision,  // like Distinct, but every value with 15 significant digits
};

const struct {
    Pattern pattern;
    const char* name;
} kPatterns[] = {
    {Pattern::Distinct, "distinct"},
    {Pattern::FewSections, "12 sections"},
    {Pattern::Descending, "descending"},
    {Pattern::FullPrecision, "15 digits"},
};

// Writes a cable data file of `rows` lines, one line at a time, so that the
// benchmark's own memory stays small beside the editor's. Values have the
// three or four digits of a maker's catalogue and the sample conditions are
// the same on every line, as in real files, except for the full-precision
// pattern.
bool writeCableFile(const std::string& path, int rows, Pattern pattern) {
    std::ofstream out(path, std::ios::binary);
    std::mt19937 random(42);
    std::uniform_real_distribution<double> spread(0.5, 1.5);
    std::vector<int> order(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) order[static_cast<std::size_t>(r)] = r;
    std::shuffle(order.begin(), order.end(), random);
    const bool full = pattern == Pattern::FullPrecision;
    auto value = [&](double typical, int decimals) {
        const double v = typical * spread(random);
        return full ? common::formatGeneral(v) : common::formatFixed(v, decimals);
    };
    for (int r = 0; r < rows; ++r) {
        std::string section;
        switch (pattern) {
            case Pattern::Distinct:
            case Pattern::FullPrecision:
                section = common::formatFixed(1.5 + order[static_cast<std::size_t>(r)] * 0.01, 2);
                break;
            case Pattern::FewSections:
                section = std::to_string(std::uniform_int_distribution<int>(1, 12)(random) * 10);
                break;
            case Pattern::Descending:
                section = std::to_string(rows - r);
                break;
        }
        out << section << ' ' << value(20, 1) << ' ' << value(1000, 0) << ' ' << value(100, 0)
            << ' ' << value(120, 0) << ' ' << value(1, 3) << ' ' << value(0.08, 3) << ' '
            << value(2, 3) << ' ' << value(0.18, 3) << " 30 25 0.7 1.2 70\r\n";
    }
    return static_cast<bool>(out.flush());
}

// The peak resident memory of this process so far, in MiB.
double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// The processor time of this process so far, user and system, in ms.
double processorMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A step's elapsed time, and the processor time it took, which other work on
// a busy machine hardly changes.
struct Time {
    double elapsed = 0;
    double processor = 0;
};

Time timeMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    const double processorBefore = processorMs();
    work();
    QApplication::processEvents();  // the view catches up, as it would on screen
    return {static_cast<double>(timer.nsecsElapsed()) / 1e6, processorMs() - processorBefore};
}

// One read of the file in 1 MiB pieces and std::from_chars on every run of
// characters above the blank: what any reader of the file must at least do.
// Returns the number of values read, or -1 when the file cannot be read.
long long plainParse(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::vector<char> buffer(std::size_t{1} << 20);
    std::size_t kept = 0;  // a number cut by the end of the last piece
    long long count = 0;
    double sum = 0;
    auto parse = [&](const char* first, const char* last) {
        double value = 0;
        std::from_chars(first, last, value);
        sum += value;
        ++count;
    };
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data() + kept, buffer.size() - kept);
        if (n < 0) {
            ::close(fd);
            return -1;
        }
        const char* p = buffer.data();
        const char* end = p + kept + static_cast<std::size_t>(n);
        while (p < end) {
            while (p < end && static_cast<unsigned char>(*p) <= 32) ++p;
            const char* start = p;
            while (p<end&& static_cast<unsigned char>(*p)> 32) ++p;
            if (p == end && n > 0) {  // maybe cut: keep it for the next piece
                kept = static_cast<std::size_t>(end - start);
                std::memmove(buffer.data(), start, kept);
                break;
            }
            if (start < p)
                parse(start, p);
            kept = 0;
        }
        if (n == 0)
            break;
    }
    ::close(fd);
    return sum > 0 ? count : 0;  // the sum keeps the conversions from being dropped
}

struct Figures {
    Time open;
    Time sort;
    Time save;
    Time parse;
};

// One run on a copy of `file`: Save writes the sorted rows back, and the next
// run must find them in their first order again.
bool run(int rows, const char* name, const std::string& file, Figures& figures) {
    const std::string copy = file + ".work";
    std::error_code error;
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        std::fprintf(stderr, "cannot copy %s: %s\n", file.c_str(), error.message().c_str());
        return false;
    }
    qtcommon::FakeUiServices fake;
    lumoset::TfrmSJK window;
    window.show();
    QApplication::processEvents();
    fake.openFileAnswers.push_back(QString::fromStdString(copy));
    figures.open = timeMs([&] { window.btnOpenClick(); });
    const double peakOpen = peakMiB();
    figures.sort = timeMs([&] { window.btnSortClick(); });
    const double peakSort = peakMiB();
    figures.save = timeMs([&] { window.btnSaveClick(); });
    const double peakSave = peakMiB();
    if (!fake.errors.isEmpty() || window.model().rowCount() != rows) {
        std::fprintf(stderr, "benchmark run failed: %s\n", qPrintable(fake.errors.join("; ")));
        return false;
    }
    long long values = 0;
    figures.parse = timeMs([&] { values = plainParse(file); });
    if (values != 14LL * rows) {
        std::fprintf(stderr, "plain parse read %lld values\n", values);
        return false;
    }
    std::printf(
        "%8d rows, %-13s open %8.1f ms   tidy-up+sort %8.1f ms   save %8.1f ms   plain parse "
        "%8.1f ms   peak after open %4.0f MiB, sort %4.0f MiB, save %4.0f MiB\n",
        rows, name, figures.open.elapsed, figures.sort.elapsed, figures.save.elapsed,
        figures.parse.elapsed, peakOpen, peakSort, peakSave);
    std::fflush(stdout);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The medians of the runs' elapsed or processor times.
struct Medians {
    double open;
    double sort;
    double save;
    double parse;
};

Medians medians(const std::vector<Figures>& runs, double Time::*kind) {
    auto of = [&](Time Figures::*step) {
        std::vector<double> values;
        for (const Figures& f : runs) values.push_back(f.*step.*kind);
        return median(values);
    };
    return {of(&Figures::open), of(&Figures::sort), of(&Figures::save), of(&Figures::parse)};
}

// Processor time of the sort's order of `keys`, in ms; the order is kept in
// `order` so that two routes can be checked to agree.
template <typename Key>
double orderMs(const std::vector<Key>& keys, lumoset::RowOrder& order) {
    const double before = processorMs();
    order = lumoset::exchangeSortOrder(std::span<const Key>(keys));
    return processorMs() - before;
}

// Each route of the sort against the one the same keys take without it:
// median processor times of `runs` runs, and their ratio (the gain).
bool sortRoutes(int rows, int runs) {
    const auto n = static_cast<std::size_t>(rows);
    std::mt19937 random(7);
    // Every one of `different` keys, repeated, in random order.
    auto keysOf = [&](std::size_t different) {
        std::vector<double> keys(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = 1.5 + 0.25 * static_cast<double>(i % different);
        std::shuffle(keys.begin(), keys.end(), random);
        return keys;
    };
    std::vector<double> distinct(n);
    for (std::size_t i = 0; i < n; ++i) distinct[i] = 1.5 + 0.01 * static_cast<double>(i);
    std::vector<double> ascending = distinct;
    std::vector<double> nearlyAscending = distinct;
    if (n > 1)
        std::swap(nearlyAscending[n - 2], nearlyAscending[n - 1]);
    std::shuffle(distinct.begin(), distinct.end(), random);
    const std::vector<long double> distinctExtended(distinct.begin(), distinct.end());
    const std::vector<double> few = keysOf(lumoset::kMostKeysByRank);
    const std::vector<double> oneMore = keysOf(lumoset::kMostKeysByRank + 1);

    struct Route {
        const char* name;
        const char* against;
        std::function<double(lumoset::RowOrder&)> route;
        std::function<double(lumoset::RowOrder&)> without;
        bool sameOrder;  // the two orders must agree
    } routes[] = {
        {"stable LSD radix sort", "comparison sort (std::sort of key and row)",
         [&](auto& o) { return orderMs(distinct, o); },
         [&](auto& o) { return orderMs(distinctExtended, o); }, true},
        {"counting sort by rank", "radix sort (one different key more)",
         [&](auto& o) { return orderMs(few, o); }, [&](auto& o) { return orderMs(oneMore, o); },
         false},
        {"keys already in order", "radix sort (the last two keys swapped)",
         [&](auto& o) { return orderMs(ascending, o); },
         [&](auto& o) { return orderMs(nearlyAscending, o); }, false},
    };
    std::printf("\nsort routes, %d keys in memory, medians of %d run%s by processor time\n", rows,
                runs, runs == 1 ? "" : "s");
    for (const Route& r : routes) {
        std::vector<double> with, without;
        for (int i = 0; i < runs; ++i) {
            lumoset::RowOrder a, b;
            with.push_back(r.route(a));
            without.push_back(r.without(b));
            if (r.sameOrder && !std::equal(a.begin(), a.end(), b.begin(), b.end())) {
                std::fprintf(stderr, "%s: the two routes disagree\n", r.name);
                return false;
            }
        }
        const double w = median(with), wo = median(without);
        std::printf("  %-24s %8.1f ms   against %-44s %8.1f ms   gain %5.1fx\n", r.name, w,
                    r.against, wo, wo / std::max(w, 0.001));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lumoset::setUpApplication();
    QTemporaryDir folder;
    int runs = 3;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0) {
            runs = std::max(1, std::atoi(argv[i] + 7));
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            sizes.push_back(std::atoi(argv[i]));
        }
    }
    if (sizes.empty())
        sizes = {1000, 100000};

    // results[pattern][rows]: the runs of one file
    std::map<std::string, std::map<int, std::vector<Figures>>> results;
    // The row counts of one pattern take turns, so that a machine busy with
    // other work for a while slows all of them alike.
    for (const auto& p : kPatterns) {
        std::map<int, std::string> files;
        for (int rows : sizes) {
            files[rows] = folder.filePath(QStringLiteral("bench-%1-%2.txt").arg(rows).arg(p.name))
                              .toStdString();
            if (!writeCableFile(files[rows], rows, p.pattern)) {
                std::fprintf(stderr, "cannot write %s\n", files[rows].c_str());
                return 1;
            }
        }
        for (int r = 0; r < runs; ++r) {
            for (int rows : sizes) {
                Figures figures;
                if (!run(rows, p.name, files[rows], figures))
                    return 1;
                results[p.name][rows].push_back(figures);
            }
        }
        for (const auto& [rows, file] : files) {
            std::remove(file.c_str());
            std::remove((file + ".work").c_str());
        }
    }

    for (const auto& [kind, title] : {std::pair{&Time::elapsed, "elapsed time"},
                                      std::pair{&Time::processor, "processor time"}}) {
        std::printf("\nmedians of %d run%s, by %s\n", runs, runs == 1 ? "" : "s", title);
        if (sizes.size() > 1) {
            const int first = sizes.front();
            const int last = sizes.back();
            std::printf("growth %d -> %d rows (%.0fx the rows)   open    tidy-up+sort   save\n",
                        first, last, static_cast<double>(last) / first);
            for (const auto& p : kPatterns) {
                const Medians a = medians(results[p.name][first], kind);
                const Medians b = medians(results[p.name][last], kind);
                std::printf("  %-13s %28.1fx %12.1fx %8.1fx\n", p.name, b.open / a.open,
                            b.sort / a.sort, b.save / a.save);
            }
        }
        std::printf("open / plain parse");
        for (int rows : sizes) std::printf("  %9d rows", rows);
        std::printf("\n");
        for (const auto& p : kPatterns) {
            std::printf("  %-16s", p.name);
            for (int rows : sizes) {
                const Medians m = medians(results[p.name][rows], kind);
                std::printf("  %13.2fx", m.open / m.parse);
            }
            std::printf("\n");
        }
    }
    std::printf("peak resident memory of the whole run: %.0f MiB\n", peakMiB());
    return sortRoutes(sizes.back(), runs) ? 0 : 1;
}
