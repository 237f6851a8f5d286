// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation sheet on paper: written as a PDF by the sheet writer and
// read back with poppler (pdftotext -layout, pdffonts), as a checker would
// find it: its pages and footers, the title block, every section, each report
// line's numbers in order, every font embedded.

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "kelvane/core/cabletypeloader.h"
#include "kelvane/core/calculationsheet.h"
#include "kelvane/core/resultreport.h"
#include "kelvane/core/startinputs.h"
#include "kelvane/sheet/sheetwriter.h"
#include "pdfpoppler.h"

using namespace kelvane;

namespace {

// Some sections of the sample library's YJV 4-core copper cable, 4 ... 120 mm².
constexpr std::string_view kYjv =
    "4 13.6 270 42 45 5.8783 0.102 11.7565 0.204 30 25 0.7 1.2 90\r\n"
    "6 14.9 362 53 56 3.9274 0.097 7.8547 0.194 30 25 0.7 1.2 90\r\n"
    "10 17 539 75 76 2.3336 0.091 4.6671 0.182 30 25 0.7 1.2 90\r\n"
    "16 19.3 796 100 100 1.4666 0.086 2.9331 0.172 30 25 0.7 1.2 90\r\n"
    "25 23.1 1206 126 123 0.9273 0.085 1.8547 0.17 30 25 0.7 1.2 90\r\n"
    "35 25.7 1620 157 152 0.6686 0.083 1.3373 0.166 30 25 0.7 1.2 90\r\n"
    "50 29.4 2253 191 181 0.4941 0.083 0.9883 0.166 30 25 0.7 1.2 90\r\n"
    "70 33.5 3085 245 229 0.3427 0.077 0.6854 0.154 30 25 0.7 1.2 90\r\n"
    "95 37.3 4085 297 274 0.2475 0.077 0.495 0.154 30 25 0.7 1.2 90\r\n"
    "120 41.2 5116 345 314 0.1969 0.075 0.3937 0.15 30 25 0.7 1.2 90\r\n";

// One calculated circuit and its sheet.
struct SheetCircuit {
    // Records parsed from kYjv; the calculation, the sheet and part() all refer to them.
    TCableString cables;
    CalculationInputs in;
    ChartData chart;
    CalculationResult result;
    CalculationSheet sheet;

    // The line length reaches the inputs in the initializer list, before the body calculates.
    SheetCircuit(long double lineLength, const TitleBlock& title) : in(startInputs(lineLength)) {
        loadCableRecords(kYjv, cables);
        // The user name is set before calculate, so the inputs are complete when the result is
        // made.
        in.userName = title.calculatedBy.name;
        result = calculate(cables, in, chart);
        SheetSource source;
        source.titleBlock = title;
        source.cableTypeName = "YJV-0.6／1kV 4芯铜电缆";
        source.cableFileName = "YJV-0.6／1kV 4芯铜电缆.txt";
        source.cables = &cables;
        source.inputs = &in;
        source.result = &result;
        // A copper XLPE withstand check over every section is attached, so the sheet gets a
        // withstand part.
        const WithstandInputs withstand{
            8, 0.1L, WithstandK::forKind({ConductorMaterial::Copper, InsulationMaterial::Xlpe})};
        source.withstand = SheetWithstand{withstand, checkWithstand(sectionsOf(cables), withstand)};
        sheet = calculationSheet(source);
    }
    sheet::SheetDocumentPart part() const {
        // The part points at this object's sheet and chart, so the circuit must outlive every part
        // made from it.
        return {&sheet, &chart, {in.lineLength, in.Ijs, in.Idz, in.voltageDrop}};
    }
};

TitleBlock sampleTitle() {
    TitleBlock t;
    t.project = "滨江花园二期";
    t.subproject = "3号楼配电";
    t.stage = "施工图设计";
    t.number = "JS-DQ-0417";
    t.calculatedBy = {"李明", "2026-12-17"};
    t.checkedBy = {"王芳", "2026-12-18"};
    t.approvedBy = {"赵强", ""};
    return t;
}

// Every page is checked for the first two fields joined by a space and for the third.
const sheet::SheetFooter kFooter{QStringLiteral("Kelvane"), QStringLiteral("1.1"),
                                 QStringLiteral("2026-12-17")};

// Unsigned integers and decimals in text order; "154.38A/1.1=140.35A" gives "154.38", "1.1" and
// "140.35".
QStringList numbersOf(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]+)?"));
    QStringList found;
    for (auto it = number.globalMatch(text); it.hasNext();) found << it.next().captured();
    return found;
}

// True when some line of `pages` holds `numbers` in this order.
bool someLineHolds(const QStringList& pages, const QStringList& numbers) {
    for (const QString& page : pages) {
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            const QStringList there = numbersOf(line);
            qsizetype at = 0;
            for (const QString& n : numbers) {
                at = there.indexOf(n, at);
                if (at < 0)
                    break;
                ++at;
            }
            // An empty list passes on the first line seen, but still fails when there are no
            // pages.
            if (at > 0 || numbers.isEmpty())
                return true;
        }
    }
    return false;
}

}  // namespace

// All slots write into one temporary directory, each under its own file name.
class SheetWriterTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The PDF of `parts`, read back as -layout pages; empty when it fails.
    QStringList written(const std::vector<sheet::SheetDocumentPart>& parts, const QString& name) {
        const QByteArray pdf =
            sheet::calculationSheetsPdf(parts, kFooter, QStringLiteral("计算书"));
        QFile file(dir.filePath(name));
        // A failed open or short write returns no pages, which the callers' non-empty checks turn
        // into a failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
            return {};
        file.close();
        // A failing pdftotext run also yields an empty list.
        return poppler::layoutPages(dir.filePath(name)).value_or(QStringList());
    }

  private slots:
    void initTestCase() {
        // Skipping in initTestCase skips every slot, since all of them read the PDF back with
        // these tools.
        if (!poppler::available())
            QSKIP("pdftotext and pdffonts (poppler-utils) are not installed");
        QVERIFY(dir.isValid());
    }

    // Every page carries its footer with the right count; the first page the
    // title block as typed; the sections follow in their order.
    void pagesTitleBlockAndSections() {
        const SheetCircuit circuit(150, sampleTitle());
        const QStringList pages = written({circuit.part()}, QStringLiteral("one.pdf"));
        QVERIFY(pages.size() >= 2);
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // Page i + 1 of the count, e.g. "第1页 共3页"; all pages of the document share the total.
            const QString footer = QStringLiteral("第%1页 共%2页").arg(i + 1).arg(pages.size());
            QVERIFY2(pages[i].contains(footer), qPrintable(footer));
            QVERIFY(pages[i].contains(QStringLiteral("Kelvane 1.1")));
            QVERIFY(pages[i].contains(QStringLiteral("2026-12-17")));
        }
        const QString first = pages.first();
        // The expected type is written with an ASCII slash, although the source type name has a
        // full-width one.
        for (const char* entry :
             {"低压电缆截面选择计算书", "YJV-0.6/1kV 4×", "工程名称", "滨江花园二期", "子项",
              "3号楼配电", "设计阶段", "施工图设计", "编号", "JS-DQ-0417", "计算", "李明", "校对",
              "王芳", "2026-12-18", "审核", "赵强"}) {
            QVERIFY2(first.contains(QString::fromUtf8(entry)), entry);
        }
        // Joined so one search spans pages; starting each search at the last heading's position
        // requires the headings in this order.
        const QString all = pages.join(QLatin1Char('\f'));
        qsizetype at = 0;
        for (const char* heading : {kSheetBasisHeading, kSheetInputsHeading, kSheetWorkingHeading,
                                    kSheetConclusionHeading, kSheetChartHeading}) {
            const qsizetype found = all.indexOf(QString::fromUtf8(heading), at);
            QVERIFY2(found >= 0, heading);
            at = found;
        }
        for (const char* clause :
             {"GB 50054-2011", "第6.2.4条", "第6.3.3条", "第6.2.3条", "GB 50217-2018", "表43A"}) {
            QVERIFY2(all.contains(QString::fromUtf8(clause)), clause);
        }
    }

    // Each line of the report the sheet quotes stands on the paper with its
    // numbers in their order.
    void reportLinesNumbersInOrder() {
        const SheetCircuit circuit(150, sampleTitle());
        const QStringList pages = written({circuit.part()}, QStringLiteral("report.pdf"));
        QVERIFY(!pages.isEmpty());
        // The report must have exactly kReportLineCount lines; empty ones are skipped as having
        // nothing to find.
        const std::vector<std::string> report =
            resultReportLines(circuit.cables, circuit.in, circuit.result);
        QCOMPARE(report.size(), std::size_t(kReportLineCount));
        for (const std::string& line : report) {
            const QString text = QString::fromStdString(line);
            if (text.isEmpty())
                continue;
            // Only the numbers, in order on one PDF line, are compared; the words around them are
            // not.
            QVERIFY2(someLineHolds(pages, numbersOf(text)), qPrintable(text));
        }
    }

    void everyFontIsEmbedded() {
        const SheetCircuit circuit(150, sampleTitle());
        // The write must succeed before the fonts of that same file are read.
        QVERIFY(!written({circuit.part()}, QStringLiteral("fonts.pdf")).isEmpty());
        const auto fonts = poppler::fonts(dir.filePath(QStringLiteral("fonts.pdf")));
        QVERIFY(fonts);
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!fonts->isEmpty());
        for (const poppler::Font& font : *fonts) QVERIFY2(font.embedded, qPrintable(font.name));
    }

    // Sheets of several circuits in one document: each starts on a page of
    // its own and the pages are counted through.
    void severalSheetsInOneDocument() {
        // The second sheet differs only in its subproject, so its pages can be told apart.
        TitleBlock second = sampleTitle();
        second.subproject = "地下车库";
        const SheetCircuit a(150, sampleTitle());
        const SheetCircuit b(60, second);
        const QStringList one = written({a.part()}, QStringLiteral("a.pdf"));
        const QStringList both = written({a.part(), b.part()}, QStringLiteral("ab.pdf"));
        QVERIFY(!one.isEmpty());
        QVERIFY(both.size() > one.size());
        const QString title = QStringLiteral("低压电缆截面选择计算书");
        // The page right after the first sheet's pages must be the second sheet's first page, so
        // the second sheet starts on a page of its own.
        QVERIFY(both[one.size()].contains(QStringLiteral("地下车库")));
        QVERIFY(both[one.size()].contains(title));
        for (qsizetype i = 0; i < one.size(); ++i)
            QVERIFY(!both[i].contains(QStringLiteral("地下车库")));
        // The last page's number equals the total, so pages are counted through both sheets.
        QVERIFY(both.last().contains(QStringLiteral("第%1页 共%1页").arg(both.size())));
    }
};

QTEST_MAIN(SheetWriterTest)
#include "sheetwriter_test.moc"
