#include "kelvane/cli/batchrun.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitrun.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/exitstatus.h"

namespace kelvanecalc {
namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Column names as options are written, without "--", ignoring ASCII case.
std::vector<std::string> columnNames(const CsvRow& header) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const std::string& cell : header.cells) {
        std::string name = trimmed(cell);
        if (name.rfind("--", 0) == 0)
            name.erase(0, 2);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        if (name != "id" && !isCircuitOption(name) && !isCableOption(name)) {
            throw UsageError("unknown column \"" + trimmed(cell) +
                             "\" in the header: expected id, cable, type, lib or a circuit option");
        }
        if (!seen.insert(name).second) {
            throw UsageError("column \"" + name + "\" appears twice in the header");
        }
        names.push_back(name);
    }
    return names;
}

// The options of one row: its own cells over the command line's. A row that
// names its own cable (file or type) drops the command line's.
OptionTexts rowOptions(const std::vector<std::string>& names, const CsvRow& row,
                       const OptionTexts& commandLine, std::string& id) {
    if (row.cells.size() > names.size()) {
        throw UsageError(std::to_string(row.cells.size()) + " cells, but the header names " +
                         std::to_string(names.size()) + " columns");
    }
    OptionTexts texts = commandLine;
    OptionTexts own;
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
        std::string cell = trimmed(row.cells[k]);
        if (cell.empty())
            continue;
        if (names[k] == "id") {
            id = cell;
        } else {
            own[names[k]] = std::move(cell);
        }
    }
    if (own.count("cable") != 0 || own.count("type") != 0) {
        texts.erase("cable");
        texts.erase("type");
    }
    for (auto& [name, text] : own) texts[name] = text;
    return texts;
}

}  // namespace

int runBatch(const std::filesystem::path& batchFile, const OptionTexts& commandLine,
             const std::filesystem::path& defaultLib, std::ostream& out, std::ostream& err) {
    std::vector<CsvRow> rows;
    try {
        rows = parseCsv(common::readFileBytes(batchFile));
    } catch (const common::RuntimeError& e) {
        err << "kelvane-calc: " << batchFile.string() << ": " << e.what() << "\n";
        return kExitFailure;
    } catch (const UsageError& e) {
        err << "kelvane-calc: " << batchFile.string() << ": " << e.what() << "\n";
        return kExitUsage;
    }
    if (rows.empty()) {
        err << "kelvane-calc: " << batchFile.string() << ": no header row\n";
        return kExitUsage;
    }
    std::vector<std::string> names;
    try {
        names = columnNames(rows.front());
    } catch (const UsageError& e) {
        err << "kelvane-calc: " << batchFile.string() << ":" << rows.front().line << ": "
            << e.what() << "\n";
        return kExitUsage;
    }

    out << csvLine(batchHeader());
    int status = kExitComputed;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        std::string id = std::to_string(row.line);  // a row without an id is named by its line
        const std::string where =
            "kelvane-calc: " + batchFile.string() + ":" + std::to_string(row.line) + ": ";
        try {
            const OptionTexts texts = rowOptions(names, row, commandLine, id);
            kelvane::TCableString cables;
            const ComputedCircuit computed = computeCircuit(texts, defaultLib, cables);
            out << csvLine(batchRow(id, computed));
        } catch (const UsageError& e) {
            err << where << e.what() << "\n";
            status = std::max(status, kExitUsage);
        } catch (const RunError& e) {
            err << where << e.what() << "\n";
            status = std::max(status, kExitFailure);
        }
    }
    return status;
}

}  // namespace kelvanecalc
