// Times Lumoset's file commands on large cable data files: open, tidy-up and
// sort, save, run through the real window (offscreen, dialogs answered by the
// fake UiServices). Not a test: it prints figures.
//
//   QT_QPA_PLATFORM=offscreen lumoset_benchmark [rows ...]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "common/filestore.h"
#include "common/numberformat.h"
#include "lumoset/application.h"
#include "lumoset/cablegridmodel.h"
#include "lumoset/editorwindow.h"
#include "qtcommon/testing/fakeuiservices.h"

namespace {

enum class Pattern {
    Distinct,       // every section different, in random order
    FewSections,    // twelve sections repeated at random: many equal sections
    Descending,     // every section different, largest first
    FullPrecision,  // like Distinct, but every value with 15 significant digits
};

// A cable data file of `rows` lines. Values have the three or four digits of a
// maker's catalogue and the sample conditions are the same on every line, as
// in real files, except for the full-precision pattern.
std::string cableFile(int rows, Pattern pattern) {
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
    std::string text;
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
        text += section + ' ' + value(20, 1) + ' ' + value(1000, 0) + ' ' + value(100, 0) + ' ' +
                value(120, 0) + ' ' + value(1, 3) + ' ' + value(0.08, 3) + ' ' + value(2, 3) + ' ' +
                value(0.18, 3) + " 30 25 0.7 1.2 70\r\n";
    }
    return text;
}

double timeMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents();  // the view catches up, as it would on screen
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void run(int rows, Pattern pattern, const char* name, const QString& folder) {
    const QString file = folder + QStringLiteral("/bench-%1-%2.txt").arg(rows).arg(name);
    common::replaceFileContents(file.toStdString(), cableFile(rows, pattern));

    qtcommon::FakeUiServices fake;
    lumoset::TfrmSJK window;
    window.show();
    QApplication::processEvents();
    fake.openFileAnswers.push_back(file);
    const double open = timeMs([&] { window.btnOpenClick(); });
    const double sort = timeMs([&] { window.btnSortClick(); });
    const double save = timeMs([&] { window.btnSaveClick(); });
    if (!fake.errors.isEmpty() || window.model().rowCount() != rows) {
        std::fprintf(stderr, "benchmark run failed: %s\n", qPrintable(fake.errors.join("; ")));
        return;
    }
    std::printf("%8d rows, %-13s open %8.1f ms   tidy-up+sort %8.1f ms   save %8.1f ms\n", rows,
                name, open, sort, save);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lumoset::setUpApplication();
    QTemporaryDir folder;
    std::vector<int> sizes = {1000, 100000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    }
    for (int rows : sizes) {
        run(rows, Pattern::Distinct, "distinct", folder.path());
        run(rows, Pattern::FewSections, "12 sections", folder.path());
        run(rows, Pattern::Descending, "descending", folder.path());
        run(rows, Pattern::FullPrecision, "15 digits", folder.path());
    }
    return 0;
}
