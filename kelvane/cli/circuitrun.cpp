#include "kelvane/cli/circuitrun.h"

#include "common/runtimeerror.h"
#include "kelvane/core/cabletypeloader.h"

namespace kelvanecalc {

std::filesystem::path loadCables(const OptionTexts& texts, const std::filesystem::path& defaultLib,
                                 kelvane::TCableString& cables) {
    const std::filesystem::path file = resolveCableFile(texts, defaultLib);
    try {
        kelvane::loadCableFile(file, cables);
    } catch (const common::RuntimeError& e) {
        throw RunError(file.string() + ": " + e.what());
    }
    return file;
}

ComputedCircuit computeCircuit(const OptionTexts& texts, const std::filesystem::path& defaultLib,
                               kelvane::TCableString& cables) {
    ResolvedCircuit circuit = resolveCircuit(texts);
    const std::filesystem::path file = loadCables(texts, defaultLib, cables);
    ComputedCircuit computed{file, cables, std::move(circuit), {}, {}};
    try {
        computed.result = kelvane::calculate(cables, computed.circuit.inputs, computed.chart);
    } catch (const common::RuntimeError& e) {
        // The chart holds the points of the sections before the faulty one.
        const int index = computed.chart.series1.count();
        throw RunError(std::string(e.what()) + " at section " + cables.SectionText(index) +
                       " (record " + std::to_string(index + 1) + " of " + file.string() + ")");
    }
    if (computed.result.status == kelvane::CalculationStatus::NoCableData) {
        throw RunError(file.string() + ": " + std::string(kelvane::kNoCableDataMessage));
    }
    return computed;
}

}  // namespace kelvanecalc
