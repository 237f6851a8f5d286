// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the schedule shows for one circuit: the row's cells go through the
// batch's own road (kelvane/cli/batchcolumns.h, batchrow.h), so a row gives
// exactly what `kelvane-calc --batch` gives for it, and the texts are written
// as kelvane-calc and Kelvane's report write them. A row that cannot be
// computed says why.

#include <filesystem>
#include <optional>
#include <string>

#include "kelvane/board/core/board.h"
#include "kelvane/cli/batchcolumns.h"
#include "kelvane/cli/batchnotes.h"
#include "kelvane/cli/batchrow.h"
#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/core/cablelibrary.h"

namespace kelvaneboard {

struct RowResult {
    bool computed = false;
    // Why the row was not computed; or, for a computed row, a warning (its
    // cable table stops early).
    std::string message;

    std::string Ijs;  // "108.53", A
    // The circuit's load, as the totals add it up.
    long double Pjs = 0, cosPhi = 1;
    int phaseIndex = 0;
    std::string breaker;  // the setting used, A
    bool automaticBreaker = false;
    std::string coefficient;            // the coefficient used
    bool coefficientWorkedOut = false;  // from the laying columns
    int mediumIndex = 0;                // 0 soil, 1 air: the arrangement decides it
    std::string dropSection, sensSection, ratingSection, chosenSection;  // "95"
    bool dropOk = false, sensOk = false, ratingOk = false;
    std::string governing;    // "压降", "灵敏度", "载流量", joined by "+"
    std::string dropPercent;  // the drop at the proposed section, "2.345"
    // With a source (the board's or the row's own): the single-phase fault
    // current at the line's end, whole amperes, at the first section whose
    // sensitivity the source's loop impedance meets (as the batch's
    // faultCurrent), and the smallest section meeting every check (as the
    // checks dialog's, kelvane/core/allchecks.h; empty when none does).
    bool withSource = false;
    std::string faultCurrent;
    std::string allChecksSection;
    // The laying the coefficient was worked out for, with the soil
    // resistivity used; empty for a typed coefficient.
    std::optional<kelvane::LayingGroup> laying;
};

// One row calculated in full, holding the cable table it refers to.
struct FullCircuit {
    std::shared_ptr<const kelvanecalc::CableTableCache::Choice> cable;
    kelvanecalc::ComputedCircuit computed;
};

// Sizes the rows of a board on the cable library `lib`, reading each cable
// file once.
class BoardCalculator {
  public:
    explicit BoardCalculator(kelvane::CableLibrary lib);

    RowResult compute(const Board& board, int row);
    // The row's full calculation, as Kelvane's window makes it: the 19-line
    // report (result.reportLines) and the chart's data. Empty for a row that
    // cannot be computed.
    std::optional<FullCircuit> computeFully(const Board& board, int row);

  private:
    // The row's options resolved and its selection made; throws as the batch does.
    kelvanecalc::CircuitRow circuitRow(const Board& board, int row);

    kelvanecalc::CableTableCache m_tables;
    std::optional<kelvanecalc::BatchColumns> m_columns;
    std::size_t m_columnCount = 0;
    // The board's notes as last read: the source every row takes.
    std::vector<std::string> m_noteLines;
    kelvanecalc::BatchNotes m_notes;
};

}  // namespace kelvaneboard
