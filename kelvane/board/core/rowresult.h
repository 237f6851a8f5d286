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
#include "kelvane/cli/cabletables.h"
#include "kelvane/core/cablelibrary.h"

namespace kelvaneboard {

struct RowResult {
    bool computed = false;
    // Why the row was not computed; or, for a computed row, a warning (its
    // cable table stops early).
    std::string message;

    std::string Ijs;      // "108.53", A
    std::string breaker;  // the setting used, A
    bool automaticBreaker = false;
    std::string coefficient;            // the coefficient used
    bool coefficientWorkedOut = false;  // from the laying columns
    int mediumIndex = 0;                // 0 soil, 1 air: the arrangement decides it
    std::string dropSection, sensSection, ratingSection, chosenSection;  // "95"
    bool dropOk = false, sensOk = false, ratingOk = false;
    std::string governing;    // "压降", "灵敏度", "载流量", joined by "+"
    std::string dropPercent;  // the drop at the proposed section, "2.345"
};

// Sizes the rows of a board on the cable library `lib`, reading each cable
// file once.
class BoardCalculator {
  public:
    explicit BoardCalculator(kelvane::CableLibrary lib);

    RowResult compute(const Board& board, int row);

  private:
    kelvanecalc::CableTableCache m_tables;
    std::optional<kelvanecalc::BatchColumns> m_columns;
    std::size_t m_columnCount = 0;
};

}  // namespace kelvaneboard
