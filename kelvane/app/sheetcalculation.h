// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Kelvane keeps of its last completed calculation for the calculation
// sheet: the inputs, the cable table it ran on (the user may load another type
// afterwards), the result, and the checks run on it since. sheetPdf() makes
// the sheet of it.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/cablerecord.h"
#include "kelvane/core/calculationsheet.h"
#include "kelvane/core/chartdata.h"
#include "kelvane/core/selectionengine.h"

namespace kelvane {

struct SheetCalculation {
    CalculationInputs inputs;
    std::vector<CableRecord> records;  // the table the calculation ran on
    std::string typeName;              // as the type box showed it
    std::string fileName;              // its data file, without the folder
    CalculationResult result;
    // The calculator's derivation when the coefficient came from it.
    std::optional<CorrectionCoefficient> coefficient;
    // The withstand check, once the user has run it on this calculation.
    std::optional<SheetWithstand> withstand;
    // The other tables of 上级电源与短路校验… as it last showed them on this
    // calculation (source, protective conductor, standard rating, all checks).
    std::vector<CheckTable> checks;
};

// The sheet of `calculation` as a PDF: `titleBlock` on its first page, `chart`
// (the chart data of the same calculation) drawn in it, `version` and `day`
// in every footer.
QByteArray sheetPdf(const SheetCalculation& calculation, const TitleBlock& titleBlock,
                    const ChartData& chart, const QString& version, const QDate& day);

// The name the save dialog proposes for the sheet of a `typeName` cable made
// on `day`: "<type> 计算书 <yyyy-MM-dd>.pdf", with the characters a file name
// cannot hold written as "-".
QString sheetFileName(const QString& typeName, const QDate& day);

}  // namespace kelvane
