// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a cable type into the cable table as Kelvane does: each record's
// fourteen numbers as the nearest single-precision floats, in file order. A
// token that is not a number ends the loading silently, keeping the records
// before it (files being edited by hand are common and the user sees the
// table's content anyway); a magnitude too large for a float ends it with
// "Floating point overflow", also keeping the records before it.
//
// kelvane-calc reads the same way but tells its user why a table ended early,
// so it takes the reading's outcome instead of an exception.

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/runtimeerror.h"
#include "kelvane/core/cablestring.h"

namespace kelvane {

// Clears `table` and appends the records of a data file's bytes.
void loadCableRecords(std::string_view bytes, TCableString& table);

// Clears `table`, reads the file and appends its records. A file that cannot be
// read throws its file error ("File not found", "Invalid filename" when the
// folder is missing, "File access denied" for a folder) with `table` empty.
void loadCableFile(const std::filesystem::path& path, TCableString& table);

// How the records of a data file were read: in full, or up to a record that
// held a token that is not a number or a number too large for a float.
struct CableTableReading {
    // The error of the record the reading stopped at (record `records` + 1);
    // empty when every record was read.
    std::optional<common::RuntimeError> stop;

    bool complete() const noexcept { return !stop; }
};

// As loadCableRecords(), but a record that does not convert ends the reading
// without an error of any kind: the outcome names it.
CableTableReading readCableRecords(std::string_view bytes, TCableString& table);

// As loadCableFile(), the same way. A file that cannot be read still throws.
CableTableReading readCableFile(const std::filesystem::path& path, TCableString& table);

}  // namespace kelvane
