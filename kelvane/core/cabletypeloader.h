#pragma once
// Loading a cable type into the cable table as Kelvane does: each record's
// fourteen numbers as the nearest single-precision floats, in file order. A
// token that is not a number ends the loading silently, keeping the records
// before it (files being edited by hand are common and the user sees the
// table's content anyway); a magnitude too large for a float ends it with
// "Floating point overflow", also keeping the records before it.

#include <filesystem>
#include <string_view>

#include "kelvane/core/cablestring.h"

namespace kelvane {

// Clears `table` and appends the records of a data file's bytes.
void loadCableRecords(std::string_view bytes, TCableString& table);

// Clears `table`, reads the file and appends its records. A file that cannot be
// read throws its file error ("File not found", "Invalid filename" when the
// folder is missing, "File access denied" for a folder) with `table` empty.
void loadCableFile(const std::filesystem::path& path, TCableString& table);

}  // namespace kelvane
