// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_board_sheet_benchmark: the calculation sheet of a 200-circuit
// board, against Qt's PDF writer alone writing the same number of A4 pages of
// plain text (fifty lines of Chinese and figures a page, in the sheet's
// font), in the same run. The target is a ratio of at most 5. Not a test:
// the figures depend on the machine; the ratio is what counts.
//
//     kelvane_board_sheet_benchmark [repetitions]

#include <QBuffer>
#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kelvane/board/boardsheet.h"
#include "kelvane/board/core/boardfile.h"

using namespace kelvaneboard;

namespace {

// 200 circuits over the sample library's types, phases and lengths, some
// with laying columns.
BoardFile twoHundredCircuits() {
    const char* types[] = {"YJV-0.6／1kV 5芯铜电缆", "YJV-0.6／1kV 3芯铜电缆",
                           "VV-0.6／1kV 4芯铜电缆", "YJLV-0.6／1kV 4芯铝电缆"};
    const char* phases[] = {"三相", "A相", "B相", "C相", "AB相"};
    BoardFile f;
    f.notes = {"# name=AP-bench", "# project=基准工程", "# calculated-by=基准"};
    f.columns = {"id",     "_用途", "phase",  "power", "cos",  "ki",          "type",
                 "length", "drop",  "medium", "temp",  "coef", "arrangement", "circuits"};
    for (int i = 0; i < 200; ++i) {
        const bool laid = i % 7 == 0;
        f.rows.push_back({"WL" + std::to_string(i + 1), "回路 " + std::to_string(i + 1),
                          phases[i % 5], std::to_string(2 + i % 60), i % 3 ? "0.85" : "0.9", "10",
                          types[i % 4], std::to_string(20 + (i * 37) % 200), "4",
                          laid ? "" : (i % 2 ? "空气" : "土壤"), i % 2 ? "35" : "20",
                          laid ? "" : "0.8", laid ? "bunched" : "", laid ? "4" : ""});
    }
    return f;
}

// `pages` A4 pages of plain text through QPdfWriter, at the sheet's resolution.
QByteArray plainPages(int pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    QPainter p(&writer);
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC")});
    font.setPointSizeF(9);
    p.setFont(font);
    const double line = p.fontMetrics().height() * 1.3;
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            writer.newPage();
        for (int k = 0; k < 50; ++k) {
            p.drawText(
                QPointF(0, line * (k + 1)),
                QStringLiteral("第 %1 页第 %2 行：计算电流 Ijs = %3 A，截面 %4 mm²，压降 %5 %")
                    .arg(n + 1)
                    .arg(k + 1)
                    .arg(10.0 + n * 0.37 + k, 0, 'f', 2)
                    .arg(16 + k % 8 * 10)
                    .arg(1.5 + k * 0.01, 0, 'f', 3));
        }
    }
    p.end();
    return bytes;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const Board board(twoHundredCircuits());
    std::vector<double> sheetMs, plainMs;
    int pages = 0;
    QElapsedTimer timer;
    for (int r = 0; r < repetitions; ++r) {
        // A new calculator each time: the sheet's cost includes reading the tables.
        BoardCalculator calculator(std::filesystem::path(KELVANE_SOURCE_DIR) / "LIB");
        timer.start();
        const QByteArray sheet = boardSheetPdf(calculator, board, QDate(2026, 12, 17), &pages);
        sheetMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        timer.start();
        const QByteArray plain = plainPages(pages);
        plainMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (sheet.isEmpty() || plain.isEmpty())
            return 1;
    }
    const double s = median(sheetMs), q = median(plainMs);
    std::printf("board of 200 circuits, sheet of %d pages, %d repetitions\n", pages, repetitions);
    std::printf("board's calculation sheet:             %10.1f ms (median)\n", s);
    std::printf("QPdfWriter, as many pages of text:     %10.1f ms (median)\n", q);
    std::printf("ratio: %.2f (target at most 5)\n", s / q);
    return 0;
}
