#pragma once
// The cable selection engine: checks every cross-section of the loaded cable
// type against the three criteria (voltage drop, short-circuit sensitivity of
// the breaker's instantaneous trip, corrected current rating), takes the first
// passing section of each, proposes the largest of the three, fills the result
// chart's data and writes the 19-line report.
//
// The main window's btnJSClick (frmface_calculate.cpp) and kelvane-calc fill
// CalculationInputs from the window's fields and controls and call calculate().
// On a completed run the window writes reportLines into its result box, focuses
// it at the first line, sets `calculated` and redraws the chart; when the table
// is empty (NoCableData) it shows kNoCableDataMessage and changes nothing.
//
// An arithmetic fault throws common::RuntimeError ("Floating point division by
// zero", or "Invalid floating point operation" for 0 / 0) out of calculate().
// By then the chart data holds the points of the sections before the faulty
// one (its axes already set), while the report and `calculated`, which only the
// caller writes, keep the previous calculation's state; the chart has changed,
// so the caller redraws it after a fault too. Every calculation starts again
// from scratch; nothing of an earlier one is reused.

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/cablerecord.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/chartdata.h"

namespace kelvane {

// What one calculation reads: the window's fields, the item indexes and values
// of the controls the engine reads directly, and the texts the report quotes
// exactly as the controls show them (nothing here is reformatted).
struct CalculationInputs {
    // Fields of the window.
    long double cosPhi = 0;       // power factor, 0.05 ... 1
    long double Ijs = 0;          // calculated load current, A
    long double Idz = 0;          // breaker setting current, A (criterion 3, chart colours)
    int Ki = 0;                   // instantaneous-trip multiple of the breaker
    long double JZ = 0;           // laying correction coefficient
    long double lineLength = 0;   // m
    long double voltageDrop = 0;  // permitted drop, percent
    std::string userName;         // first line of the report, may be empty

    // Controls read at the click.
    int phaseIndex = 0;          // cmbPhase item index, 0 ... 6
    int mediumIndex = 0;         // cmbPosition item index: 0 soil, 1 air
    int ambientTemperature = 0;  // seditTemperature value, °C
    // The selected item of cmbSwitchCurrent. Criterion 2 converts it to the
    // setting current (it names the same value as Idz); the report quotes it.
    std::string cmbSwitchCurrentText;

    // Texts the report quotes.
    std::string editPjsText;           // load power as typed, kW
    std::string labCurrentCaption;     // the load current as shown, e.g. "108.53A"
    std::string cmbPhaseText;          // "三相", "A相", ...
    std::string editCoefficientText;   // correction coefficient as typed
    std::string editVoltageDropText;   // permitted drop as typed
    std::string editLengthText;        // line length as typed
    std::string seditTemperatureText;  // ambient temperature as shown
};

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

struct CalculationResult {
    CalculationStatus status = CalculationStatus::NoCableData;
    long double sinPhi = 0;
    std::vector<SectionValues> sections;  // one per section, table order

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
    CableRecord chosenRecord;

    std::vector<std::string> reportLines;  // the 19 lines of JGMemo

    bool allOk() const noexcept { return dropOk && sensOk && ratingOk; }
};

// Runs one calculation on `cables` and fills `chart`. See the top of this file
// for what the caller does with the result and with an error.
CalculationResult calculate(const TCableString& cables, const CalculationInputs& inputs,
                            ChartData& chart);

}  // namespace kelvane
