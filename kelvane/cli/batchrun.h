// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kelvane-calc --batch: sizes every circuit of a CSV file. The header row
// names the columns: "id", the circuit options (power, cos, phase, breaker,
// ki, length, drop, medium, temp, coef, user) and the cable options (cable,
// type, lib). An empty or missing cell takes the value given on the command
// line, or else the window's start value. One result row per circuit goes to
// `out`; a circuit that cannot be computed is reported on `err` with its line
// number and the run goes on with the next. Lines starting with "#" before
// the header and columns whose names start with "_" are read past: they hold
// what kelvane-board (or whoever wrote the file) keeps beside the circuits,
// except the source a board's "# source-kva=..." notes give, which is every
// row's when neither the row nor the command line gives one (batchnotes.h).
//
// Rows are read, computed and written one at a time, so a batch of any length
// runs in the same memory; each cable file is read once (cabletables.h), and
// each row computes only the selection that its result row shows.

#include <filesystem>
#include <ostream>

#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/cablelibrary.h"

namespace kelvanecalc {

struct BatchSettings {
    OptionTexts commandLine;        // the options every row starts from
    kelvane::CableLibrary library;  // for the rows that name a type without a lib
    bool strict = false;            // a cable table that stops early fails the row
};

// Returns the exit status: 0 when every circuit was computed, otherwise the
// highest status of the failed circuits (2 bad input, 3 file or arithmetic
// error). A file that cannot be read, or a bad header, stops the run at once.
int runBatch(const std::filesystem::path& batchFile, const BatchSettings& settings,
             std::ostream& out, std::ostream& err);

}  // namespace kelvanecalc
