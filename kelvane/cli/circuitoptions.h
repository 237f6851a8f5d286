#pragma once
// The circuit of one kelvane-calc run, from option texts: the same texts come
// from the command line (--power 50) and from the columns of a batch file
// (a column "power"). An option that is not given keeps Kelvane's start value
// (kelvane/core/startinputs.h), and the report quotes each text exactly as
// given, as the window quotes its boxes.

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kelvane/core/selectionengine.h"

namespace kelvanecalc {

// Bad usage or a bad value: the message names the option and the value.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The circuit options, by name without the leading "--".
inline constexpr std::array<std::string_view, 11> kCircuitOptions{
    "power", "cos", "phase", "breaker", "ki", "length", "drop", "medium", "temp", "coef", "user"};

// Where the cable type comes from: "cable" (a data file), or "type" with an
// optional "lib" folder.
inline constexpr std::array<std::string_view, 3> kCableOptions{"cable", "type", "lib"};

// Option name -> text as given. An option that is absent takes its default.
using OptionTexts = std::map<std::string, std::string, std::less<>>;

bool isCircuitOption(std::string_view name) noexcept;
bool isCableOption(std::string_view name) noexcept;

// What the circuit options resolved to.
struct ResolvedCircuit {
    kelvane::CalculationInputs inputs;  // the circuit and the texts its report quotes
    bool automaticBreaker = true;       // the setting was chosen from the load current
};

// Validates the circuit options and computes the load current and, unless
// --breaker is given, the automatic breaker setting as the window does.
// Throws UsageError naming the first bad option.
ResolvedCircuit resolveCircuit(const OptionTexts& texts);

// The data file the cable options name: "cable" itself, or the file of "type"
// in "lib" (default `defaultLib`, the LIB folder beside the program). Throws
// UsageError when neither or both of "cable" and "type" are given.
std::filesystem::path resolveCableFile(const OptionTexts& texts,
                                       const std::filesystem::path& defaultLib);

}  // namespace kelvanecalc
