// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_board_benchmark: what one edit of a 1,000-circuit board costs when
// every row is worked out again and the grid repainted, against the repaint
// alone of the same grid with its values already worked out, in the same run,
// in an offscreen window of 1280 × 800. The target is a ratio of at most 2.
// Not a test: the figures depend on the machine; the ratio is what counts.
//
//     QT_QPA_PLATFORM=offscreen kelvane_board_benchmark [repetitions]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardundo.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/core/boardfile.h"

using namespace kelvaneboard;

namespace {

// 1,000 circuits over the sample library's types, phases and lengths, a
// few with laying columns: the mix a large building's boards hold.
BoardFile thousandCircuits() {
    const char* types[] = {"YJV-0.6／1kV 5芯铜电缆", "YJV-0.6／1kV 3芯铜电缆",
                           "VV-0.6／1kV 4芯铜电缆", "YJLV-0.6／1kV 4芯铝电缆"};
    const char* phases[] = {"三相", "A相", "B相", "C相", "AB相"};
    BoardFile f;
    f.notes = {"# name=benchmark"};
    f.columns = {"id",     "_用途", "phase",  "power", "cos",  "breaker",     "ki",      "type",
                 "length", "drop",  "medium", "temp",  "coef", "arrangement", "circuits"};
    for (int i = 0; i < 1000; ++i) {
        const bool laid = i % 7 == 0;
        f.rows.push_back(
            {"WL" + std::to_string(i + 1), "回路 " + std::to_string(i + 1), phases[i % 5],
             std::to_string(2 + i % 60), i % 3 ? "0.85" : "0.9", i % 11 == 0 ? "100" : "", "10",
             types[i % 4], std::to_string(20 + (i * 37) % 200), "4",
             laid ? "" : (i % 2 ? "空气" : "土壤"),  // laid: the arrangement's medium
             i % 2 ? "35" : "20", laid ? "" : "0.8", laid ? "bunched" : "", laid ? "4" : ""});
    }
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;

    TfrmBoard window(std::filesystem::path(KELVANE_SOURCE_DIR) / "LIB");
    window.resize(1280, 800);
    window.show();
    const std::string bytes = writeBoard(thousandCircuits());
    BoardModel& model = window.model();
    model.setBoard(Board(readBoard(bytes)));
    // The grid painted as the screen gets it: every visible cell drawn.
    QImage screen(window.size(), QImage::Format_ARGB32_Premultiplied);
    const auto repaintGrid = [&] { window.render(&screen); };
    repaintGrid();
    int failed = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (!model.result(r).computed && failed++ == 0)
            std::printf("row %d not computed: %s\n", r + 1, model.result(r).message.c_str());
    }

    std::vector<double> repaint, editAndRepaint;
    QElapsedTimer timer;
    for (int i = 0; i < repetitions; ++i) {
        timer.start();
        repaintGrid();
        repaint.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        // One edit as the window makes it (an undo step), then every row again.
        timer.start();
        window.undoStack().push(new CellsStep(
            model, [](int, int) {}, {{i % 20, "length", std::to_string(30 + i)}},
            QStringLiteral("编辑")));
        model.recomputeAll();
        repaintGrid();
        editAndRepaint.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    const double a = median(repaint);
    const double b = median(editAndRepaint);
    std::printf("board of %d circuits (%d not computed), window 1280 x 800, %d repetitions\n",
                model.rowCount(), failed, repetitions);
    std::printf("repaint alone:                        %8.3f ms (median)\n", a);
    std::printf("edit + full recompute + repaint:      %8.3f ms (median)\n", b);
    std::printf("ratio: %.2f (target at most 2)\n", b / a);
    window.undoStack().clear();
    return 0;
}
