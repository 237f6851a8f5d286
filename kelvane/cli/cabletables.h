// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cable types kelvane-calc computes on, read as Kelvane reads them. A
// batch names its cable type once on the command line or row by row; each
// data file is read once, the first time a row names it, and kept by its
// resolved path, so rows that name it in other ways (a relative path, a
// link, the type name in another case) share one table.

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/cablelibrary.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/core/cabletypeloader.h"

namespace kelvanecalc {

struct CableTable {
    kelvane::TCableString cables;
    kelvane::CableTableReading reading;
    std::vector<std::string> sectionTexts;  // SectionText() of every record
};

// Reads a data file. Throws its common::RuntimeError ("File not found", ...)
// when it cannot be read; a table that stops early is no error (see
// CableTable::reading).
std::unique_ptr<CableTable> loadCableTable(const std::filesystem::path& file);

// The cause of a data file that cannot be read, for UsageError and RunError.
ErrorCause fileCause(const std::filesystem::path& file, const common::RuntimeError& e);

// Why the table stopped early: "record 3: Floating point overflow (the cable
// table ends with the 2 records before it)". Empty for a complete table.
std::string tableStopText(const CableTable& table);

// The message about a table that stopped early, read from `file`: a warning
// ("warning: <file>: <why>"), or with --strict an error. Empty for a
// complete table.
std::string tableStopMessage(const std::filesystem::path& file, const CableTable& table,
                             bool strict);

class CableTableCache {
  public:
    using Loader = std::function<std::unique_ptr<CableTable>(const std::filesystem::path&)>;

    // Tables kept at most; a batch that names more files reads a file again
    // once its table has been given up.
    static constexpr std::size_t kMaxTables = 256;
    // Spellings and unreadable files remembered at most, for the same reason.
    static constexpr std::size_t kMaxNames = 4096;

    // What the cable options of a row came to: a table, or why there is none.
    // It does not change once made, and outlives its place in the cache, so
    // rows being computed elsewhere keep it while the cache moves on.
    struct Choice {
        std::filesystem::path file;  // as these options named it, for messages
        std::shared_ptr<const CableTable> table;
        std::string usageError;           // bad cable options
        std::string runError;             // "<file>: <error text>": the file cannot be read
        ErrorCause usageCause, runCause;  // what each error is about

        // The table. Throws UsageError or RunError when there is none.
        const CableTable& get() const;
    };

    explicit CableTableCache(kelvane::CableLibrary library, Loader load = loadCableTable);

    // What the cable options of `texts` come to. A file that could not be
    // read is not tried again: the rows after it that name it get its error.
    std::shared_ptr<const Choice> find(const OptionTexts& texts);

  private:
    Choice resolve(const OptionTexts& texts);

    kelvane::CableLibrary m_library;
    Loader m_load;
    // By resolved path: the tables read, and the errors of files that could not be.
    std::map<std::filesystem::path, std::shared_ptr<const CableTable>> m_tables;
    std::map<std::filesystem::path, common::RuntimeError> m_fileErrors;
    // By the texts of the cable options (cable, type, lib).
    std::map<std::string, std::shared_ptr<const Choice>, std::less<>> m_named;
    // The texts of the last call and where they led, as rows mostly repeat them.
    std::array<std::string, 3> m_lastTexts;
    std::shared_ptr<const Choice> m_last;
};

}  // namespace kelvanecalc
