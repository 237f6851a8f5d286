// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "common/runtimeerror.h"
#include "kelvane/core/cablestring.h"

using kelvane::CableRecord;
using kelvane::DropLoad;
using kelvane::TCableString;

namespace {

// The weight is always ten times the section, so after the list is reordered a test can compare
// the two fields to check that each record moved whole.
CableRecord section(float s) {
    CableRecord r;
    r.section = s;
    r.weight = s * 10;
    return r;
}

// Returns the message of a common::RuntimeError thrown by f, or "no error" when f returns
// normally; any other exception passes through and fails the test.
std::string errorOf(auto&& f) {
    try {
        f();
    } catch (const common::RuntimeError& e) {
        return e.what();
    }
    return "no error";
}

// Counts notifications as "<" (changing) and ">" (changed).
struct Recorder {
    std::string log;
    // Each notification appends one character, so the log shows how many changes fired and that
    // each changing came before its changed.
    void attach(TCableString& t) {
        t.setOnChanging([this](kelvane::CableRecordList&) { log += '<'; });
        t.setOnChange([this](kelvane::CableRecordList&) { log += '>'; });
    }
};

// The expected capacities grow by 4 while the capacity is 8 or less, by 16 from 12 up to 76, then
// by a quarter: 76 + 19 = 95, 95 + 23 = 118, 118 + 29 = 147, so 147 adds end exactly on a step.
TEST(CableStringList, CapacityGrowsInTheKnownSteps) {
    TCableString t;
    std::vector<int> capacities{t.Capacity()};
    for (int i = 0; i < 147; ++i) {
        t.AddRecord(section(static_cast<float>(i)));
        if (t.Capacity() != capacities.back())
            capacities.push_back(t.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int>{0, 4, 8, 12, 28, 44, 60, 76, 95, 118, 147}));
    EXPECT_EQ(t.Count(), 147);
}

TEST(CableStringList, ValidatedIndexesNameTheIndex) {
    TCableString t;
    for (float s : {1.5f, 2.5f, 4.0f}) t.AddRecord(section(s));
    Recorder rec;
    rec.attach(t);
    // Each case must raise with the offending index in the message; when both indexes of Exchange
    // are bad, the first one is reported.
    const struct {
        const char* name;
        std::function<void()> op;
        const char* text;
    } cases[] = {
        {"delete at count", [&] { t.Delete(3); }, "List index out of bounds (3)"},
        {"delete negative", [&] { t.Delete(-1); }, "List index out of bounds (-1)"},
        {"exchange second index", [&] { t.Exchange(0, 5); }, "List index out of bounds (5)"},
        {"exchange first index first", [&] { t.Exchange(7, 9); }, "List index out of bounds (7)"},
        {"get negative", [&] { t.GetRecord(-1); }, "List index out of bounds (-1)"},
        {"get at count", [&] { t.GetRecord(3); }, "List index out of bounds (3)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.op), c.text) << c.name;
    }
    // A rejected call fires no notification and leaves the three records as they were.
    EXPECT_EQ(rec.log, "");
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.GetRecord(0).section, 1.5f);
    EXPECT_EQ(t.GetRecord(2).section, 4.0f);
}

TEST(CableStringList, ClearDeleteExchange) {
    TCableString t;
    Recorder rec;
    rec.attach(t);
    // Clearing a list that is already empty fires nothing.
    t.Clear();
    EXPECT_EQ(rec.log, "");
    for (float s : {1.5f, 2.5f, 4.0f, 6.0f, 10.0f}) t.AddRecord(section(s));
    // Each add fires one changing/changed pair, and five adds leave the capacity at 8, two steps
    // of 4.
    EXPECT_EQ(rec.log, "<><><><><>");
    EXPECT_EQ(t.Capacity(), 8);

    CableRecord full;
    full.section = 95;
    full.maxTemp = 90;
    full.Rphp = 0.5f;
    t.InsertItem(1, full);
    // After the insert the order is 1.5, full, 2.5, 4, 6, 10, and the exchange swaps full with the
    // 10 at index 5.
    t.Exchange(1, 5);
    EXPECT_EQ(t.GetRecord(5), full);
    EXPECT_EQ(t.GetRecord(1), section(10.0f));

    t.Delete(t.Count() - 1);  // the last entry: nothing moves
    EXPECT_EQ(t.Count(), 5);
    // Deleting does not shrink the capacity.
    EXPECT_EQ(t.Capacity(), 8);
    t.Delete(0);
    // The list was 1.5, 10, 2.5, 4, 6, so removing index 0 brings the 10 to the front.
    EXPECT_EQ(t.GetRecord(0), section(10.0f));

    rec.log.clear();
    // Clearing a non-empty list fires one pair and releases all capacity.
    t.Clear();
    EXPECT_EQ(rec.log, "<>");
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.Capacity(), 0);
}

// Without sorting, Add appends and returns the new index, and an equal section is appended a
// second time.
TEST(CableStringList, UnsortedAddAppendsDuplicates) {
    TCableString t;
    EXPECT_EQ(t.AddRecord(section(16)), 0);
    EXPECT_EQ(t.AddRecord(section(4)), 1);
    EXPECT_EQ(t.AddRecord(section(16)), 2);
    EXPECT_EQ(t.GetRecord(1).section, 4.0f);
}

TEST(CableStringList, SortedAddFollowsTheDuplicatesRule) {
    TCableString t;
    t.setSorted(true);
    // Sorted adds insert by section, so the list becomes 4, 10, 16, 25 whatever the order of the
    // calls.
    for (float s : {16.0f, 4.0f, 25.0f, 10.0f}) t.AddRecord(section(s));
    EXPECT_EQ(t.GetRecord(0).section, 4.0f);
    EXPECT_EQ(t.GetRecord(3).section, 25.0f);

    // Equality goes by section alone: this record's weight differs, yet it counts as a duplicate
    // of the 10.
    CableRecord dup = section(10);
    dup.weight = 1;
    EXPECT_EQ(t.AddRecord(dup), 1);  // ignore: the found index, nothing added
    EXPECT_EQ(t.Count(), 4);

    t.setDuplicates(TCableString::Duplicates::Error);
    // In Error mode the duplicate raises and nothing is added.
    EXPECT_EQ(errorOf([&] { t.AddRecord(dup); }), "String list does not allow duplicates");
    EXPECT_EQ(t.Count(), 4);

    t.setDuplicates(TCableString::Duplicates::Accept);
    EXPECT_EQ(t.AddRecord(dup), 1);  // before its equals
    EXPECT_EQ(t.GetRecord(1).weight, 1.0f);
    EXPECT_EQ(t.GetRecord(2).weight, 100.0f);
}

// Find searches the list as ascending even though sorted was never set: 5 is missing and its place
// is index 2, between 4 and 6, while 16 would go at 6, the count.
TEST(CableStringList, FindOnAscendingTable) {
    TCableString t;
    for (float s : {2.5f, 4.0f, 6.0f, 6.0f, 6.0f, 10.0f}) t.AddRecord(section(s));
    int index = -1;
    EXPECT_FALSE(t.Find(5.0f, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(t.Find(16.0f, index));
    EXPECT_EQ(index, 6);
    t.setDuplicates(TCableString::Duplicates::Accept);
    // With Accept set, the search moves on to the first of the three equal sections.
    EXPECT_TRUE(t.Find(6.0f, index));
    EXPECT_EQ(index, 2);  // the first of the equal entries
}

TEST(CableStringList, SortOrdersBySectionAndKeepsWholeRecords) {
    TCableString t;
    const float sections[] = {95, 2.5f, 300, 16, 16, 1.5f, 240, 50, 4, 185, 10, 35};
    for (float s : sections) t.AddRecord(section(s));
    Recorder rec;
    rec.attach(t);
    // The whole sort fires a single pair, and the weights staying ten times their sections show
    // that every record moved whole, the two 16s included.
    t.Sort();
    EXPECT_EQ(rec.log, "<>");
    for (int i = 1; i < t.Count(); ++i) {
        EXPECT_LE(t.GetRecord(i - 1).section, t.GetRecord(i).section);
        EXPECT_EQ(t.GetRecord(i).weight, t.GetRecord(i).section * 10);
    }
    t.setSorted(true);
    rec.log.clear();
    t.Sort();  // a sorted table is left alone
    EXPECT_EQ(rec.log, "");
}

// One record with the example values: R1 1.15, X1 0.08 in single precision.
void fillExample(TCableString& t) {
    CableRecord r;
    r.section = 16;
    r.R1 = 1.15f;
    r.X1 = 0.08f;
    r.Rphp = 3.0f;
    r.Xphp = 4.0f;
    r.ratingAir = 105;
    r.ratingSoil = 140;
    r.sampleAirTemp = 30;
    r.sampleSoilTemp = 25;
    t.AddRecord(r);
}

// The expected longest lines scale the 100 m of the drop text by 4 % over the drop: 100 × 4 /
// 4.412 = 90.66, 100 × 4 / 8.8 = 45.45 and 100 × 4 / 5.095 = 78.51; phases 1 and 3 agree, and so
// do 4 and 6.
TEST(CableStringSection, VoltageDropAndLongestLine) {
    TCableString t;
    fillExample(t);
    const struct {
        int phase;
        const char* drop;
        double maxLength;
    } cases[] = {
        {0, "4.412", 90.66}, {1, "8.800", 45.45}, {3, "8.800", 45.45},
        {4, "5.095", 78.51}, {6, "5.095", 78.51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        const DropLoad load{.phase = c.phase, .cosPhi = 0.8L, .sinPhi = 0.6L, .current = 100};
        EXPECT_EQ(t.VoltageDropText(0, load, 100), c.drop);
        EXPECT_NEAR(static_cast<double>(t.MaxLengthByDrop(0, load, 4)), c.maxLength, 0.005);
    }
    // Zero current gives a zero drop text rather than an error, unlike MaxLengthByDrop.
    EXPECT_EQ(t.VoltageDropText(0, {.phase = 0, .cosPhi = 0.8L, .sinPhi = 0.6L, .current = 0}, 100),
              "0.000");
}

// MaxLengthByDrop divides by the drop at the given current, so zero current with 4 % is a division
// by zero and zero current with 0 % is 0 / 0; each is raised as a common::RuntimeError with its
// own text.
TEST(CableStringSection, ZeroDenominatorRaisesArithmeticErrors) {
    TCableString t;
    fillExample(t);
    const DropLoad noCurrent{.phase = 0, .cosPhi = 0.8L, .sinPhi = 0.6L, .current = 0};
    EXPECT_EQ(errorOf([&] { t.MaxLengthByDrop(0, noCurrent, 4); }),
              "Floating point division by zero");
    EXPECT_EQ(errorOf([&] { t.MaxLengthByDrop(0, noCurrent, 0); }),
              "Invalid floating point operation");
}

TEST(CableStringSection, TextsAndMediumValues) {
    TCableString t;
    fillExample(t);
    EXPECT_EQ(t.R1Text(0), "1.1500");
    EXPECT_EQ(t.X1Text(0), "0.0800");
    EXPECT_EQ(t.SectionText(0), "16");
    // Rphp 3 and Xphp 4 combine as √(3² + 4²) = 5.
    EXPECT_EQ(t.PhpImpedance(0), 5.0L);
    // The second argument picks the medium: 1 returns the air values set in fillExample, 0 the
    // soil values.
    EXPECT_EQ(t.Rating(0, 1), 105.0L);
    EXPECT_EQ(t.Rating(0, 0), 140.0L);
    EXPECT_EQ(t.SampleTemp(0, 1), 30.0L);
    EXPECT_EQ(t.SampleTemp(0, 0), 25.0L);

    TCableString odd;
    odd.AddRecord(section(2.3f));
    odd.AddRecord(section(2.5f));
    // 2.3f is not exact in single precision, so the text shows the stored value to 15 significant
    // digits, while 2.5 is exact and prints short.
    EXPECT_EQ(odd.SectionText(0), "2.29999995231628");
    EXPECT_EQ(odd.SectionText(1), "2.5");
}

}  // namespace
