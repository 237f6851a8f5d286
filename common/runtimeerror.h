// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one exception type of the tool set. It carries the English texts of the
// run-time library the programs were first written against, because those texts
// are what users see in the standard error box and what they search for.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace common {

class RuntimeError : public std::runtime_error {
  public:
    enum class Kind {
        FileNotFound,
        InvalidFilename,
        TooManyOpenFiles,
        FileAccessDenied,
        IoError,
        InvalidNumericInput,
        ListIndexOutOfBounds,
        DuplicatesNotAllowed,
        DivisionByZero,
        InvalidFloatOperation,
        FloatOverflow,
    };

    RuntimeError(Kind kind, const std::string& message);

    Kind kind() const noexcept { return m_kind; }

    static RuntimeError fileNotFound();
    static RuntimeError invalidFilename();
    static RuntimeError fileAccessDenied();
    static RuntimeError ioError(int code);
    static RuntimeError invalidNumericInput();
    static RuntimeError listIndexOutOfBounds(long long index);
    static RuntimeError duplicatesNotAllowed();
    static RuntimeError divisionByZero();
    static RuntimeError invalidFloatOperation();
    static RuntimeError floatOverflow();

  private:
    Kind m_kind;
};

// Maps an errno value from opening, reading or writing `path` to the error users
// know. A missing file in an existing folder is "File not found"; when the folder
// itself is missing the name is invalid.
RuntimeError fileError(int errnoValue, const std::filesystem::path& path);

// Raises the division error for x / 0 and the invalid-operation error for 0 / 0;
// otherwise returns the quotient. Arithmetic faults are checked, never trapped.
long double checkedDivide(long double numerator, long double denominator);

}  // namespace common
