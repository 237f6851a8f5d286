#include "kelvane/board/core/rowresult.h"

#include <string_view>
#include <vector>

#include "kelvane/cli/batchrow.h"
#include "kelvane/cli/calcoutput.h"

namespace kelvaneboard {
namespace {

std::string governingText(const kelvane::Selection& r) {
    return kelvanecalc::governingText(r, {"压降", "灵敏度", "载流量"});
}

}  // namespace

BoardCalculator::BoardCalculator(kelvane::CableLibrary lib) : m_tables(std::move(lib)) {}

RowResult BoardCalculator::compute(const Board& board, int row) {
    RowResult r;
    try {
        // The header only grows, so it is read again only when it has.
        if (!m_columns || m_columnCount != board.columns().size()) {
            m_columns.reset();
            m_columns.emplace(
                std::vector<std::string_view>(board.columns().begin(), board.columns().end()));
            m_columnCount = board.columns().size();
        }
        const BoardRow& cells = board.row(row);
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        std::string_view id;
        const kelvanecalc::OptionTexts texts = m_columns->optionsOf(views, {}, id);
        const kelvanecalc::CircuitRow c = kelvanecalc::computeCircuitRow(
            texts, m_tables, false, [&r](const std::string& stop) { r.message = stop; });

        const kelvane::CalculationInputs& in = c.circuit.inputs;
        const kelvane::Selection& s = c.selection;
        const kelvanecalc::CableTable& table = c.table();
        const auto section = [&](int index) {
            return table.sectionTexts[static_cast<std::size_t>(index)];
        };
        r.computed = true;
        r.Ijs = kelvane::loadCurrentText(in.Ijs);
        r.breaker = in.cmbSwitchCurrentText;
        r.automaticBreaker = c.circuit.automaticBreaker;
        r.coefficient = in.editCoefficientText;
        r.coefficientWorkedOut = c.circuit.coefficient.has_value();
        r.mediumIndex = in.mediumIndex;
        r.dropSection = section(s.dropIndex);
        r.dropOk = s.dropOk;
        r.sensSection = section(s.sensIndex);
        r.sensOk = s.sensOk;
        r.ratingSection = section(s.ratingIndex);
        r.ratingOk = s.ratingOk;
        r.chosenSection = section(s.chosenIndex);
        r.governing = governingText(s);
        r.dropPercent = table.cables.VoltageDropText(
            s.chosenIndex,
            {.phase = in.phaseIndex, .cosPhi = in.cosPhi, .sinPhi = s.sinPhi, .current = in.Ijs},
            in.lineLength);
    } catch (const kelvanecalc::UsageError& e) {
        r = {};
        r.message = std::string("输入有误：") + e.what();
    } catch (const kelvanecalc::RunError& e) {
        r = {};
        r.message = std::string("无法计算：") + e.what();
    }
    return r;
}

}  // namespace kelvaneboard
