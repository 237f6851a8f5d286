// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/batchrun.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/filestore.h"
#include "common/runtimeerror.h"
#include "kelvane/cli/batchcolumns.h"
#include "kelvane/cli/batchnotes.h"
#include "kelvane/cli/batchrow.h"
#include "kelvane/cli/cabletables.h"
#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/exitstatus.h"
#include "kelvane/cli/safetext.h"
#include "kelvane/cli/sourceoptions.h"

namespace kelvanecalc {
namespace {

// Output is handed on in pieces of about this size.
constexpr std::size_t kOutputChunk = std::size_t{64} * 1024;

// One batch run: rows are read, computed and written one at a time.
class Batch {
  public:
    Batch(const std::filesystem::path& file, const BatchSettings& settings, std::ostream& out,
          std::ostream& err)
        : m_name(shownPath(file)),
          m_settings(settings),
          m_tables(settings.library),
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
    std::optional<BatchColumns> m_columns;
    BatchNotes m_notes;
    BatchExtras m_extras;
    std::string m_buffer;
    int m_status = kExitComputed;
};

int Batch::run(CsvReader& reader) {
    // Lines starting with "#" before the header carry the notes of whoever
    // wrote the file (kelvane-board keeps its board's data there); the
    // source among them stands for every row that gives none.
    bool any = reader.next();
    while (any && reader.commentLine()) {
        m_notes.read(reader.noteText());
        any = reader.next();
    }
    if (!any) {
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
    m_extras = {asked(isLayingOption), asked(isWithstandOption),
                asked(isSourceOption) || m_notes.hasSource()};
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

void Batch::computeRow(const CsvReader& reader) {
    const int line = reader.line();
    std::string_view id;
    try {
        OptionTexts texts = m_columns->optionsOf(reader.cells(), m_settings.commandLine, id);
        m_notes.addSource(texts);
        const CircuitRow row =
            computeCircuitRow(texts, m_tables, m_settings.strict,
                              [&](const std::string& stop) { report(line, stop, kExitComputed); });
        // A row without an id is named by its line.
        const std::string lineId = id.empty() ? std::to_string(line) : std::string();
        appendBatchRow(m_buffer, id.empty() ? lineId : id, row.circuit, row.table(), row.selection,
                       m_extras);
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
