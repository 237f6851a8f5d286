// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtimeerror.h"

#include <cerrno>
#include <system_error>

namespace common {

// Passes the message to std::runtime_error, so what() returns it, and keeps the kind so callers
// can branch on it without comparing texts.
RuntimeError::RuntimeError(Kind kind, const std::string& message)
    : std::runtime_error(message), m_kind(kind) {}

RuntimeError RuntimeError::fileNotFound() {
    return {Kind::FileNotFound, "File not found"};
}

RuntimeError RuntimeError::invalidFilename() {
    return {Kind::InvalidFilename, "Invalid filename"};
}

RuntimeError RuntimeError::fileAccessDenied() {
    return {Kind::FileAccessDenied, "File access denied"};
}

RuntimeError RuntimeError::ioError(int code) {
    // The code is appended in decimal, so errno 5 reads "I/O error 5".
    return {Kind::IoError, "I/O error " + std::to_string(code)};
}

RuntimeError RuntimeError::invalidNumericInput() {
    return {Kind::InvalidNumericInput, "Invalid numeric input"};
}

RuntimeError RuntimeError::listIndexOutOfBounds(long long index) {
    // The index is shown in parentheses, so -1 reads "List index out of bounds (-1)".
    return {Kind::ListIndexOutOfBounds, "List index out of bounds (" + std::to_string(index) + ")"};
}

RuntimeError RuntimeError::duplicatesNotAllowed() {
    return {Kind::DuplicatesNotAllowed, "String list does not allow duplicates"};
}

RuntimeError RuntimeError::divisionByZero() {
    return {Kind::DivisionByZero, "Floating point division by zero"};
}

RuntimeError RuntimeError::invalidFloatOperation() {
    return {Kind::InvalidFloatOperation, "Invalid floating point operation"};
}

RuntimeError RuntimeError::floatOverflow() {
    return {Kind::FloatOverflow, "Floating point overflow"};
}

RuntimeError fileError(int errnoValue, const std::filesystem::path& path) {
    switch (errnoValue) {
        case ENOENT: {
            // The error_code overload keeps a failing check from throwing; is_directory then
            // returns false, which counts as a missing folder.
            std::error_code ec;
            const auto parent = path.parent_path();
            // A bare name such as "a.lib" has an empty parent and skips the check, giving "File
            // not found"; "/nope/a.lib" with /nope missing gives "Invalid filename".
            if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
                return RuntimeError::invalidFilename();
            }
            return RuntimeError::fileNotFound();
        }
        case ENOTDIR:
        case ENAMETOOLONG:
        case EILSEQ:
            return RuntimeError::invalidFilename();
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case ETXTBSY:
            return RuntimeError::fileAccessDenied();
        case EMFILE:
        case ENFILE:
            // This kind has no factory, so it is built here directly.
            return RuntimeError(RuntimeError::Kind::TooManyOpenFiles, "Too many open files");
        default:
            return RuntimeError::ioError(errnoValue);
    }
}

long double checkedDivide(long double numerator, long double denominator) {
    // A negative zero compares equal to 0.0L, so it is caught here as well.
    if (denominator == 0.0L) {
        // The 0/0 case is tested inside the zero-denominator branch: 0/0 raises the invalid
        // operation, while 3/0 raises division by zero.
        if (numerator == 0.0L) {
            throw RuntimeError::invalidFloatOperation();
        }
        throw RuntimeError::divisionByZero();
    }
    return numerator / denominator;
}

}  // namespace common
