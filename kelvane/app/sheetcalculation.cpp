// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/sheetcalculation.h"

#include "kelvane/chart/leveloutlines.h"
#include "kelvane/core/cablestring.h"
#include "kelvane/sheet/sheetwriter.h"
#include "qtcommon/qstrings.h"

namespace kelvane {

QByteArray sheetPdf(const SheetCalculation& calculation, const TitleBlock& titleBlock,
                    const ChartData& chart, const QString& version, const QDate& day) {
    TCableString cables;
    for (const CableRecord& record : calculation.records) {
        cables.AddRecord(record);
    }
    SheetSource source;
    source.titleBlock = titleBlock;
    source.cableTypeName = calculation.typeName;
    source.cableFileName = calculation.fileName;
    source.cables = &cables;
    source.inputs = &calculation.inputs;
    source.result = &calculation.result;
    source.coefficient = calculation.coefficient;
    source.withstand = calculation.withstand;
    source.checks = calculation.checks;
    const CalculationSheet sheet = calculationSheet(source);

    const CalculationInputs& in = calculation.inputs;
    const sheet::SheetDocumentPart part{.sheet = &sheet,
                                        .chart = &chart,
                                        .levels = {in.lineLength, in.Ijs, in.Idz, in.voltageDrop}};
    return sheet::calculationSheetsPdf({part},
                                       {.program = QStringLiteral("Kelvane"),
                                        .version = version,
                                        .date = day.toString(QStringLiteral("yyyy-MM-dd"))},
                                       qtcommon::toQString(sheet.title));
}

QString sheetFileName(const QString& typeName, const QDate& day) {
    QString name = typeName.trimmed();
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) {
            c = QLatin1Char('-');
        }
    }
    if (!name.isEmpty()) {
        name += QLatin1Char(' ');
    }
    return name + QStringLiteral("计算书 ") + day.toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".pdf");
}

}  // namespace kelvane
