// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/kelvanecalc.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "common/runtimeerror.h"
#include "kelvane/cli/batchrun.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitrun.h"
#include "kelvane/cli/cliarguments.h"
#include "kelvane/cli/coefficientwithstand.h"
#include "kelvane/cli/designchecks.h"
#include "kelvane/cli/exitstatus.h"
#include "kelvane/cli/safetext.h"
#include "kelvane/cli/sourceoptions.h"
#include "kelvane/cli/sourceoutput.h"
#include "kelvane/cli/usage.h"
#include "kelvane/core/cablelibrary.h"

namespace kelvanecalc {
namespace {

// The folder is shown first, followed by common::fileError's text for the folder joined with the
// cable file mask.
std::string folderError(const std::filesystem::path& folder, const std::error_code& ec) {
    return shownPath(folder) + ": " +
           common::fileError(ec.value(), folder / kelvane::kCableFileMask).what();
}

// The cable types of the library, one a line in name order, as --type takes
// them: without --lib the shipped ones and then the user's own.
int listTypes(const OptionTexts& options, const kelvane::CableLibrary& defaultLibrary,
              std::ostream& out, std::ostream& err) {
    // An absent --lib and an empty --lib both use the default library.
    const std::string_view lib = options[CableOption::Lib].value_or("");
    const kelvane::CableLibrary library =
        lib.empty() ? defaultLibrary : kelvane::CableLibrary(std::filesystem::path(lib));
    // Only the shipped folder has to exist; without it the run fails with kExitFailure.
    const std::filesystem::path& folder = library.shipped;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "kelvane-calc: " << shownPath(folder) << ": no such cable library folder\n";
        return kExitFailure;
    }
    kelvane::LibraryListing listing = kelvane::listLibraryTypes(library, ec);
    // An error on the shipped folder stops the listing, while a user folder error below only
    // warns.
    if (ec) {
        err << "kelvane-calc: " << folderError(folder, ec) << "\n";
        return kExitFailure;
    }
    // The user's folder is the user's own business: the shipped types still list.
    if (listing.userError)
        err << "kelvane-calc: warning: " << folderError(library.user, listing.userError) << "\n";
    // A name in GBK is listed as it is shown, which --type takes too.
    for (std::vector<kelvane::ListedCableType>* types : {&listing.shipped, &listing.user}) {
        // Types are sorted by type and then file name. Each list is sorted on its own, so shipped
        // types always print before the user's.
        std::sort(types->begin(), types->end(), [](const auto& a, const auto& b) {
            return std::tie(a.entry.type, a.entry.fileName) <
                   std::tie(b.entry.type, b.entry.fileName);
        });
        for (const kelvane::ListedCableType& type : *types) out << type.entry.type << "\n";
    }
    return kExitComputed;
}

// Options are resolved first, then the cable file, the source and the withstand, then the table is
// loaded, and only then is the circuit computed.
int runOne(const CliArguments& a, const kelvane::CableLibrary& defaultLib, std::ostream& out,
           std::ostream& err) {
    const OptionTexts texts = a.options();
    // A bad option is reported before any file is read.
    std::optional<ResolvedCircuit> circuit;
    // For Records the circuit stays empty, and every step that needs it below is skipped by the
    // return at 832.
    if (a.format != OutputFormat::Records)
        circuit = resolveCircuit(texts);
    const std::filesystem::path file = resolveCableFile(texts, defaultLib);
    if (circuit) {
        // Upstream cable types of the source are looked up in the default library.
        CableTableCache upstreamTypes(defaultLib);
        resolveSource(*circuit, texts, upstreamTypes);
        // This runs after resolveSource because the withstand current may be the source's Ik3.
        resolveWithstand(*circuit, file);
    }
    const std::unique_ptr<CableTable> table = loadCables(file);
    // A stop message is always printed, but only --strict ends the run with kExitFailure;
    // otherwise the table is used as loaded.
    if (const std::string stop = tableStopMessage(file, *table, a.strict); !stop.empty()) {
        err << "kelvane-calc: " << stop << "\n";
        if (a.strict)
            return kExitFailure;
    }
    if (a.format == OutputFormat::Records) {
        out << recordsText(table->cables);
        return kExitComputed;
    }
    // This needs the loaded table and must set JZ before computeCircuit reads the inputs.
    applyLayingCoefficient(*circuit, table->cables, file);
    const ComputedCircuit computed = computeCircuit(std::move(*circuit), *table, file);
    if (a.format == OutputFormat::Json) {
        out << jsonText(computed);
    } else {
        out << reportText(computed.result);
        if (computed.circuit.source)
            out << sourceReportText(computed.circuit, *table, computed.result);
        // The warning block is printed only when a warning is due, so a circuit with no warnings
        // gets the bare report.
        out << checksWarningText(designChecks(computed), computed);
    }
    return kExitComputed;
}

}  // namespace

// The checks run in order: help, version, list, batch, then a single circuit. The default library
// is the program's LIB folder with the user's library.
int runKelvaneCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& programDir,
                   const std::filesystem::path& userLibrary) {
    const kelvane::CableLibrary defaultLib(programDir / "LIB", userLibrary);
    // A UsageError exits with kExitUsage and a hint, and a RunError exits with kExitFailure. Any
    // other exception leaves this function.
    try {
        const CliArguments a = parseArguments(args);
        if (a.help) {
            out << usageText();
            return kExitComputed;
        }
        if (a.version) {
            out << "kelvane-calc " KELVANE_VERSION " (the engine of Kelvane V1.1)\n";
            return kExitComputed;
        }
        if (a.list)
            return listTypes(a.options(), defaultLib, out, err);
        if (!a.batchFile.empty()) {
            // A batch run takes the command line's options as its defaults, along with the default
            // library and --strict.
            return runBatch(a.batchFile, {a.options(), defaultLib, a.strict}, out, err);
        }
        return runOne(a, defaultLib, out, err);
    } catch (const UsageError& e) {
        err << "kelvane-calc: " << e.what() << "\nTry 'kelvane-calc --help' for more.\n";
        return kExitUsage;
    } catch (const RunError& e) {
        err << "kelvane-calc: " << e.what() << "\n";
        return kExitFailure;
    }
}

}  // namespace kelvanecalc
