// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's calculation sheet: Kelvane's own sheet (kelvane/core/
// calculationsheet.h, painted by kelvane/sheet) for every circuit of the
// board in its order, each on new pages, with the title block the board's
// notes keep, and a last sheet of the board's totals (and of the circuits
// that cannot be computed, with why). The window writes it, and so does
// `kelvane-board --sheet BOARD.csv OUT.pdf` without one.

#include <QByteArray>
#include <QDate>
#include <QString>

#include "kelvane/board/core/board.h"
#include "kelvane/board/core/rowresult.h"
#include "kelvane/core/calculationsheet.h"

class QPagedPaintDevice;

namespace kelvaneboard {

// The title block the board's notes keep (project, subproject, stage, number,
// calculated-by, calculated-date, ...).
kelvane::TitleBlock boardTitleBlock(const Board& board);

// The sheet as a PDF, dated `day`; `pages`, when given, gets the number of pages.
QByteArray boardSheetPdf(BoardCalculator& calculator, const Board& board, const QDate& day,
                         int* pages = nullptr);

}  // namespace kelvaneboard
