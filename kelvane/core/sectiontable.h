// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-section results of the last calculation as a table a spreadsheet
// opens: one row per cross-section, read from the chart's series (which hold
// the pass colours of the lengths) and the calculation's own values. This unit
// builds the bytes of the CSV file; the disk is the caller's.
//
// The chart cannot give back the rating test of the selection: it holds the
// corrected rating truncated to whole amperes, coloured by a test on those,
// while the selection compares the exact q = rating / 1.1 with Idz; the rows
// take the rating and its test from the calculation.

#include <string>
#include <vector>

#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane {

// One cross-section of a completed calculation.
struct SectionRow {
    std::string section;              // the section's label on the chart (Series1)
    long double dropLength = 0;       // longest line keeping the permitted drop, m
    long double sensLength = 0;       // longest line keeping the trip sensitive, m
    long double correctedRating = 0;  // q × 1.1, the corrected rating as the report quotes it, A
    bool dropOk = false;              // the Series1 point is blue
    bool sensOk = false;              // the Series2 point is light grey
    bool ratingOk = false;            // the selection's test: q > Idz
    bool proposed = false;            // the section the calculation proposes
    friend bool operator==(const SectionRow&, const SectionRow&) = default;
};

// The rows of a chart filled by the completed calculation `result`, which ran
// with the breaker setting `Idz`. Throws std::invalid_argument when the series
// and the result do not hold one calculation's sections.
std::vector<SectionRow> sectionRows(const ChartData& chart, const CalculationResult& result,
                                    long double Idz);

// The CSV file: UTF-8 with a byte-order mark (so spreadsheets set up for
// Chinese read it as UTF-8), a header line of Chinese column names, then one
// line per row, every line ended by CR LF. Each line starts with the circuit:
// the cable type `cableType` and the inputs of `in` as the report quotes them;
// then the section, 1 on the proposed one, the two lengths with one decimal
// and the corrected rating with two, as the report writes them ("." as
// decimal point whatever the locale), and the pass flags as 1 or 0. A text
// that a spreadsheet would take for a formula is written as text
// (common/csvwriter.h).
std::string sectionTableCsv(const std::string& cableType, const CalculationInputs& in,
                            const std::vector<SectionRow>& rows);

}  // namespace kelvane
