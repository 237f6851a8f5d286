#pragma once
// One circuit from option texts to a computed result: validate the options,
// load the cable type as Kelvane loads it, run the selection engine.

#include <filesystem>
#include <stdexcept>

#include "kelvane/cli/calcoutput.h"
#include "kelvane/cli/circuitoptions.h"
#include "kelvane/core/cablestring.h"

namespace kelvanecalc {

// A file or arithmetic error; the message carries the run-time text
// ("File not found", "Floating point division by zero", ...).
class RunError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Loads the cable file the options name into `cables`. Throws UsageError for
// bad cable options and RunError ("<file>: <error text>") when loading fails.
std::filesystem::path loadCables(const OptionTexts& texts, const std::filesystem::path& defaultLib,
                                 kelvane::TCableString& cables);

// Validates the circuit options, loads the cable type into `cables` and
// calculates. Throws UsageError for a bad option (before any file is read),
// RunError for a file error, an empty cable type or an arithmetic fault (the
// message then names the section where the calculation stopped).
ComputedCircuit computeCircuit(const OptionTexts& texts, const std::filesystem::path& defaultLib,
                               kelvane::TCableString& cables);

}  // namespace kelvanecalc
