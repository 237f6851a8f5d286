// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays calculation sheets (kelvane/core/calculationsheet.h) out on A4 paper
// and paints them: the title block on the first page, the sections with their
// tables, formulas and quoted report lines, the result chart drawn by the
// chart's own painter (in vectors), and on every page a footer with 第n页 共m页,
// the program, its version and the date.
//
// Several sheets go into one document one after another, each starting on a
// new page and numbered through (the board schedule prints one per circuit).
// Needs a QGuiApplication (fonts), not a window: it runs offscreen too.

#include <QByteArray>
#include <QString>
#include <vector>

#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/calculationsheet.h"
#include "kelvane/core/chartdata.h"

class QPagedPaintDevice;

namespace kelvane::sheet {

// What the footer of every page says.
struct SheetFooter {
    QString program;  // "Kelvane"
    QString version;  // the project's version
    QString date;     // the day the sheet was made
};

// One sheet and the chart its SheetChart block shows.
struct SheetDocumentPart {
    const CalculationSheet* sheet = nullptr;
    const ChartData* chart = nullptr;  // null: the chart block is left out
    chart::Levels levels;
};

// Paints `parts` on `device` (a PDF writer set to A4; its margins are set
// here). Returns the number of pages. Throws std::runtime_error when the
// device cannot be painted on.
int paintCalculationSheets(QPagedPaintDevice& device, const std::vector<SheetDocumentPart>& parts,
                           const SheetFooter& footer);

// The same as a PDF document, for writing to disk whole. `title` goes into
// the document's properties.
QByteArray calculationSheetsPdf(const std::vector<SheetDocumentPart>& parts,
                                const SheetFooter& footer, const QString& title);

}  // namespace kelvane::sheet
