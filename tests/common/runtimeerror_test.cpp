// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "common/runtimeerror.h"

namespace fs = std::filesystem;
using common::RuntimeError;

namespace {

TEST(RuntimeError, ErrnoMapping) {
    const fs::path existingFolder = fs::temp_directory_path();
    const struct {
        int err;
        fs::path path;
        const char* text;
    } cases[] = {
        {ENOENT, existingFolder / "missing.txt", "File not found"},
        {ENOENT, existingFolder / "no-such-folder-kelvane" / "a.txt", "Invalid filename"},
        {ENOTDIR, "a/b", "Invalid filename"},
        {EACCES, "a", "File access denied"},
        {EISDIR, "a", "File access denied"},
        {EROFS, "a", "File access denied"},
        {EMFILE, "a", "Too many open files"},
        {ENOSPC, "a", "I/O error 28"},
        {EIO, "a", "I/O error 5"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(common::fileError(c.err, c.path).what(), c.text) << c.err;
    }
}

TEST(RuntimeError, Texts) {
    EXPECT_STREQ(RuntimeError::listIndexOutOfBounds(-1).what(), "List index out of bounds (-1)");
    EXPECT_STREQ(RuntimeError::invalidNumericInput().what(), "Invalid numeric input");
    EXPECT_STREQ(RuntimeError::floatOverflow().what(), "Floating point overflow");
}

TEST(RuntimeError, CheckedDivide) {
    EXPECT_EQ(common::checkedDivide(1, 4), 0.25L);
    try {
        common::checkedDivide(1, 0);
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    try {
        common::checkedDivide(0, 0);
        ADD_FAILURE();
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

}  // namespace
