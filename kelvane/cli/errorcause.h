// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a usage or run error is about, kept beside its English message for a
// program that words its messages itself (kelvane-board says them in
// Chinese): the kind of fault, the option at fault and the text given.
// kelvane-calc prints only the English message, which this leaves as it is.

#include <optional>
#include <string>

#include "common/runtimeerror.h"

namespace kelvanecalc {

struct ErrorCause {
    enum class Kind {
        Other,           // no finer kind: the English message is all there is
        InvalidValue,    // `option`'s `text` is not a value it takes
        Needs,           // `option` is given without `other`
        NotWith,         // `option` cannot be given with `other`
        OnlySomeLaying,  // `option` does not apply to the arrangement given
        NoCableType,     // neither a cable file nor a type
        CableAndType,    // both a cable file and a type
        NoCoefficient,   // the tables give no coefficient for the laying
        TypeWithoutK,    // the type's name does not tell k: `text` is the type
        TooManyCells,    // a row longer than the header
        FileError,       // `text` (a file) cannot be read: `runtime`
        NoCableData,     // `text` (a file) holds no section
        Arithmetic,      // an arithmetic fault (`runtime`) at section `text`
    };
    Kind kind = Kind::Other;
    std::string option;  // without "--"
    std::string other;
    std::string text;
    std::optional<common::RuntimeError::Kind> runtime;
};

}  // namespace kelvanecalc
