// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The circuit of one kelvane-calc run, from option texts: the same texts come
// from the command line (--power 50) and from the columns of a batch file
// (a column "power"). An option that is not given keeps Kelvane's start value
// (kelvane/core/startinputs.h), and the report quotes each text exactly as
// given, as the window quotes its boxes.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kelvane/cli/errorcause.h"
#include "kelvane/core/cablelibrary.h"
#include "kelvane/core/correctioncoefficient.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/shortcircuitwithstand.h"
#include "kelvane/core/sourceimpedance.h"

namespace kelvanecalc {

// Bad usage or a bad value: the message names the option and the value.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& message, ErrorCause cause = {})
        : std::runtime_error(message), m_cause(std::move(cause)) {}
    const ErrorCause& cause() const noexcept { return m_cause; }

  private:
    ErrorCause m_cause;
};

// A file or arithmetic error; the message carries the run-time text
// ("File not found", "Floating point division by zero", ...).
class RunError : public std::runtime_error {
  public:
    explicit RunError(const std::string& message, ErrorCause cause = {})
        : std::runtime_error(message), m_cause(std::move(cause)) {}
    const ErrorCause& cause() const noexcept { return m_cause; }

  private:
    ErrorCause m_cause;
};

// Every option a circuit is described by, by name without the leading "--",
// as the command line and the batch columns name them: the circuit options,
// then the cable options, which say where the cable type comes from ("cable",
// a data file, or "type" with an optional "lib" folder). A new option takes a
// name here and a line in resolveCircuit(). The laying options (arrangement
// ... soil-resistivity) work the correction coefficient out from the tables,
// the withstand options (sc-current, clearing-time, k) ask for the
// short-circuit check, the source options (source-kva ... upstream) describe
// the source upstream of the board.
inline constexpr std::array<std::string_view, 31> kOptionNames{
    "power",      "cos",           "phase",    "breaker",    "ki",        "length",
    "drop",       "medium",        "temp",     "coef",       "user",      "arrangement",
    "circuits",   "trays",         "cores",    "formation",  "spacing",   "soil-resistivity",
    "sc-current", "clearing-time", "k",        "source-kva", "source-uk", "source-pk",
    "source-mva", "source-r",      "source-x", "upstream",   "cable",     "type",
    "lib"};
inline constexpr std::size_t kCircuitOptionCount = 28;

enum class CableOption : std::size_t { Cable = kCircuitOptionCount, Type, Lib };

// The index of an option in kOptionNames; empty for any other name.
std::optional<std::size_t> optionIndex(std::string_view name) noexcept;

bool isCircuitOption(std::string_view name) noexcept;
bool isCableOption(std::string_view name) noexcept;
// The options that work the coefficient out, those of the withstand check and
// those of the source.
bool isLayingOption(std::string_view name) noexcept;
bool isWithstandOption(std::string_view name) noexcept;
bool isSourceOption(std::string_view name) noexcept;

// The texts given for one circuit, by option. An option that is absent takes
// its default; an empty text is given. The texts are not owned: they stay
// with the command line or the batch row they come from.
class OptionTexts {
  public:
    std::optional<std::string_view> operator[](std::size_t option) const noexcept {
        return m_texts[option];
    }
    std::optional<std::string_view> operator[](CableOption option) const noexcept {
        return m_texts[static_cast<std::size_t>(option)];
    }
    // By name; empty for an option not given or a name that is no option.
    std::optional<std::string_view> find(std::string_view name) const noexcept;

    void set(std::size_t option, std::optional<std::string_view> text) noexcept {
        m_texts[option] = text;
    }
    void set(CableOption option, std::optional<std::string_view> text) noexcept {
        m_texts[static_cast<std::size_t>(option)] = text;
    }

  private:
    std::array<std::optional<std::string_view>, kOptionNames.size()> m_texts{};
};

// The laying options: how the cables are laid and grouped.
struct LayingRequest {
    kelvane::LayingGroup group;
    bool soilGiven = false;   // --soil-resistivity; else the cable type's own
    bool coresGiven = false;  // --cores; else the kind the type's name says
};

// The withstand options, checked against the ranges of the check.
struct WithstandRequest {
    std::optional<long double> currentKA;  // --sc-current; else the source's Ik3
    long double timeS = 0;
    std::optional<long double> k;  // --k; else k follows from the type's name
};

// The source options: a transformer (source-kva, -uk, -pk, -mva) or a typed
// loop impedance (source-r, -x), and the upstream lines as given, one
// TYPE:SECTION:LENGTH each; resolveSource() reads their types.
struct UpstreamRequest {
    std::string text;  // as given, for messages
    std::string typeName;
    long double section = 0;  // mm²
    long double length = 0;   // m
};
struct SourceRequest {
    std::variant<kelvane::Transformer, kelvane::Impedance> origin;
    std::vector<UpstreamRequest> upstream;
};

// What the circuit options resolved to.
struct ResolvedCircuit {
    kelvane::CalculationInputs inputs;  // the circuit and the texts its report quotes
    bool automaticBreaker = true;       // the setting was chosen from the load current
    std::optional<LayingRequest> laying;
    std::optional<WithstandRequest> withstandRequest;
    std::optional<SourceRequest> sourceRequest;
    // Once the cable table is known (coefficientwithstand.h): the coefficient
    // worked out for `laying`, and the inputs of the check with its k.
    std::optional<kelvane::CorrectionCoefficient> coefficient;
    std::optional<kelvane::WithstandInputs> withstand;
    kelvane::WithstandCurrentFrom withstandCurrentFrom = kelvane::WithstandCurrentFrom::Typed;
    // Once the upstream lines are read (sourceoptions.h): the source.
    std::optional<kelvane::Source> source;
};

// Validates the circuit options and computes the load current and, unless
// --breaker is given, the automatic breaker setting as the window does.
// The laying options set the medium when --medium is not given; the
// coefficient they stand for needs the cable table and is applied by
// applyLayingCoefficient(). Throws UsageError naming the first bad option.
ResolvedCircuit resolveCircuit(const OptionTexts& texts);

// A number as the window's boxes take it, at least `lowest` and within the
// range of a double. Throws UsageError naming --`name` and `expected`.
long double numberOption(std::string_view name, std::string_view text, std::string_view expected,
                         long double lowest);

// The causes of the commonest errors: a bad value of `option`, and a fault
// of `option` with `other`.
ErrorCause invalidValue(std::string_view option, std::string_view text);
ErrorCause optionCause(ErrorCause::Kind kind, std::string_view option, std::string_view other);

// The data file the cable options name: "cable" itself, or the file of "type"
// in "lib" (default `library`: the LIB folder beside the program and the
// user's own). Throws UsageError when neither or both of "cable" and "type"
// are given.
std::filesystem::path resolveCableFile(const OptionTexts& texts,
                                       const kelvane::CableLibrary& library);

}  // namespace kelvanecalc
