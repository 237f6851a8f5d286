// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/boardsheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <memory>
#include <vector>

#include "common/numberformat.h"
#include "kelvane/board/core/boardtotals.h"
#include "kelvane/board/core/circuitchecks.h"
#include "kelvane/core/libraryscan.h"
#include "kelvane/core/shortcircuitwithstand.h"
#include "kelvane/sheet/sheetwriter.h"
#include "qtcommon/qstrings.h"

namespace kelvaneboard {
namespace {

// The board's totals as a sheet of their own, after the circuits'.
kelvane::CalculationSheet totalsSheet(const Board& board, const BoardTotals& t,
                                      const std::vector<std::string>& notComputed) {
    using common::formatFixed;
    // The totals sheet carries the same title block as the circuits' sheets, taken from the
    // board's notes.
    kelvane::CalculationSheet sheet;
    sheet.title = "配电箱负荷计算书";
    sheet.subtitle = board.note("name");
    sheet.titleBlock = boardTitleBlock(board);
    kelvane::SheetSection basis{
        "一、计算方法",
        {kelvane::SheetParagraph{"需要系数法：Pjs = K∑p·ΣPjs，Qjs = K∑q·Σ(Pjs·tanφ)，cosφ = "
                                 "Pjs / √(Pjs² + Qjs²)，Ijs = Pjs / (√3 × 0.38 kV × cosφ)。"
                                 "三相回路的负荷三相各计三分之一，单相回路计入其相，两相回路"
                                 "两相各计一半；进线整定取大于 1.1 × Ijs 的第一个标准整定值。"}}};
    kelvane::SheetSection totals{"二、配电箱合计", {}};
    // When the totals report a problem, that one paragraph takes the place of the whole table.
    if (!t.problem.empty()) {
        totals.blocks.push_back(kelvane::SheetParagraph{t.problem});
    } else {
        kelvane::SheetTable table{{"项目", "数值", "单位"}, {}};
        const auto row = [&](std::string name, std::string value, std::string unit) {
            table.rows.push_back({std::move(name), std::move(value), std::move(unit)});
        };
        row("计入的回路", std::to_string(t.counted), "个");
        row("ΣPjs", formatFixed(t.sumP, 2), "kW");
        row("Σ(Pjs·tanφ)", formatFixed(t.sumQ, 2), "kvar");
        row("K∑p", common::formatGeneral(t.kp), "");
        row("K∑q", common::formatGeneral(t.kq), "");
        row("Pjs", formatFixed(t.Pjs, 2), "kW");
        row("Qjs", formatFixed(t.Qjs, 2), "kvar");
        // cosφ is optional; when it is empty, a dash is printed instead of a number.
        row("cosφ", t.cosPhi ? formatFixed(*t.cosPhi, 2) : "—", "");
        row("Ijs", formatFixed(t.Ijs, 2), "A");
        row("A相负荷", formatFixed(t.phaseKW[0], 2), "kW");
        row("B相负荷", formatFixed(t.phaseKW[1], 2), "kW");
        row("C相负荷", formatFixed(t.phaseKW[2], 2), "kW");
        row("三相不平衡度", t.imbalancePercent ? formatFixed(*t.imbalancePercent, 1) : "—", "%");
        // Without cosφ the setting cell is always a dash, whatever t.setting holds. With cosφ, the
        // chosen setting is shown, or the text naming 630 when no standard setting was large
        // enough.
        row("进线整定", !t.cosPhi ? "—" : t.setting ? *t.setting : "超出标准整定值 630", "A");
        totals.blocks.push_back(std::move(table));
    }
    // This assignment replaces any sections, so the method always comes first and the totals
    // second.
    sheet.sections = {std::move(basis), std::move(totals)};
    // The third section appears only when some row failed. It holds one paragraph per failed row,
    // in board order.
    if (!notComputed.empty()) {
        kelvane::SheetSection left{"三、未能计算的回路", {}};
        for (const std::string& why : notComputed)
            left.blocks.push_back(kelvane::SheetParagraph{why});
        sheet.sections.push_back(std::move(left));
    }
    return sheet;
}

}  // namespace

kelvane::TitleBlock boardTitleBlock(const Board& board) {
    kelvane::TitleBlock t;
    t.project = board.note("project");
    t.subproject = board.note("subproject");
    t.stage = board.note("stage");
    t.number = board.note("number");
    // Each signature pairs a person note with the matching date note.
    t.calculatedBy = {board.note("calculated-by"), board.note("calculated-date")};
    t.checkedBy = {board.note("checked-by"), board.note("checked-date")};
    t.approvedBy = {board.note("approved-by"), board.note("approved-date")};
    return t;
}

QByteArray boardSheetPdf(BoardCalculator& calculator, const Board& board, const QDate& day,
                         int* pages) {
    // Every circuit's calculation is kept until the document is painted.
    std::vector<std::unique_ptr<FullCircuit>> circuits;
    // The sheets and circuits are held through unique_ptr because parts and source keep raw
    // pointers into them. When a vector grows it moves the pointers, not the objects, so those
    // addresses stay valid until painting.
    std::vector<std::unique_ptr<kelvane::CalculationSheet>> sheets;
    std::vector<kelvane::sheet::SheetDocumentPart> parts;
    // results gets an entry for every row, including rows that failed, because boardTotals counts
    // from the whole list.
    std::vector<RowResult> results;
    std::vector<std::string> notComputed;
    const kelvane::TitleBlock titleBlock = boardTitleBlock(board);
    for (int r = 0; r < board.rowCount(); ++r) {
        results.push_back(calculator.compute(board, r));
        std::string name(board.text(r, "id"));
        // A row without an id is named by its 1-based position; row index 0 becomes "第 1 行".
        if (name.empty())
            name = "第 " + std::to_string(r + 1) + " 行";
        // A non-empty use text is appended after the id, separated by a space.
        if (const std::string_view use = board.text(r, "_用途"); !use.empty())
            name += " " + std::string(use);
        // The full calculation is tried only when the quick result was computed.
        std::optional<FullCircuit> full =
            results.back().computed ? calculator.computeFully(board, r) : std::nullopt;
        // A row with no full calculation gets no sheet of its own. Its name and the quick result's
        // message go to the totals sheet's last section.
        if (!full) {
            notComputed.push_back(name + "：" + results.back().message);
            continue;
        }
        // The full calculation is moved to the heap first, so the pointers taken from c below stay
        // fixed.
        circuits.push_back(std::make_unique<FullCircuit>(std::move(*full)));
        const kelvanecalc::ComputedCircuit& c = circuits.back()->computed;
        kelvane::SheetSource source;
        source.titleBlock = titleBlock;
        // Both the type name and the file name come from the cable file's file name, not from its
        // full path.
        source.cableTypeName = kelvane::cableTypeName(c.cableFile.filename().string());
        source.cableFileName = c.cableFile.filename().string();
        source.cables = &c.table.cables;
        source.inputs = &c.circuit.inputs;
        source.result = &c.result;
        source.coefficient = c.circuit.coefficient;
        // The short-circuit withstand check is run, and shown, only when the circuit carries
        // withstand data.
        if (c.circuit.withstand) {
            source.withstand = kelvane::SheetWithstand{
                *c.circuit.withstand,
                kelvane::checkWithstand(kelvane::sectionsOf(c.table.cables), *c.circuit.withstand)};
        }
        source.checks = sourceCheckTables(c);
        auto sheet = std::make_unique<kelvane::CalculationSheet>(kelvane::calculationSheet(source));
        // The circuit's name is put in front of the subtitle that calculationSheet produced.
        sheet->subtitle = "回路 " + name + "：" + sheet->subtitle;
        const kelvane::CalculationInputs& in = c.circuit.inputs;
        // The levels handed to the chart are the line length, Ijs, Idz and the voltage drop, taken
        // from this circuit's inputs.
        parts.push_back({.sheet = sheet.get(),
                         .chart = &c.chart,
                         .levels = {in.lineLength, in.Ijs, in.Idz, in.voltageDrop}});
        sheets.push_back(std::move(sheet));
    }
    // The totals sheet always goes last and has neither a chart nor levels.
    sheets.push_back(std::make_unique<kelvane::CalculationSheet>(
        totalsSheet(board, boardTotals(board, results), notComputed)));
    parts.push_back({.sheet = sheets.back().get(), .chart = nullptr, .levels = {}});

    const kelvane::sheet::SheetFooter footer{.program = QStringLiteral("kelvane-board"),
                                             .version = QStringLiteral(KELVANE_PROJECT_VERSION),
                                             .date = day.toString(QStringLiteral("yyyy-MM-dd"))};
    // The PDF is written into memory, and the bytes are returned to the caller.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        const std::string name = board.note("name");
        // An unnamed board gets the bare title; a named board gets its name followed by the same
        // word.
        writer.setTitle(qtcommon::toQString(name.empty() ? "计算书" : name + " 计算书"));
        writer.setCreator(QStringLiteral("kelvane-board " KELVANE_PROJECT_VERSION));
        // The writer is set to 600 dpi before any sheet is painted.
        writer.setResolution(600);
        const int n = kelvane::sheet::paintCalculationSheets(writer, parts, footer);
        // pages is optional; when it is null, the page count is dropped.
        if (pages)
            *pages = n;
    }
    return bytes;
}

}  // namespace kelvaneboard
