// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/cli/cabletables.h"

#include <system_error>

#include "common/runtimeerror.h"
#include "kelvane/cli/safetext.h"

namespace kelvanecalc {
namespace {

// The three cable options in one fixed order, so namedKey and the per-position comparison in find
// read the same text at the same position.
constexpr std::array<CableOption, 3> kCableOptions{CableOption::Cable, CableOption::Type,
                                                   CableOption::Lib};

// The key of a spelling: each text with its length, so no two spellings share one.
std::string namedKey(const OptionTexts& texts) {
    std::string key;
    for (const CableOption option : kCableOptions) {
        // An absent option and one given as empty text both read as "", so they share a key. The
        // length prefix keeps the texts apart: cable "", type "ab", lib "x" gives "0:2:ab1:x",
        // while type "a" with lib "bx" gives "0:1:a2:bx".
        const std::string_view text = texts[option].value_or("");
        key += std::to_string(text.size());
        key += ':';
        key += text;
    }
    return key;
}

// The path a file is kept by: links, "." and ".." resolved as opening the
// file resolves them, so every way of naming one file finds one table. A
// name that does not resolve (the file is missing) is kept as it is written:
// opening it will fail.
std::filesystem::path resolvedPath(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports failure without throwing, so a missing file falls back to
    // the path as written.
    std::filesystem::path resolved = std::filesystem::canonical(file, ec);
    return ec ? file : resolved;
}

}  // namespace

ErrorCause fileCause(const std::filesystem::path& file, const common::RuntimeError& e) {
    return {ErrorCause::Kind::FileError, {}, {}, shownPath(file), e.kind()};
}

std::unique_ptr<CableTable> loadCableTable(const std::filesystem::path& file) {
    auto table = std::make_unique<CableTable>();
    // A table that stops early still returns normally: the records before the stop stay in
    // `cables`, and `reading` records why it stopped.
    table->reading = kelvane::readCableFile(file, table->cables);
    table->sectionTexts.reserve(static_cast<std::size_t>(table->cables.Count()));
    // Each record's section text is made once here, so result rows index sectionTexts instead of
    // asking the records again for every row.
    for (int i = 0; i < table->cables.Count(); ++i)
        table->sectionTexts.push_back(table->cables.SectionText(i));
    return table;
}

std::string tableStopText(const CableTable& table) {
    if (table.reading.complete())
        return {};
    // `records` counts the records read before the stop, so the failing record is the next one.
    // With 2 records read, the text begins "record 3:" and ends "(the cable table ends with the 2
    // records before it)".
    const int records = table.cables.Count();
    std::string before = records == 0   ? "no record before it"
                         : records == 1 ? "the 1 record before it"
                                        : "the " + std::to_string(records) + " records before it";
    return "record " + std::to_string(records + 1) + ": " + table.reading.stop->what() +
           " (the cable table ends with " + before + ")";
}

std::string tableStopMessage(const std::filesystem::path& file, const CableTable& table,
                             bool strict) {
    if (table.reading.complete())
        return {};
    const std::string where = shownPath(file) + ": " + tableStopText(table);
    return strict ? where + "; an error with --strict" : "warning: " + where;
}

CableTableCache::CableTableCache(kelvane::CableLibrary library, Loader load)
    : m_library(std::move(library)), m_load(std::move(load)) {}

const CableTable& CableTableCache::Choice::get() const {
    // The usage error is checked before the run error; `table` is returned only when both texts
    // are empty.
    if (!usageError.empty())
        throw UsageError(usageError, usageCause);
    if (!runError.empty())
        throw RunError(runError, runCause);
    return *table;
}

std::shared_ptr<const CableTableCache::Choice> CableTableCache::find(const OptionTexts& texts) {
    // The fast path: when the three texts equal those of the last call, the last Choice is
    // returned without building a key.
    bool same = m_last != nullptr;
    for (std::size_t k = 0; same && k < kCableOptions.size(); ++k)
        same = texts[kCableOptions[k]].value_or("") == m_lastTexts[k];
    if (same)
        return m_last;

    std::string key = namedKey(texts);
    auto it = m_named.find(key);
    if (it == m_named.end()) {
        auto choice = std::make_shared<const Choice>(resolve(texts));
        // Clearing drops only the cache's references; Choices already handed out, including
        // m_last, stay alive through their shared_ptr.
        if (m_named.size() >= kMaxNames)
            m_named.clear();
        it = m_named.emplace(std::move(key), std::move(choice)).first;
    }
    // Recorded after every lookup, hit or miss, so the next row with the same texts takes the fast
    // path.
    for (std::size_t k = 0; k < kCableOptions.size(); ++k)
        m_lastTexts[k] = texts[kCableOptions[k]].value_or("");
    m_last = it->second;
    return m_last;
}

CableTableCache::Choice CableTableCache::resolve(const OptionTexts& texts) {
    Choice choice;
    try {
        choice.file = resolveCableFile(texts, m_library);
    } catch (const UsageError& e) {
        choice.usageError = e.what();
        choice.usageCause = e.cause();
        return choice;
    }
    const std::filesystem::path& file = choice.file;
    const std::filesystem::path resolved = resolvedPath(file);
    // Looked up by the canonical path, so two spellings of one file reach the same table.
    if (const auto known = m_tables.find(resolved); known != m_tables.end()) {
        choice.table = known->second;
        return choice;
    }
    // A file that already failed is not read again; its stored error is replayed with this row's
    // spelling of the path.
    if (const auto failed = m_fileErrors.find(resolved); failed != m_fileErrors.end()) {
        choice.runError = shownPath(file) + ": " + failed->second.what();
        choice.runCause = fileCause(file, failed->second);
        return choice;
    }
    // m_named is cleared too because its Choices hold shared_ptrs to the tables; clearing m_tables
    // alone would keep them in memory.
    if (m_tables.size() == kMaxTables) {
        // Give up every table at once, and the spellings that lead to them;
        // rows still being computed keep theirs.
        m_named.clear();
        m_tables.clear();
    }
    try {
        // m_load may throw common::RuntimeError. The unique_ptr it returns becomes the shared_ptr
        // stored under the resolved path.
        choice.table = m_tables.emplace(resolved, m_load(file)).first->second;
    } catch (const common::RuntimeError& e) {
        if (m_fileErrors.size() >= kMaxNames)
            m_fileErrors.clear();
        m_fileErrors.emplace(resolved, e);
        choice.runError = shownPath(file) + ": " + e.what();
        choice.runCause = fileCause(file, e);
    }
    return choice;
}

}  // namespace kelvanecalc
