// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/board/core/rowresult.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "common/numberformat.h"
#include "kelvane/board/core/rowmessage.h"
#include "kelvane/cli/batchrow.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitrun.h"
#include "kelvane/cli/designchecks.h"
#include "kelvane/cli/sourceoptions.h"

namespace kelvaneboard {
namespace {

// Hands the batch's wording of the governing check the Chinese labels for voltage drop,
// sensitivity and current rating, in that order.
std::string governingText(const kelvane::Selection& r) {
    return kelvanecalc::governingText(r, {"压降", "灵敏度", "载流量"});
}

// The line-end fault current and the section meeting every check, worked
// out as kelvane-calc's batch and its JSON work them out.
void addSourceChecks(RowResult& r, const kelvanecalc::CircuitRow& c) {
    const kelvanecalc::CableTable& table = c.table();
    r.withSource = true;
    // The fault current is read at the section the sensitivity result points to, and only when
    // that result is ok; a non-finite current leaves faultCurrent empty.
    const kelvane::SourceSensitivity s = kelvanecalc::sensitivityWithSource(c.circuit, table);
    if (s.ok) {
        const long double current = s.sections[static_cast<std::size_t>(s.index)].faultCurrent;
        if (std::isfinite(current))
            r.faultCurrent = common::formatFixed(current, 0);
    }
    // A full circuit computation is run here only to get the design checks; when no section meets
    // every check, allChecks is empty and allChecksSection stays empty.
    const kelvanecalc::DesignChecks checks =
        kelvanecalc::designChecks(kelvanecalc::computeCircuit(c.circuit, table, c.cable->file));
    if (checks.allChecks)
        r.allChecksSection = table.sectionTexts[static_cast<std::size_t>(*checks.allChecks)];
}

}  // namespace

BoardCalculator::BoardCalculator(kelvane::CableLibrary lib) : m_tables(std::move(lib)) {}

// The batch columns are cached by column count alone, so a header that was renamed but kept its
// size would not be read again.
kelvanecalc::CircuitRow BoardCalculator::circuitRow(const Board& board, int row) {
    // The header only grows, so it is read again only when it has.
    if (!m_columns || m_columnCount != board.columns().size()) {
        m_columns.reset();
        m_columns.emplace(
            std::vector<std::string_view>(board.columns().begin(), board.columns().end()));
        m_columnCount = board.columns().size();
    }
    // The notes are compared line by line with the copy kept from the last call; on any change the
    // notes parser is reset and every line is read again, so a removed note does not linger.
    if (m_noteLines != board.notes()) {
        m_notes = {};
        for (const std::string& line : board.notes()) m_notes.read(line);
        m_noteLines = board.notes();
    }
    // The views point into the board's own cells and stay valid only while the board is unchanged
    // during this call.
    const BoardRow& cells = board.row(row);
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    std::string_view id;
    kelvanecalc::OptionTexts texts = m_columns->optionsOf(views, {}, id);
    // Every row's options get the board notes' source added after its own cells are resolved.
    m_notes.addSource(texts);
    // The batch's warning is English; the table tells the same in Chinese.
    return kelvanecalc::computeCircuitRow(texts, m_tables, false, [](const std::string&) {});
}

// Usage and run errors give an empty result; any other exception passes to the caller.
std::optional<FullCircuit> BoardCalculator::computeFully(const Board& board, int row) {
    try {
        const kelvanecalc::CircuitRow c = circuitRow(board, row);
        return FullCircuit{c.cable,
                           kelvanecalc::computeCircuit(c.circuit, c.table(), c.cable->file)};
    } catch (const kelvanecalc::UsageError&) {
    } catch (const kelvanecalc::RunError&) {
    }
    return std::nullopt;
}

// Each field comes from the batch's resolved circuit and selection; a usage or run error replaces
// the whole result with one that holds only the Chinese reason.
RowResult BoardCalculator::compute(const Board& board, int row) {
    RowResult r;
    try {
        const kelvanecalc::CircuitRow c = circuitRow(board, row);
        // The early-stop warning is set first, so on a computed row it stays as the message; an
        // exception later overwrites it.
        r.message = tableStopWarning(c.table());

        const kelvane::CalculationInputs& in = c.circuit.inputs;
        const kelvane::Selection& s = c.selection;
        const kelvanecalc::CableTable& table = c.table();
        // Turns a selection index into the table's section text, such as "95".
        const auto section = [&](int index) {
            return table.sectionTexts[static_cast<std::size_t>(index)];
        };
        // computed is set before the remaining fields; if a later step throws, the reset in the
        // catch makes it false again.
        r.computed = true;
        r.Ijs = kelvane::loadCurrentText(in.Ijs);
        r.Pjs = in.Pjs;
        r.cosPhi = in.cosPhi;
        r.phaseIndex = in.phaseIndex;
        r.breaker = in.cmbSwitchCurrentText;
        r.automaticBreaker = c.circuit.automaticBreaker;
        r.coefficient = in.editCoefficientText;
        r.coefficientWorkedOut = c.circuit.coefficient.has_value();
        // laying is filled only when the circuit carries a laying, so it stays empty for a typed
        // coefficient.
        if (c.circuit.laying)
            r.laying = c.circuit.laying->group;
        r.mediumIndex = in.mediumIndex;
        r.dropSection = section(s.dropIndex);
        r.dropOk = s.dropOk;
        r.sensSection = section(s.sensIndex);
        r.sensOk = s.sensOk;
        r.ratingSection = section(s.ratingIndex);
        r.ratingOk = s.ratingOk;
        r.chosenSection = section(s.chosenIndex);
        r.governing = governingText(s);
        if (c.circuit.source)
            addSourceChecks(r, c);
        // The drop is evaluated at the chosen section, using the selection's sin φ with the row's
        // phase, cos φ, load current and line length.
        r.dropPercent = table.cables.VoltageDropText(
            s.chosenIndex,
            {.phase = in.phaseIndex, .cosPhi = in.cosPhi, .sinPhi = s.sinPhi, .current = in.Ijs},
            in.lineLength);
    } catch (const kelvanecalc::UsageError& e) {
        // Resetting clears anything already filled in before the throw, so no half-computed values
        // are shown beside the error.
        r = {};
        r.message = rowProblemText(e.cause(), true);
    } catch (const kelvanecalc::RunError& e) {
        r = {};
        r.message = rowProblemText(e.cause(), false);
    }
    return r;
}

}  // namespace kelvaneboard
