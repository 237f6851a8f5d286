// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/circuitrun.h"

#include "common/runtimeerror.h"
#include "kelvane/cli/safetext.h"

namespace kelvanecalc {
namespace {

// Runs `calculation`, turning its errors into the messages users see.
template <typename Calculation>
auto calculated(const CableTable& table, const std::filesystem::path& file,
                Calculation&& calculation) {
    try {
        auto result = calculation();
        if (result.status == kelvane::CalculationStatus::NoCableData) {
            throw RunError(shownPath(file) + ": no cable data: the cable table holds no section",
                           {ErrorCause::Kind::NoCableData, {}, {}, shownPath(file), {}});
        }
        return result;
    } catch (const kelvane::SectionFault& e) {
        const std::string& section = table.sectionTexts[static_cast<std::size_t>(e.section())];
        throw RunError(std::string(e.what()) + " at section " + section + " (record " +
                           std::to_string(e.section() + 1) + " of " + shownPath(file) + ")",
                       {ErrorCause::Kind::Arithmetic, {}, {}, section, e.kind()});
    } catch (const common::RuntimeError& e) {
        throw RunError(std::string(e.what()) + " (" + shownPath(file) + ")",
                       {ErrorCause::Kind::Arithmetic, {}, {}, {}, e.kind()});
    }
}

}  // namespace

std::unique_ptr<CableTable> loadCables(const std::filesystem::path& file) {
    try {
        return loadCableTable(file);
    } catch (const common::RuntimeError& e) {
        throw RunError(shownPath(file) + ": " + e.what(), fileCause(file, e));
    }
}

ComputedCircuit computeCircuit(ResolvedCircuit circuit, const CableTable& table,
                               const std::filesystem::path& file) {
    ComputedCircuit computed{file, table, std::move(circuit), {}, {}};
    computed.result = calculated(table, file, [&] {
        return kelvane::calculate(table.cables, computed.circuit.inputs, computed.chart);
    });
    return computed;
}

kelvane::Selection selectCircuit(const ResolvedCircuit& circuit, const CableTable& table,
                                 const std::filesystem::path& file) {
    return calculated(table, file,
                      [&] { return kelvane::selectSection(table.cables, circuit.inputs); });
}

}  // namespace kelvanecalc
