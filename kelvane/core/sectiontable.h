#pragma once
// The per-section results of the last calculation as a table a spreadsheet
// opens: one row per cross-section, read from the chart's series (which hold
// the only per-section results the window keeps) and the rating test of the
// selection. This unit builds the bytes of the CSV file; the disk is the
// caller's.
//
// The chart cannot give back the rating test of the selection: it holds the
// corrected rating truncated to whole amperes, coloured by a test on those,
// while the selection compares the exact q = rating / 1.1 with Idz. The
// caller keeps that test's outcome per section from the calculation
// (ratingPasses()).

#include <string>
#include <vector>

#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane {

// One cross-section of a completed calculation.
struct SectionRow {
    std::string section;    // the section's label on the chart (Series1)
    double dropLength = 0;  // Series1: longest line keeping the permitted drop, m
    double sensLength = 0;  // Series2: longest line keeping the trip sensitive, m
    double rating = 0;      // Series3: corrected rating, whole amperes
    bool dropOk = false;    // the Series1 point is blue
    bool sensOk = false;    // the Series2 point is light grey
    bool ratingOk = false;  // the selection's test: q > Idz
    friend bool operator==(const SectionRow&, const SectionRow&) = default;
};

// For each section of `result`, whether it passes the selection's rating test
// against the breaker setting `Idz` the calculation ran with.
std::vector<bool> ratingPasses(const CalculationResult& result, long double Idz);

// The rows of a chart filled by a completed calculation, with that
// calculation's ratingPasses(). Throws std::invalid_argument when the series
// and `ratingPasses` are not all of one length (not one calculation's).
std::vector<SectionRow> sectionRows(const ChartData& chart, const std::vector<bool>& ratingPasses);

// The CSV file: UTF-8 with a byte-order mark (so spreadsheets set up for
// Chinese read it as UTF-8), a header line of Chinese column names, then one
// line per row, every line ended by CR LF. Lengths and ratings in the general
// number format ("." as decimal point whatever the locale, no grouping), pass
// flags as 1 or 0; a section label that a spreadsheet would take for a formula
// is written as text (common/csvwriter.h).
std::string sectionTableCsv(const std::vector<SectionRow>& rows);

}  // namespace kelvane
