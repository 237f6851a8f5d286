// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/core/calculationsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <string>
#include <vector>

#include "enginefixture.h"
#include "kelvane/core/cabledesignation.h"
#include "kelvane/core/resultreport.h"

using namespace kelvane;
using enginetest::fill;

namespace {

// Three sections for syntheticInputs() (single-phase 220 V, cos φ 1, 44 A,
// 100 A breaker with Ki 10, 100 m, 4 %): 10 mm² fails all three, 16 mm²
// fails only the sensitivity, 25 mm² passes all three, so the sensitivity
// decides.
struct SheetFixture {
    // source holds pointers to cables, in and result of this same object, so a copy of the fixture
    // would still point at the original's members.
    TCableString cables;
    CalculationInputs in = enginetest::syntheticInputs();
    ChartData chart;
    CalculationResult result;
    SheetSource source;

    explicit SheetFixture(std::initializer_list<enginetest::Synthetic> sections = {
                              {10, 60, 80, 80}, {16, 101, 99.5, 137.25f}, {25, 150, 300, 150}}) {
        fill(cables, sections);
        // calculate must run before source is filled, because source.result points at what it
        // returns.
        result = calculate(cables, in, chart);
        source.titleBlock.project = "某住宅小区";
        source.titleBlock.number = "DQ-2026-017";
        source.titleBlock.calculatedBy = {"张工", "2026-12-17"};
        source.cableTypeName = "YJV-0.6／1kV 3+1芯铜电缆";
        source.cableFileName = "YJV-0.6／1kV 3+1芯铜电缆.txt";
        source.cables = &cables;
        source.inputs = &in;
        source.result = &result;
    }
};

// Copies every block of alternative T in the section, in order, and skips blocks of other kinds.
template <typename T>
std::vector<T> blocksOf(const SheetSection& section) {
    std::vector<T> found;
    for (const SheetBlock& b : section.blocks) {
        if (const T* t = std::get_if<T>(&b))
            found.push_back(*t);
    }
    return found;
}

// Returns the first section with that heading and otherwise throws with the heading in the
// message, so a missing section ends the test readably instead of through a bad reference.
const SheetSection& sectionNamed(const CalculationSheet& sheet, const char* heading) {
    for (const SheetSection& s : sheet.sections) {
        if (s.heading == heading)
            return s;
    }
    throw std::runtime_error(std::string("no section ") + heading);
}

// Gathers the quoted report lines in the sheet's section order, which QuotesEveryReportLine then
// rotates.
std::vector<std::string> quotedLines(const CalculationSheet& sheet) {
    std::vector<std::string> lines;
    for (const SheetSection& s : sheet.sections) {
        for (const SheetReportLines& quoted : blocksOf<SheetReportLines>(s))
            lines.insert(lines.end(), quoted.lines.begin(), quoted.lines.end());
    }
    return lines;
}

}  // namespace

TEST(CalculationSheet, SectionsInTheirOrderWithTheTitleBlockAndTheCable) {
    SheetFixture f;
    // Index 2 is the 25 mm² section, the only one that passes all three criteria.
    ASSERT_EQ(f.result.chosenIndex, 2);
    const CalculationSheet sheet = calculationSheet(f.source);
    std::vector<std::string> headings;
    for (const SheetSection& s : sheet.sections) headings.push_back(s.heading);
    EXPECT_EQ(headings, (std::vector<std::string>{kSheetBasisHeading, kSheetInputsHeading,
                                                  kSheetWorkingHeading, kSheetConclusionHeading,
                                                  kSheetChartHeading}));
    EXPECT_EQ(sheet.titleBlock, f.source.titleBlock);
    // The subtitle is the designation: the full-width slash in the type name becomes "/", and 3+1
    // cores at 25 mm² become 3×25+1×16.
    EXPECT_EQ(sheet.subtitle, "YJV-0.6/1kV 3×25+1×16");

    const SheetSection& conclusion = sectionNamed(sheet, kSheetConclusionHeading);
    const auto paragraphs = blocksOf<SheetParagraph>(conclusion);
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].text, "选用电缆：YJV-0.6/1kV 3×25+1×16");
    EXPECT_EQ(paragraphs[1].text, "起决定作用的条件：断路器瞬时脱扣灵敏度。");
    EXPECT_EQ(blocksOf<SheetChart>(sectionNamed(sheet, kSheetChartHeading)).size(), 1u);

    // The inputs table names the type and its file and quotes the boxes.
    const SheetTable inputs = blocksOf<SheetTable>(sectionNamed(sheet, kSheetInputsHeading)).at(0);
    // A name with no row yields an empty vector, so the .at(2) below throws and the test fails
    // instead of reading past the end.
    const auto row = [&](const std::string& name) {
        for (const auto& r : inputs.rows)
            if (r.at(0) == name)
                return r;
        return std::vector<std::string>{};
    };
    // Column 2 holds the value shown for each named row.
    EXPECT_EQ(row("电缆类型").at(2), "YJV-0.6／1kV 3+1芯铜电缆");
    EXPECT_EQ(row("电缆数据文件").at(2), "YJV-0.6／1kV 3+1芯铜电缆.txt");
    // The current is written with two decimals, the breaker setting with none.
    EXPECT_EQ(row("计算电流").at(2), "44.00");
    EXPECT_EQ(row("断路器整定电流").at(2), "100");
    EXPECT_EQ(row("敷设介质").at(2), "土壤");
}

// The three formulas with the numbers of the sections each criterion selects,
// worked by hand: R1 = 100 / 101 mΩ/m gives 2 × 44 × 0.990099 × 100 / 2200 =
// 3.960 %; Rphp = 220000 / 1300 / 300 gives Lmax = 300.0 m; 137.25 / 1.1 =
// 124.77 A.
TEST(CalculationSheet, FormulasCarryTheNumbersOfTheSelectedSections) {
    SheetFixture f;
    const CalculationSheet sheet = calculationSheet(f.source);
    const auto formulas = blocksOf<SheetFormula>(sectionNamed(sheet, kSheetWorkingHeading));
    // The formulas come in the order voltage drop, sensitivity, ampacity.
    ASSERT_EQ(formulas.size(), 3u);

    EXPECT_EQ(formulas[0].filled,
              "ΔU% = 2 × 44.00 × (0.9901 × 1.00 + 0.0000 × 0.00) × 100 / (10 × 220) = 3.960 %");
    // The allowed length for that section scales the 100 m by 4 / 3.960, giving 101.0 m.
    EXPECT_EQ(formulas[0].outcome, "ΔU% = 3.960 % ≤ ΔUy% = 4 %；本截面按电压降允许长度 101.0 m");
    EXPECT_TRUE(formulas[0].ok);

    // 0.5641 × 1.3 × 100 × 10 = 733.3, and 220000 / 733.3 = 300.0 m.
    EXPECT_EQ(formulas[1].filled, "Lmax = 220000 / (0.5641 × 1.3 × 100 × 10) = 300.0 m");
    EXPECT_EQ(formulas[1].outcome, "Lmax = 300.0 m ≥ L = 100.0 m");
    EXPECT_EQ(formulas[1].clause, "GB 50054-2011 第6.2.4条");

    EXPECT_EQ(formulas[2].filled, "Iz = 137.25 × 1 × 25.00 / 25 = 137.25 A，Iz / 1.1 = 124.77 A");
    // 124.77 A exceeds the 100 A setting, so the ampacity check passes with its 10 % margin.
    EXPECT_EQ(formulas[2].outcome,
              "Iz / 1.1 = 124.77 A > Idz = 100 A（整定电流 In ≤ Iz，留 10% 裕度）");
    EXPECT_EQ(formulas[2].clause, "GB 50054-2011 第6.3.3条");
}

// Every line of the report with text in it is quoted once, in the report's
// order, as the report's own function writes it.
TEST(CalculationSheet, QuotesEveryReportLine) {
    SheetFixture f;
    std::vector<std::string> expected;
    for (const std::string& line : resultReportLines(f.cables, f.in, f.result)) {
        // Empty report lines are left out, since the sheet quotes only lines with text.
        if (!line.empty())
            expected.push_back(line);
    }
    std::vector<std::string> quoted = quotedLines(calculationSheet(f.source));
    // The inputs quote lines 3 and 4, the working the criteria, the
    // conclusion lines 1 and 2.
    ASSERT_EQ(quoted.size(), expected.size());
    // The sheet quotes 3, 4, the criteria, then 1, 2; moving the last two to the front gives 1, 2,
    // 3, 4, the criteria, which is the report's order.
    std::rotate(quoted.begin(), quoted.end() - 2, quoted.end());
    EXPECT_EQ(quoted, expected);
}

// No section passes the sensitivity: the conclusion says the type cannot
// serve, and that criterion's outcome is a failure.
TEST(CalculationSheet, ATypeWithoutAPassingSectionSaysSo) {
    // Lowering the third value of each section to 20, 40 and 60 makes every section fail the
    // sensitivity.
    SheetFixture f({{10, 60, 20, 80}, {16, 101, 40, 137.25f}, {25, 150, 60, 150}});
    ASSERT_FALSE(f.result.sensOk);
    const CalculationSheet sheet = calculationSheet(f.source);
    const auto formulas = blocksOf<SheetFormula>(sectionNamed(sheet, kSheetWorkingHeading));
    ASSERT_EQ(formulas.size(), 3u);
    EXPECT_FALSE(formulas[1].ok);
    EXPECT_EQ(formulas[1].outcome, "Lmax = 60.0 m < L = 100.0 m");
    const auto paragraphs = blocksOf<SheetParagraph>(sectionNamed(sheet, kSheetConclusionHeading));
    // There is only one paragraph because, with no passing section, the chosen-cable line is left
    // out.
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_NE(paragraphs[0].text.find("没有满足全部条件的截面"), std::string::npos);
}

// The checks the user ran join the working and their standards the basis;
// without them neither appears.
TEST(CalculationSheet, ChecksRunJoinTheWorkingAndTheBasis) {
    SheetFixture f;
    // Joins the first two columns of the first basis table into one string per row.
    const auto basisRows = [](const CalculationSheet& sheet) {
        std::vector<std::string> rows;
        const SheetTable table =
            blocksOf<SheetTable>(sectionNamed(sheet, kSheetBasisHeading)).at(0);
        for (const auto& r : table.rows) rows.push_back(r.at(0) + " " + r.at(1));
        return rows;
    };
    const CalculationSheet plain = calculationSheet(f.source);
    // Without a withstand check or a coefficient, the basis lists only the standards of the three
    // criteria.
    EXPECT_EQ(basisRows(plain),
              (std::vector<std::string>{"GB 50217-2018 电力工程电缆设计标准 导体截面的选择",
                                        "GB 50054-2011 低压配电设计规范 第6.2.4条",
                                        "GB 50054-2011 低压配电设计规范 第6.3.3条"}));

    // 10 kA for 0.2 s on XLPE copper (k 143): 10000 × √0.2 / 143 = 31.27 mm²,
    // more than the 25 mm² proposed.
    const WithstandInputs withstand{
        10, 0.2L, WithstandK::forKind({ConductorMaterial::Copper, InsulationMaterial::Xlpe})};
    // checkWithstand runs over the same three sections the fixture loaded.
    f.source.withstand =
        SheetWithstand{withstand, checkWithstand(std::vector<float>{10, 16, 25}, withstand)};
    // 0.80 × 1.12 / 1.412 = 0.6346, used rounded down: 0.63.
    CorrectionCoefficient k;
    k.factors = {{.kind = CoefficientFactor::Kind::Grouping,
                  .table = "B.52.18",
                  .description = "3 回路，直埋，间距 0.25 m",
                  .value = 0.8L},
                 {.kind = CoefficientFactor::Kind::SoilResistivity,
                  .table = "B.52.16",
                  .description = "土壤热阻 2 K·m/W",
                  .value = 1.12L / 1.412L}};
    // exactProduct keeps the unrounded 0.6346 for the working text, while product holds the 0.63
    // that is used.
    k.exactProduct = 0.8L * 1.12L / 1.412L;
    k.product = 0.63L;
    f.source.coefficient = k;
    const CalculationSheet checked = calculationSheet(f.source);
    const std::vector<std::string> rows = basisRows(checked);
    // The two checks add three rows to the three of the plain sheet, among them IEC 60364-4-43
    // table 43A.
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "IEC 60364-4-43:2008 表43A"), rows.end());
    const auto formulas = blocksOf<SheetFormula>(sectionNamed(checked, kSheetWorkingHeading));
    ASSERT_EQ(formulas.size(), 4u);
    // Withstand is the fourth formula and fails: the 31.27 mm² needed, shown as 31.3, exceeds the
    // 25 mm² chosen.
    EXPECT_FALSE(formulas[3].ok);
    EXPECT_EQ(formulas[3].outcome, "S = 25 mm² < Smin");
    EXPECT_NE(formulas[3].filled.find("= 31.3 mm²"), std::string::npos) << formulas[3].filled;
    EXPECT_EQ(formulas[3].clause, "GB 50054-2011 第6.2.3条");
    const auto tables = blocksOf<SheetTable>(sectionNamed(checked, kSheetWorkingHeading));
    // The single table in the working lists one factor per row, and the soil factor 1.12 / 1.412
    // shows as 0.7932.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].rows.at(0).at(0), "B.52.18");
    EXPECT_EQ(tables[0].rows.at(1).at(2), "0.7932");
    const auto paragraphs = blocksOf<SheetParagraph>(sectionNamed(checked, kSheetWorkingHeading));
    ASSERT_GE(paragraphs.size(), 2u);
    // The second paragraph multiplies the two factors and shows 0.6346 rounded down to 0.63.
    EXPECT_EQ(paragraphs[1].text,
              "K = 0.80 × 0.7932 = 0.6346，向下取两位小数：K = 0.63"
              "（GB/T 16895.6-2014 / IEC 60364-5-52:2009 附录B）");
}

// A check given as its table (the source's, the protective conductor's)
// joins the working with its rows, verdict and clause, and the basis.
TEST(CalculationSheet, CheckTablesJoinTheWorkingAndTheBasis) {
    SheetFixture f;
    // A check holds a title, its basis text, its rows and an optional verdict; nullopt leaves the
    // verdict off its subheading.
    f.source.checks.push_back({"三相短路电流",
                               "IEC 60909-0:2016 第 6.3.3、7.1.1 条",
                               {{"Ik3", "12.40 kA"}, {"ip", "26.1 kA"}},
                               std::nullopt});
    f.source.checks.push_back({"保护导体截面", "IEC 60364-5-54 表54.2", {{"S", "16 mm²"}}, false});
    // A check that rests on the others names no clause of its own: it adds
    // neither an empty 依据 nor a row to the basis.
    f.source.checks.push_back({"满足全部校验的最小截面", "", {{"全部", "25 mm²"}}, true});
    const CalculationSheet sheet = calculationSheet(f.source);
    const SheetSection& working = sectionNamed(sheet, kSheetWorkingHeading);
    const auto subheadings = blocksOf<SheetSubheading>(working);
    ASSERT_GE(subheadings.size(), 3u);
    // The three checks' subheadings are the last three in the working, in the order they were
    // pushed; false appends 不满足 and true appends 满足 after two spaces.
    EXPECT_EQ(subheadings[subheadings.size() - 3].text, "三相短路电流");
    EXPECT_EQ(subheadings[subheadings.size() - 2].text, "保护导体截面  不满足");
    EXPECT_EQ(subheadings.back().text, "满足全部校验的最小截面  满足");
    const auto tables = blocksOf<SheetTable>(working);
    // There is one table per check, each holding its rows unchanged.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].rows,
              (std::vector<std::vector<std::string>>{{"Ik3", "12.40 kA"}, {"ip", "26.1 kA"}}));
    const auto paragraphs = blocksOf<SheetParagraph>(working);
    // The last 依据 paragraph belongs to the protective conductor, because the final check's empty
    // basis adds none.
    EXPECT_EQ(paragraphs.back().text, "依据：IEC 60364-5-54 表54.2");
    const SheetTable basis = blocksOf<SheetTable>(sectionNamed(sheet, kSheetBasisHeading)).at(0);
    // Two rows join the three standard rows, one for each check with basis text; each holds the
    // basis text, an empty column and the check's title.
    ASSERT_EQ(basis.rows.size(), 5u);
    EXPECT_EQ(basis.rows[3], (std::vector<std::string>{"IEC 60909-0:2016 第 6.3.3、7.1.1 条", "",
                                                       "三相短路电流"}));
}

// The expected texts take the cores from 3+1芯, 3+2芯, 4+1芯, 4芯 or 单芯 in the name, with smaller
// cores that follow the main size (150 to 70, 35 to 16, 240 to 120); a size with no pairing, such
// as 2.5 for 3+1, gives no designation.
TEST(CableDesignation, AsDesignersWriteIt) {
    struct Case {
        const char* name;
        const char* type;
        long double section;
        std::optional<std::string> expected;
    } cases[] = {
        {"four equal cores", "YJV-0.6／1kV 4芯铜电缆", 95, "YJV-0.6/1kV 4×95"},
        {"one smaller core", "YJV-0.6／1kV 3+1芯铜电缆", 150, "YJV-0.6/1kV 3×150+1×70"},
        {"two smaller cores", "VV-0.6／1kV 3+2芯铜电缆", 35, "VV-0.6/1kV 3×35+2×16"},
        {"four and one", "YJV22-0.6／1kV 4+1芯铜电缆", 240, "YJV22-0.6/1kV 4×240+1×120"},
        {"single core", "YJLV-0.6／1kV 单芯铝电缆", 2.5L, "YJLV-0.6/1kV 1×2.5"},
        {"no pairing for the size", "YJV-0.6／1kV 3+1芯铜电缆", 2.5L, std::nullopt},
        {"no cores in the name", "我的电缆", 95, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cableDesignation(c.type, c.section), c.expected);
    }
    // With no designation, chosenCableText falls back to the type name followed by the section in
    // mm².
    EXPECT_EQ(chosenCableText("我的电缆", 95), "我的电缆，截面 95 mm²");
}
