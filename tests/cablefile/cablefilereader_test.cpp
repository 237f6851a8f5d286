// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cablefile/cablefilereader.h"
#include "common/runtimeerror.h"

using cablefile::CableFileReader;
using cablefile::Record;

namespace {

// The outcome of reading a whole buffer: the records delivered, and for each
// record that failed, its error text in place.
struct Outcome {
    // errors gets one entry per next() call, empty on success; a failed record adds only its
    // error, so records can be shorter than errors.
    std::vector<Record<double>> records;
    std::vector<std::string> errors;
};

// Loops until atEnd, catching RuntimeError so a failed record does not stop the reading of later
// ones.
Outcome readAll(std::string_view bytes) {
    Outcome out;
    CableFileReader reader(bytes);
    while (!reader.atEnd()) {
        try {
            out.records.push_back(reader.next<double>());
            out.errors.emplace_back();
        } catch (const common::RuntimeError& e) {
            out.errors.emplace_back(e.what());
        }
    }
    return out;
}

// kLine and kRecord are the same record as text and as values; kSecond holds the values of
// `second` in readCases.
const char* const kLine = "16 13.5 330 105 140 1.15 0.08 2.3 0.16 30 20 0.7 1.2 90";
const Record<double> kRecord = {16,  13.5, 330, 105, 140, 1.15, 0.08,
                                2.3, 0.16, 30,  20,  0.7, 1.2,  90};
// The record returned when no numbers are left, e.g. after a trailing blank line.
const Record<double> kZeros{};
const Record<double> kSecond = {25,  15,   400, 135, 180, 0.727, 0.08,
                                1.5, 0.16, 30,  20,  0.7, 1.2,   90};

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<Record<double>> records;
    std::vector<std::string> errors;
};

// In "fewer numbers", the first line has 13 numbers, so the record takes 90 from the next line and
// drops its 99 99. In the 65-character case, the 64 zeros form a token worth 0, "5" becomes field
// two, and 90 no longer fits in the record.
std::vector<ReadCase> readCases() {
    const std::string line = kLine;
    const std::string second = "25 15 400 135 180 0.727 0.08 1.5 0.16 30 20 0.7 1.2 90";
    // A failing record gives the "Invalid numeric input" text in errors and no record, while the
    // record after it still reads; byte 26 ends the data, filling a record it interrupts with
    // zeros.
    return {
        {"one line with CR LF", line + "\r\n", {kRecord}, {""}},
        {"last line without CR LF", line, {kRecord}, {""}},
        {"two records", line + "\r\n" + second + "\r\n", {kRecord, kSecond}, {"", ""}},
        {"two blanks and tabs",
         "16  13.5\t330 \t 105 140 1.15 0.08 2.3 0.16 30 20 0.7 1.2 90\r\n",
         {kRecord},
         {""}},
        {"split six and eight over two lines",
         "16 13.5 330 105 140 1.15\r\n0.08 2.3 0.16 30 20 0.7 1.2 90\r\n",
         {kRecord},
         {""}},
        {"fewer numbers take from the next line and skip its rest",
         "16 13.5 330 105 140 1.15 0.08 2.3 0.16 30 20 0.7 1.2\r\n90 99 99\r\n" + second + "\r\n",
         {kRecord, kSecond},
         {"", ""}},
        {"more than fourteen numbers are dropped", line + " 77 88\r\n", {kRecord}, {""}},
        {"blank line between records",
         line + "\r\n\r\n" + second + "\r\n",
         {kRecord, kSecond},
         {"", ""}},
        {"trailing blank line gives a zero record", line + "\r\n\r\n", {kRecord, kZeros}, {"", ""}},
        {"trailing blanks give a zero record", line + "\r\n  ", {kRecord, kZeros}, {"", ""}},
        {"LF alone ends a line", line + "\n" + second + "\n", {kRecord, kSecond}, {"", ""}},
        {"CR LF and LF mixed in one file",
         line + "\r\n" + second + "\n" + line + "\r\n",
         {kRecord, kSecond, kRecord},
         {"", "", ""}},
        {"LF lines: fewer numbers take from the next line and skip its rest",
         "16 13.5 330 105 140 1.15 0.08 2.3 0.16 30 20 0.7 1.2\n90 99 99\n" + second + "\n",
         {kRecord, kSecond},
         {"", ""}},
        {"LF lines: more than fourteen numbers are dropped",
         line + " 77 88\n" + second + "\n",
         {kRecord, kSecond},
         {"", ""}},
        {"LF lines: trailing blank line gives a zero record",
         line + "\n\n",
         {kRecord, kZeros},
         {"", ""}},
        {"LF lines: a bad number fails only its record",
         "16 13.5 330 105 140 1,15 0.08 2.3 0.16 30 20 0.7 1.2 90\n" + second + "\n",
         {kSecond},
         {"Invalid numeric input", ""}},
        {"empty file", "", {}, {}},
        {"byte 26 ends the data", line + "\r\n\x1a" + second + "\r\n", {kRecord}, {""}},
        {"byte 26 mid-record completes with zeros",
         "16 13.5 330\x1a 105",
         {{16, 13.5, 330, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
         {""}},
        {"comma decimal fails only that record",
         "16 13.5 330 105 140 1,15 0.08 2.3 0.16 30 20 0.7 1.2 90\r\n" + second + "\r\n",
         {kSecond},
         {"Invalid numeric input", ""}},
        {"letter in the last field",
         line.substr(0, line.size() - 2) + "9O\r\n",
         {},
         {"Invalid numeric input"}},
        {"65-character token: the 65th character is the next number",
         std::string(64, '0') + "5 13.5 330 105 140 1.15 0.08 2.3 0.16 30 20 0.7 1.2 90\r\n",
         {{0, 5, 13.5, 330, 105, 140, 1.15, 0.08, 2.3, 0.16, 30, 20, 0.7, 1.2}},
         {""}},
        {"control characters separate numbers",
         "16\x01"
         "13.5\x1f"
         "330 105 140 1.15 0.08 2.3 0.16 30 20 0.7 1.2 90\r\n",
         {kRecord},
         {""}},
        {"CR alone ends a line", line + "\r" + second + "\r", {kRecord, kSecond}, {"", ""}},
    };
}

// Both the records and the per-call error list must match exactly.
TEST(CableFileReader, ReadingRules) {
    for (const auto& c : readCases()) {
        SCOPED_TRACE(c.name);
        const Outcome out = readAll(c.bytes);
        EXPECT_EQ(out.records, c.records);
        EXPECT_EQ(out.errors, c.errors);
    }
}

TEST(CableFileReader, FloatRecordsAreTheNearestSinglePrecisionValues) {
    CableFileReader reader(kLine);
    const Record<float> r = reader.next<float>();
    // Reading as float gives the nearest single-precision value, so equality with the float
    // literal holds.
    EXPECT_EQ(r[5], 1.15f);
    EXPECT_EQ(r[13], 90.0f);
    EXPECT_TRUE(reader.atEnd());
}

TEST(CableFileReader, FloatOverflowIsReportedAfterTheRecord) {
    // 1E39 is beyond the largest float (about 3.4E38); the error comes after the whole record is
    // consumed, while reading as double gives 1e39.
    CableFileReader reader("1E39 2 3\r\n4");
    try {
        reader.next<float>();
        ADD_FAILURE() << "no overflow";
    } catch (const common::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_TRUE(reader.atEnd());  // 14 numbers: 1E39 2 3 4 and ten zeros
    CableFileReader asDouble("1E39");
    EXPECT_EQ(asDouble.next<double>()[0], 1e39);
}

// Whatever the bytes, the reader ends, never reads past the buffer (the
// sanitizer build checks that) and fails only with its own error type.
TEST(CableFileReader, RandomBytesNeverCrash) {
    // Fixed seed, so every run sees the same bytes.
    std::mt19937 rng(20261216);
    for (int round = 0; round < 300; ++round) {
        // Buffers of 0 to 1999 bytes.
        std::string bytes(rng() % 2000, '\0');
        for (char& c : bytes) {
            const unsigned pick = rng() % 4;
            // One byte in four is any value from 0 to 255; the rest come from number-like
            // characters, where index 19 picks the literal's terminating NUL.
            c = pick == 0 ? static_cast<char>(rng() % 256) : "0123456789.-+eE \r\n\t"[rng() % 20];
        }
        CableFileReader reader(bytes);
        int guard = 0;
        // The guard caps the calls at 10000, so a reader that never reaches its end fails the
        // check below instead of hanging.
        while (!reader.atEnd() && guard++ < 10000) {
            try {
                // Only RuntimeError is swallowed; any other exception escapes and fails the test.
                reader.next<float>();
            } catch (const common::RuntimeError&) {
            }
        }
        EXPECT_TRUE(reader.atEnd());
    }
}

}  // namespace
