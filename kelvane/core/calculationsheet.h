// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation sheet (计算书) of one circuit, as content: what goes in each
// section, every formula in words and symbols and then with the numbers of
// the calculation filled in, each result with its verdict and its clause. A
// painter lays it out on paper (kelvane/sheet/); the window writes one sheet,
// the board schedule one section per circuit with the same content.
//
// Nothing is calculated here that the engine has not calculated: the numbers
// are those of the CalculationResult (and of the checks the user ran), in the
// formats the report uses, and the report's own lines are quoted as they
// stand, under the criterion they belong to.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kelvane/core/cablestring.h"
#include "kelvane/core/checktables.h"
#include "kelvane/core/correctioncoefficient.h"
#include "kelvane/core/selectionengine.h"
#include "kelvane/core/shortcircuitwithstand.h"

namespace kelvane {

// One signature field of the title block: who, and on which day.
struct SheetSignature {
    std::string name;
    std::string date;
    friend bool operator==(const SheetSignature&, const SheetSignature&) = default;
};

// The title block of the first page, as the user typed it.
struct TitleBlock {
    std::string project;          // 工程名称
    std::string subproject;       // 子项
    std::string stage;            // 设计阶段
    std::string number;           // 编号
    SheetSignature calculatedBy;  // 计算
    SheetSignature checkedBy;     // 校对
    SheetSignature approvedBy;    // 审核
    friend bool operator==(const TitleBlock&, const TitleBlock&) = default;
};

// The pieces a section is made of.
struct SheetSubheading {
    std::string text;
};
struct SheetParagraph {
    std::string text;
};
// A table: a header row and rows of as many cells.
struct SheetTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};
// One check: the formula in words, in symbols, with the numbers in, then
// the outcome against its limit and the clause it answers to.
struct SheetFormula {
    std::string title;    // "计算电压降"
    std::string words;    // 电压降 = √3 × 计算电流 × …
    std::string symbols;  // ΔU% = √3·Ijs·(R·cosφ + X·sinφ)·L / (10·Un)
    std::string filled;   // ΔU% = 1.732 × 108.53 × (…) × 100 / (10 × 380) = 2.871 %
    std::string outcome;  // 2.871 % ≤ ΔUy% = 4.00 %
    bool ok = false;
    std::string clause;  // GB 50054-2011 第6.2.4条
};
// Lines of the result report, quoted as they stand.
struct SheetReportLines {
    std::vector<std::string> lines;
};
// Where the result chart goes; the painter draws it from the chart data.
struct SheetChart {
    std::string caption;
};
using SheetBlock = std::variant<SheetSubheading, SheetParagraph, SheetTable, SheetFormula,
                                SheetReportLines, SheetChart>;

struct SheetSection {
    std::string heading;
    std::vector<SheetBlock> blocks;
};

struct CalculationSheet {
    std::string title;     // 电缆截面选择计算书
    std::string subtitle;  // the circuit: the cable type and the designation chosen
    TitleBlock titleBlock;
    std::vector<SheetSection> sections;
};

// The withstand check as the user ran it on this calculation.
struct SheetWithstand {
    WithstandInputs inputs;
    WithstandResult result;
};

// Everything one sheet is made from. The checks are present only when the
// user ran them for this calculation.
struct SheetSource {
    TitleBlock titleBlock;
    std::string cableTypeName;  // as the type box shows it
    std::string cableFileName;  // the data file it was read from
    const TCableString* cables = nullptr;
    const CalculationInputs* inputs = nullptr;
    const CalculationResult* result = nullptr;
    // The coefficient's derivation, when the calculator gave the coefficient
    // the calculation ran with.
    std::optional<CorrectionCoefficient> coefficient;
    std::optional<SheetWithstand> withstand;
    // Further checks run on this calculation, as their tables (the upstream
    // source and the short-circuit checks, the protective conductor): each
    // joins the working with its rows, verdict and clause, and its clause
    // the basis.
    std::vector<CheckTable> checks;
};

// The section headings, in order (the board schedule and the tests find them).
inline constexpr const char* kSheetBasisHeading = "一、计算依据";
inline constexpr const char* kSheetInputsHeading = "二、原始资料";
inline constexpr const char* kSheetWorkingHeading = "三、计算过程";
inline constexpr const char* kSheetConclusionHeading = "四、结论";
inline constexpr const char* kSheetChartHeading = "五、各截面计算结果图";

// The sheet of a completed calculation. `source`'s pointers must be set.
CalculationSheet calculationSheet(const SheetSource& source);

// The cable as the sheet's conclusion writes it: the designation when the type
// name tells the cores, else the type name and the section in mm².
std::string chosenCableText(std::string_view typeName, long double section);

}  // namespace kelvane
