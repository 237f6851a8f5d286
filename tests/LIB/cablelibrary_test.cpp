// The sample cable library as a careful engineer would check it before
// shipping: every file read with the data file reader as Kelvane reads it
// (single-precision values), then checked against physics and against the
// other types of the library.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cablefile/cablefilereader.h"
#include "common/filestore.h"
#include "common/gbk.h"
#include "common/numbertext.h"

namespace fs = std::filesystem;
using cablefile::Record;

namespace {

// Column positions of a record, in file order; the fourteen enumerators match the fourteen tokens
// the format test demands per line.
enum Field {
    Section,
    Diameter,
    Weight,
    RatingAir,
    RatingSoil,
    R1,
    X1,
    Rphp,
    Xphp,
    SampleAirTemp,
    SampleSoilTemp,
    SampleDepth,
    SampleThermalRes,
    MaxTemp
};

// Matched byte for byte, full-width slash and trailing blank included, so any other spelling in a
// file name makes parseName fail.
const std::string kVoltage = "-0.6／1kV ";

// What a type's name says about the cable.
struct TypeName {
    std::string model;  // VV, YJLV22, ...
    std::string cores;  // 单, 3, 3+1, ...
    bool aluminium = false;
};

struct CableType {
    std::string name;  // file name without ".txt"
    TypeName parsed;
    std::string bytes;
    std::vector<Record<float>> records;
};

// Splits "YJV-0.6／1kV 4芯铜电缆" into model "YJV", cores "4" and copper; the voltage must come before
// 芯, and whatever follows 芯 must be exactly the copper or the aluminium ending. On failure, out
// may already hold a model and cores.
bool parseName(const std::string& name, TypeName& out) {
    const std::size_t dash = name.find(kVoltage);
    const std::size_t core = name.find("芯");
    if (dash == std::string::npos || core == std::string::npos || core < dash)
        return false;
    out.model = name.substr(0, dash);
    // Offsets are in bytes, since the names are UTF-8 in std::string.
    out.cores = name.substr(dash + kVoltage.size(), core - dash - kVoltage.size());
    const std::string rest = name.substr(core + std::string("芯").size());
    if (rest != "铜电缆" && rest != "铝电缆")
        return false;
    out.aluminium = rest == "铝电缆";
    return true;
}

// Sorted so the library order does not depend on directory iteration order; CMakeLists.txt is
// skipped because it shares the .txt extension.
std::vector<std::string> dataFileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() == ".txt" && name != "CMakeLists.txt")
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<CableType>& library() {
    // Read once per test process and shared by every test; the pointers returned by findType and
    // findSection stay valid because the vector is never changed after this.
    static const std::vector<CableType> types = [] {
        std::vector<CableType> out;
        for (const std::string& file : dataFileNames(KELVANE_LIB_SOURCE_DIR)) {
            CableType t;
            // Drops the four bytes of ".txt".
            t.name = file.substr(0, file.size() - 4);
            // A name that fails to parse keeps the defaults (empty model, copper); the naming test
            // reports such names.
            parseName(t.name, t.parsed);
            t.bytes = common::readFileBytes(fs::path(KELVANE_LIB_SOURCE_DIR) / file);
            cablefile::CableFileReader reader(t.bytes);
            while (!reader.atEnd()) t.records.push_back(reader.next<float>());
            out.push_back(std::move(t));
        }
        return out;
    }();
    return types;
}

const CableType* findType(const std::string& name) {
    for (const CableType& t : library()) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

// Exact float comparison, which matches because both sides come from the same kind of token;
// sections are unique within a type, as the ascending test requires.
const Record<float>* findSection(const CableType& t, float section) {
    for (const Record<float>& r : t.records) {
        if (r[Section] == section)
            return &r;
    }
    return nullptr;
}

// Magnitude of the phase-plus-protective loop, computed in double, e.g. R 2.3 and X 0.16 give
// about 2.306.
double loopImpedance(const Record<float>& r) {
    return std::hypot(double(r[Rphp]), double(r[Xphp]));
}

// IEC 60228 conductor sizes.
const std::set<float> kStandardSections = {1.5f, 2.5f, 4,   6,   10,  16,  25,  35,  50, 70,
                                           95,   120,  150, 185, 240, 300, 400, 500, 630};

TEST(SampleLibrary, NamesGiveModelCoresAndMetalOfEveryFamily) {
    ASSERT_GE(library().size(), 24u);
    const std::set<std::string> models = {"VV", "VV22", "VLV", "YJV", "YJV22", "YJLV", "YJLV22"};
    const std::set<std::string> layouts = {"单", "3", "3+1", "3+2", "4", "4+1", "5"};
    std::set<std::string> seenModels, seenLayouts;
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        TypeName n;
        ASSERT_TRUE(parseName(t.name, n));
        EXPECT_TRUE(models.contains(n.model));
        EXPECT_TRUE(layouts.contains(n.cores));
        // "L" in the model is the aluminium conductor, and the name must say so.
        EXPECT_EQ(n.aluminium, n.model.find('L') != std::string::npos);
        // The names must survive the Chinese code page the original system uses.
        EXPECT_EQ(common::gbkToUtf8(common::utf8ToGbk(t.name)), t.name);
        seenModels.insert(n.model);
        seenLayouts.insert(n.cores);
    }
    // Set equality proves every family appears and none outside the lists.
    EXPECT_EQ(seenModels, models);
    EXPECT_EQ(seenLayouts, layouts);
}

TEST(SampleLibrary, FilesAreWrittenExactlyInTheDataFileFormat) {
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        ASSERT_FALSE(t.bytes.empty());
        // Splitting below relies on the final line ending in CR LF as well.
        ASSERT_TRUE(t.bytes.ends_with("\r\n"));
        for (unsigned char c : t.bytes) {
            // Printable ASCII plus CR and LF only, so a tab or a non-ASCII byte fails here.
            EXPECT_TRUE((c >= 32 && c < 127) || c == '\r' || c == '\n') << "byte " << int(c);
        }
        std::size_t lines = 0;
        std::size_t pos = 0;
        while (pos < t.bytes.size()) {
            const std::size_t end = t.bytes.find("\r\n", pos);
            ASSERT_NE(end, std::string::npos);
            const std::string line = t.bytes.substr(pos, end - pos);
            pos = end + 2;
            ++lines;
            // Fourteen number tokens, one blank between them, nothing else.
            std::size_t fields = 0;
            std::size_t start = 0;
            while (true) {
                const std::size_t blank = line.find(' ', start);
                // With blank at npos, substr takes the rest of the line; two blanks in a row or a
                // trailing blank yield an empty token, which fails.
                const std::string token = line.substr(start, blank - start);
                EXPECT_TRUE(common::isNumberToken(token))
                    << "line " << lines << ": \"" << line << "\"";
                EXPECT_FALSE(token.empty());
                ++fields;
                if (blank == std::string::npos)
                    break;
                start = blank + 1;
            }
            EXPECT_EQ(fields, 14u) << "line " << lines;
        }
        // Every line is one record, and the reader sees no extra record at the end.
        EXPECT_EQ(lines, t.records.size());
    }
}

TEST(SampleLibrary, SectionsAreStandardSizesInStrictlyAscendingOrder) {
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        // At least five sections per type.
        ASSERT_GE(t.records.size(), 5u);
        for (std::size_t i = 0; i < t.records.size(); ++i) {
            // 1.5f and 2.5f are exact in float, so set membership works without tolerance.
            EXPECT_TRUE(kStandardSections.contains(t.records[i][Section])) << t.records[i][Section];
            if (i > 0) {
                // Strictly greater, so a repeated section fails too.
                EXPECT_GT(t.records[i][Section], t.records[i - 1][Section]);
            }
        }
    }
}

TEST(SampleLibrary, NoValueIsZeroOrNegative) {
    for (const CableType& t : library()) {
        for (const Record<float>& r : t.records) {
            for (int f = 0; f < cablefile::kFieldCount; ++f)
                EXPECT_GT(r[f], 0.0f) << t.name << " section " << r[Section] << " field " << f + 1;
        }
    }
}

TEST(SampleLibrary, LargerSectionsCarryMoreAndHaveLowerImpedance) {
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        for (std::size_t i = 1; i < t.records.size(); ++i) {
            const Record<float>& a = t.records[i - 1];
            const Record<float>& b = t.records[i];
            SCOPED_TRACE(b[Section]);
            EXPECT_GT(b[RatingAir], a[RatingAir]);
            EXPECT_GT(b[RatingSoil], a[RatingSoil]);
            EXPECT_LT(b[R1], a[R1]);
            // Reactance may stay equal between neighbouring sections; every other value must
            // change strictly.
            EXPECT_LE(b[X1], a[X1]);
            EXPECT_LT(b[Rphp], a[Rphp]);
            EXPECT_LT(loopImpedance(b), loopImpedance(a));
            EXPECT_GT(b[Diameter], a[Diameter]);
            EXPECT_GT(b[Weight], a[Weight]);
        }
    }
}

TEST(SampleLibrary, ResistanceIsThatOfTheNamedMetalAtTheOperatingTemperature) {
    // R x S at the operating temperature cannot fall below the metal's
    // resistivity (annealed copper 17.241, aluminium 28.264 Ω mm²/km at 20 °C);
    // stranding allowance and skin effect raise it by some per cent, not more.
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        const bool al = t.parsed.aluminium;
        // floor = rho20 * (1 + alpha * (T - 20)); copper at 90 °C gives 17.241 * 1.2751 ≈ 21.98,
        // so a 16 mm² copper core needs R1 between about 1.374 and 1.786.
        const double rho20 = al ? 28.264 : 17.241;
        const double alpha = al ? 0.00403 : 0.00393;
        for (const Record<float>& r : t.records) {
            SCOPED_TRACE(r[Section]);
            const double floor = rho20 * (1 + alpha * (r[MaxTemp] - 20));
            EXPECT_GT(r[R1] * r[Section], floor);
            EXPECT_LT(r[R1] * r[Section], 1.3 * floor);
        }
    }
}

TEST(SampleLibrary, LoopReturnsThroughAPlausibleProtectiveConductor) {
    // The protective conductor is never larger than the phase conductor and
    // never much smaller than IEC 60364-5-54 Table 54.2 allows (S up to 16 mm²,
    // 16 mm² up to 35 mm², about S/2 above; catalogues pair 150 with 70).
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        for (const Record<float>& r : t.records) {
            SCOPED_TRACE(r[Section]);
            const double s = r[Section];
            // With S_pe = 25 and S = 50 the ratio is about 2; largest is 1 up to 16 mm², s/16 up
            // to 35 (1.5625 for 25), and 2.2 above, which admits 150 with 70 (about 2.14); 5 %
            // slack on top. The lower bound of 0.99 keeps the protective conductor from being
            // larger than the phase conductor.
            const double returnRatio = (r[Rphp] - r[R1]) / r[R1];  // about S / S_pe
            const double largest = s <= 16 ? 1.0 : s <= 35 ? s / 16 : 2.2;
            EXPECT_GE(returnRatio, 0.99);
            EXPECT_LE(returnRatio, largest * 1.05);
            // Loop reactance between about two and four times the phase reactance.
            EXPECT_GE(r[Xphp], 1.99f * r[X1]);
            EXPECT_LE(r[Xphp], 4.0f * r[X1]);
        }
    }
}

TEST(SampleLibrary, OperatingTemperatureAndSampleConditionsFollowTheInsulation) {
    for (const CableType& t : library()) {
        SCOPED_TRACE(t.name);
        // Models starting "YJ" must be at 90 °C and all others at 70 °C, for every section.
        const float expected = t.parsed.model.starts_with("YJ") ? 90.0f : 70.0f;
        for (const Record<float>& r : t.records) {
            EXPECT_EQ(r[MaxTemp], expected);
            // Kelvane scales a rating by sample temperature / ambient, so the
            // sample temperatures must be real ambient figures, below the
            // conductor's limit.
            EXPECT_GE(r[SampleAirTemp], 25.0f);
            EXPECT_LE(r[SampleAirTemp], 40.0f);
            EXPECT_GE(r[SampleSoilTemp], 15.0f);
            EXPECT_LE(r[SampleSoilTemp], 30.0f);
            EXPECT_GE(r[SampleDepth], 0.5f);
            EXPECT_LE(r[SampleDepth], 1.0f);
        }
    }
}

// The type of the same construction with another conductor, insulation or armour.
std::string counterpart(const CableType& t, const std::string& model, bool aluminium) {
    // For "YJLV22-0.6／1kV 3+1芯铝电缆" with model "YJV22" and copper, gives "YJV22-0.6／1kV 3+1芯铜电缆".
    const std::string cores = t.parsed.cores;
    return model + kVoltage + cores + "芯" + (aluminium ? "铝" : "铜") + "电缆";
}

TEST(SampleLibrary, AluminiumHasMoreResistanceAndCarriesLessThanCopper) {
    int pairs = 0;
    for (const CableType& al : library()) {
        if (!al.parsed.aluminium)
            continue;
        std::string model = al.parsed.model;
        // Removes the first L, turning "YJLV22" into "YJV22" and "VLV" into "VV"; aluminium names
        // contain an L, as the naming test demands.
        model.erase(model.find('L'), 1);
        const CableType* cu = findType(counterpart(al, model, false));
        ASSERT_NE(cu, nullptr) << "no copper counterpart of " << al.name;
        for (const Record<float>& a : al.records) {
            const Record<float>* c = findSection(*cu, a[Section]);
            // A section found in only one type of a pair is skipped; the pairs count below ensures
            // enough overlap.
            if (!c)
                continue;
            SCOPED_TRACE(al.name + " " + std::to_string(a[Section]));
            ++pairs;
            // IEC 60228 puts aluminium at 1.6 to 1.7 times copper; the stronger
            // skin effect of the largest copper conductors narrows the gap.
            EXPECT_GT(a[R1], 1.45f * (*c)[R1]);
            EXPECT_LT(a[R1], 1.75f * (*c)[R1]);
            EXPECT_GT(a[Rphp], (*c)[Rphp]);
            EXPECT_LT(a[RatingAir], (*c)[RatingAir]);
            EXPECT_LT(a[RatingSoil], (*c)[RatingSoil]);
            EXPECT_LT(a[Weight], (*c)[Weight]);
        }
    }
    // More than 50 compared sections, so the test cannot pass without comparing anything.
    EXPECT_GT(pairs, 50);
}

TEST(SampleLibrary, XlpeRunsHotterAndCarriesMoreThanPvc) {
    int pairs = 0;
    for (const CableType& yj : library()) {
        // Only plain YJV against VV is compared, and a missing VV counterpart is skipped rather
        // than failed.
        if (yj.parsed.model != "YJV")
            continue;
        const CableType* vv = findType(counterpart(yj, "VV", false));
        if (!vv)
            continue;
        for (const Record<float>& x : yj.records) {
            const Record<float>* p = findSection(*vv, x[Section]);
            if (!p)
                continue;
            SCOPED_TRACE(yj.name + " " + std::to_string(x[Section]));
            ++pairs;
            EXPECT_GT(x[RatingAir], (*p)[RatingAir]);
            EXPECT_GT(x[RatingSoil], (*p)[RatingSoil]);
            // Same copper section, so the higher operating temperature alone raises R1.
            EXPECT_GT(x[R1], (*p)[R1]);  // 90 °C against 70 °C
        }
    }
    EXPECT_GT(pairs, 50);
}

TEST(SampleLibrary, ArmourAddsSizeAndWeightButChangesNoElectricalValue) {
    int pairs = 0;
    for (const CableType& armoured : library()) {
        if (!armoured.parsed.model.ends_with("22"))
            continue;
        // Drops the trailing "22": "VV22" gives "VV", "YJLV22" gives "YJLV".
        const std::string plainModel =
            armoured.parsed.model.substr(0, armoured.parsed.model.size() - 2);
        const CableType* plain =
            findType(counterpart(armoured, plainModel, armoured.parsed.aluminium));
        ASSERT_NE(plain, nullptr) << "no unarmoured counterpart of " << armoured.name;
        for (const Record<float>& a : armoured.records) {
            const Record<float>* p = findSection(*plain, a[Section]);
            if (!p)
                continue;
            SCOPED_TRACE(armoured.name + " " + std::to_string(a[Section]));
            ++pairs;
            // Armour adds at least 2.9 to the diameter and 199 to the weight, in the file's units;
            // the six electrical values must match exactly.
            EXPECT_GE(a[Diameter] - (*p)[Diameter], 2.9f);
            EXPECT_GE(a[Weight] - (*p)[Weight], 199.0f);
            for (Field f : {RatingAir, RatingSoil, R1, X1, Rphp, Xphp}) EXPECT_EQ(a[f], (*p)[f]);
        }
    }
    EXPECT_GT(pairs, 30);
}

TEST(SampleLibrary, TwentyThirdTypeIsTheSameInEveryUsualSortOrder) {
    // Kelvane starts with the 23rd name of its sorted list; the names are
    // chosen so that byte order and case-blind order agree on it.
    std::vector<std::string> bytes, caseBlind;
    // Index 22 is the 23rd name.
    for (const CableType& t : library()) bytes.push_back(t.name);
    caseBlind = bytes;
    std::sort(bytes.begin(), bytes.end());
    std::sort(caseBlind.begin(), caseBlind.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) {
                                                // Cast to unsigned char because passing a negative
                                                // char (UTF-8 bytes of 0x80 and above) to tolower is
                                                // undefined; in the C locale only A to Z change.
                                                return std::tolower(static_cast<unsigned char>(x)) <
                                                       std::tolower(static_cast<unsigned char>(y));
                                            });
    });
    ASSERT_GE(bytes.size(), 23u);
    EXPECT_EQ(bytes[22], caseBlind[22]);
    EXPECT_EQ(bytes[22], "YJV-0.6／1kV 4芯铜电缆");
}

TEST(SampleLibrary, CopyBesideTheProgramsHoldsTheDataFilesAndNothingOfOurs) {
    // Each copy in the build directory must match its source byte for byte.
    const fs::path built = KELVANE_LIB_BUILD_DIR;
    for (const CableType& t : library()) {
        const fs::path copy = built / (t.name + ".txt");
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_EQ(common::readFileBytes(copy), t.bytes) << copy;
    }
    // Kelvane would list these as cable types.
    EXPECT_FALSE(fs::exists(built / "CMakeLists.txt"));
    // Must not be copied beside the data files either.
    EXPECT_FALSE(fs::exists(built / "README.md"));
}

}  // namespace
