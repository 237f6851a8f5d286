#include "kelvane/cli/batchrun.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitrun.h"
#include "kelvane/cli/coefficientwithstand.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/exitstatus.h"
#include "kelvane/cli/safetext.h"
#include "kelvane/cli/sourceoptions.h"

namespace kelvanecalc {
namespace {

// The column that names a row; the other columns are options.
constexpr std::size_t kIdColumn = kOptionNames.size();

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What the columns of a batch file hold, from its header: an option each, or
// the id. Names are written as options are, with or without "--", ignoring
// ASCII case.
class Columns {
  public:
    explicit Columns(const std::vector<std::string_view>& header) {
        for (const std::string_view cell : header) {
            std::string name(trimmed(cell));
            if (name.starts_with("--"))
                name.erase(0, 2);
            std::transform(name.begin(), name.end(), name.begin(), [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
            });
            const auto option = optionIndex(name);
            if (name != "id" && !option) {
                throw UsageError(
                    "unknown column \"" + shownText(trimmed(cell)) +
                    "\" in the header: expected id, cable, type, lib or a circuit option");
            }
            const std::size_t column = option ? *option : kIdColumn;
            if (std::find(m_of.begin(), m_of.end(), column) != m_of.end()) {
                throw UsageError("column \"" + shownText(name) + "\" appears twice in the header");
            }
            m_of.push_back(column);
        }
    }

    // The options of one row: its own cells over the command line's. A row
    // that names its own cable (file or type) drops the command line's.
    OptionTexts optionsOf(const std::vector<std::string_view>& cells,
                          const OptionTexts& commandLine, std::string_view& id) const {
        if (cells.size() > m_of.size()) {
            throw UsageError(std::to_string(cells.size()) + " cells, but the header names " +
                             std::to_string(m_of.size()) + " columns");
        }
        OptionTexts texts = commandLine;
        std::optional<std::string_view> cable, type;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const std::string_view cell = trimmed(cells[k]);
            if (cell.empty())
                continue;
            const std::size_t column = m_of[k];
            if (column == kIdColumn) {
                id = cell;
            } else if (column == static_cast<std::size_t>(CableOption::Cable)) {
                cable = cell;
            } else if (column == static_cast<std::size_t>(CableOption::Type)) {
                type = cell;
            } else {
                texts.set(column, cell);
            }
        }
        if (cable || type) {
            texts.set(CableOption::Cable, cable);
            texts.set(CableOption::Type, type);
        }
        return texts;
    }

    // True when a column is an option `is` names.
    bool hasOption(bool (*is)(std::string_view) noexcept) const {
        return std::any_of(m_of.begin(), m_of.end(), [is](std::size_t column) {
            return column != kIdColumn && is(kOptionNames[column]);
        });
    }

  private:
    std::vector<std::size_t> m_of;  // by column: an option index or kIdColumn
};

// Output is handed on in pieces of about this size.
constexpr std::size_t kOutputChunk = 64 * 1024;

// One batch run: rows are read, computed and written one at a time.
class Batch {
  public:
    Batch(const std::filesystem::path& file, const BatchSettings& settings, std::ostream& out,
          std::ostream& err)
        : m_name(shownPath(file)),
          m_settings(settings),
          m_tables(settings.defaultLib),
          m_out(out),
          m_err(err) {}

    int run(CsvReader& reader);

  private:
    void computeRow(const CsvReader& reader);
    void report(int line, std::string_view message, int status) {
        m_err << "kelvane-calc: " << m_name << ':' << line << ": " << message << '\n';
        m_status = std::max(m_status, status);
    }
    bool flush() {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_buffer.clear();
        return static_cast<bool>(m_out);
    }

    std::string m_name;
    const BatchSettings& m_settings;
    CableTableCache m_tables;
    std::ostream& m_out;
    std::ostream& m_err;
    std::optional<Columns> m_columns;
    BatchExtras m_extras;
    std::string m_buffer;
    int m_status = kExitComputed;
};

int Batch::run(CsvReader& reader) {
    if (!reader.next()) {
        m_err << "kelvane-calc: " << m_name << ": no header row\n";
        return kExitUsage;
    }
    try {
        if (!reader.error().empty())
            throw UsageError(reader.error());
        m_columns.emplace(reader.cells());
    } catch (const UsageError& e) {
        report(reader.line(), e.what(), kExitUsage);
        return kExitUsage;
    }
    // The columns of the checks beyond the window's, when options ask for them.
    const auto asked = [&](bool (*is)(std::string_view) noexcept) {
        bool given = m_columns->hasOption(is);
        for (std::size_t i = 0; i < kOptionNames.size(); ++i)
            given = given || (is(kOptionNames[i]) && m_settings.commandLine[i]);
        return given;
    };
    m_extras = {asked(isLayingOption), asked(isWithstandOption), asked(isSourceOption)};
    appendBatchHeader(m_buffer, m_extras);
    try {
        while (reader.next()) {
            if (reader.error().empty()) {
                computeRow(reader);
            } else {
                report(reader.line(), reader.error(), kExitUsage);
            }
            if (m_buffer.size() >= kOutputChunk && !flush())
                return kExitFailure;  // the caller reports the failed output
        }
    } catch (const common::RuntimeError&) {
        flush();  // the rows before a read error stand
        throw;
    }
    return flush() ? m_status : kExitFailure;
}

// One row, in the order a single run goes: the options first, then the cable
// table, then the calculation.
void Batch::computeRow(const CsvReader& reader) {
    const int line = reader.line();
    std::string_view id;
    try {
        const OptionTexts texts = m_columns->optionsOf(reader.cells(), m_settings.commandLine, id);
        ResolvedCircuit circuit = resolveCircuit(texts);
        const auto cable = m_tables.find(texts);
        const CableTable& table = cable->get();
        if (const std::string stop = tableStopMessage(cable->file, table, m_settings.strict);
            !stop.empty()) {
            report(line, stop, m_settings.strict ? kExitFailure : kExitComputed);
            if (m_settings.strict)
                return;
        }
        resolveSource(circuit, texts, m_tables);
        resolveWithstand(circuit, cable->file);
        applyLayingCoefficient(circuit, table.cables, cable->file);
        const kelvane::Selection selection = selectCircuit(circuit, table, cable->file);
        // A row without an id is named by its line.
        const std::string lineId = id.empty() ? std::to_string(line) : std::string();
        appendBatchRow(m_buffer, id.empty() ? lineId : id, circuit, table, selection, m_extras);
    } catch (const UsageError& e) {
        report(line, e.what(), kExitUsage);
    } catch (const RunError& e) {
        report(line, e.what(), kExitFailure);
    }
}

}  // namespace

int runBatch(const std::filesystem::path& batchFile, const BatchSettings& settings,
             std::ostream& out, std::ostream& err) {
    std::optional<common::FileReader> file;
    try {
        file.emplace(batchFile, common::FileReader::Pipes::Read);
        CsvReader reader([&file](char* buffer, std::size_t size) {
            return file->read({buffer, size});
        });
        return Batch(batchFile, settings, out, err).run(reader);
    } catch (const common::RuntimeError& e) {
        err << "kelvane-calc: " << shownPath(batchFile) << ": " << e.what() << "\n";
        return kExitFailure;
    }
}

}  // namespace kelvanecalc
