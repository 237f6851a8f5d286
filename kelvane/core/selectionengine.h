// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable selection engine: checks every cross-section of the loaded cable
// type against the three criteria (voltage drop, short-circuit sensitivity of
// the breaker's instantaneous trip, corrected current rating), takes the first
// passing section of each, proposes the largest of the three, fills the result
// chart's data and writes the 19-line report.
//
// The main window's btnJSClick (mainwindow_calculate.cpp) and kelvane-calc make
// CalculationInputs of their circuit and its texts and call calculate().
// On a completed run the window writes reportLines into its result box, focuses
// it at the first line, sets `calculated` and redraws the chart; when the table
// is empty (NoCableData) it shows kNoCableDataMessage and changes nothing.
//
// An arithmetic fault of a section throws SectionFault, a common::RuntimeError
// ("Floating point division by zero", or "Invalid floating point operation" for
// 0 / 0), out of calculate().
// By then the chart data holds the points of the sections before the faulty
// one (its axes already set), while the report and `calculated`, which only the
// caller writes, keep the previous calculation's state; the chart has changed,
// so the caller redraws it after a fault too. Every calculation starts again
// from scratch; nothing of an earlier one is reused.

#include <string>
#include <string_view>
#include <vector>

#include "common/runtimeerror.h"
#include "kelvane/core/cablerecord.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/circuit.h"

namespace kelvane {

// What one calculation reads: the circuit (the window's fields and the values
// of the controls the engine reads directly) and the texts the report quotes
// exactly as the window shows them (nothing there is reformatted).
struct CalculationInputs : Circuit, CircuitTexts {};

// The per-section values of one calculation at full precision (the chart holds
// them as doubles). q is the criterion-3 value corrected rating / 1.1.
struct SectionValues {
    long double dropLength = 0;       // longest line keeping the permitted drop, m
    long double sensLength = 0;       // longest line keeping the trip sensitive, m
    long double correctedRating = 0;  // rating × sample temperature × JZ / ambient, A
    long double q = 0;
};

enum class CalculationStatus {
    Completed,
    // The cable table is empty: nothing was calculated and nothing changed.
    NoCableData,
};

// Shown by the window (and kelvane-calc) when there is nothing to calculate.
inline constexpr std::string_view kNoCableDataMessage = "没有电缆数据，请先选择电缆类型。";

// Which section each criterion selects and the section proposed.
struct Selection {
    CalculationStatus status = CalculationStatus::NoCableData;
    long double sinPhi = 0;

    // The first passing section of each criterion; the last section and false
    // when none passes.
    int dropIndex = -1;
    bool dropOk = false;
    int sensIndex = -1;
    bool sensOk = false;
    int ratingIndex = -1;
    bool ratingOk = false;
    // q of the section where the criterion-3 scan stopped (ratingIndex).
    long double ratingQ = 0;

    int chosenIndex = -1;  // the largest of the three indexes

    bool allOk() const noexcept { return dropOk && sensOk && ratingOk; }
};

struct CalculationResult : Selection {
    std::vector<SectionValues> sections;  // one per section, table order
    CableRecord chosenRecord;
    std::vector<std::string> reportLines;  // the 19 lines of JGMemo
};

// An arithmetic fault of a calculation and the index of the section it arose
// at (its points are not in the chart).
class SectionFault : public common::RuntimeError {
  public:
    SectionFault(const common::RuntimeError& error, int section)
        : common::RuntimeError(error), m_section(section) {}
    int section() const noexcept { return m_section; }

  private:
    int m_section;
};

// Runs one calculation on `cables` and fills `chart`. See the top of this file
// for what the caller does with the result and with an error.
CalculationResult calculate(const TCableString& cables, const CalculationInputs& inputs,
                            ChartData& chart);

// The selection alone, as calculate() makes it, for callers that want neither
// the chart nor the report (kelvane-calc's batches): sections after those that
// decide the selection are only checked for the faults that would stop the
// calculation, so the outcome, a fault included, is calculate()'s.
Selection selectSection(const TCableString& cables, const CalculationInputs& inputs);

}  // namespace kelvane
