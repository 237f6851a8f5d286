#include "kelvane/cli/kelvanecalc.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "common/runtimeerror.h"
#include "kelvane/cli/batchrun.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitrun.h"
#include "kelvane/cli/cliarguments.h"
#include "kelvane/cli/exitstatus.h"
#include "kelvane/cli/usage.h"
#include "kelvane/core/libraryscan.h"

namespace kelvanecalc {
namespace {

// The cable types of the library, one a line in name order, as --type takes them.
int listTypes(const OptionTexts& options, const std::filesystem::path& defaultLib,
              std::ostream& out, std::ostream& err) {
    const auto lib = options.find("lib");
    const std::filesystem::path folder = lib != options.end() && !lib->second.empty()
                                             ? std::filesystem::path(lib->second)
                                             : defaultLib;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        err << "kelvane-calc: " << folder.string() << ": no such cable library folder\n";
        return kExitFailure;
    }
    std::vector<kelvane::CableTypeEntry> types =
        kelvane::scanCableTypes(folder, kelvane::kCableFileMask, ec);
    if (ec) {
        err << "kelvane-calc: " << folder.string() << ": "
            << common::fileError(ec.value(), folder / kelvane::kCableFileMask).what() << "\n";
        return kExitFailure;
    }
    // A name in GBK is listed as it is shown, which --type takes too.
    std::sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return std::tie(a.type, a.fileName) < std::tie(b.type, b.fileName);
    });
    for (const kelvane::CableTypeEntry& type : types) out << type.type << "\n";
    return kExitComputed;
}

int runOne(const CliArguments& a, const std::filesystem::path& defaultLib, std::ostream& out) {
    kelvane::TCableString cables;
    if (a.format == OutputFormat::Records) {
        loadCables(a.options, defaultLib, cables);
        out << recordsText(cables);
        return kExitComputed;
    }
    const ComputedCircuit computed = computeCircuit(a.options, defaultLib, cables);
    out << (a.format == OutputFormat::Json ? jsonText(computed) : reportText(computed.result));
    return kExitComputed;
}

}  // namespace

int runKelvaneCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const std::filesystem::path& programDir) {
    const std::filesystem::path defaultLib = programDir / "LIB";
    try {
        const CliArguments a = parseArguments(args);
        if (a.help) {
            out << usageText();
            return kExitComputed;
        }
        if (a.version) {
            out << "kelvane-calc 1.1 (the engine of Kelvane V1.1)\n";
            return kExitComputed;
        }
        if (a.list)
            return listTypes(a.options, defaultLib, out, err);
        if (!a.batchFile.empty())
            return runBatch(a.batchFile, a.options, defaultLib, out, err);
        return runOne(a, defaultLib, out);
    } catch (const UsageError& e) {
        err << "kelvane-calc: " << e.what() << "\nTry 'kelvane-calc --help' for more.\n";
        return kExitUsage;
    } catch (const RunError& e) {
        err << "kelvane-calc: " << e.what() << "\n";
        return kExitFailure;
    }
}

}  // namespace kelvanecalc
