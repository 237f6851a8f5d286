// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule sizes a row exactly as kelvane-calc does: as a single run of
// the same circuit, and as `kelvane-calc --batch` of the board's own file.
// One row is worked out by hand from the cable's numbers.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boardfixture.h"
#include "common/numberformat.h"
#include "kelvane/board/core/board.h"
#include "kelvane/board/core/boardfile.h"
#include "kelvane/board/core/rowresult.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/kelvanecalc.h"

namespace kelvaneboard {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome kelvaneCalc(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    std::ostringstream out, err;
    const int status = kelvanecalc::runKelvaneCalc(args, out, err, dir.string());
    return {status, out.str(), err.str()};
}

// Three circuits as a designer writes them: automatic breaker, a coefficient
// from the laying columns (coef empty), a breaker, phase and medium typed;
// the board's own note and "_用途" column, which the batch reads past.
const std::string kBoard =
    "\xEF\xBB\xBF# name=AP1 照明配电箱\r\n"
    "id,_用途,phase,power,cos,breaker,ki,type,length,drop,medium,temp,coef,arrangement,circuits\r\n"
    "WL1,照明,三相,26.3264,0.8,,10,T,100,5,土壤,25,0.7,,\r\n"
    "WL2,\"空调, 二楼\",三相,40,0.85,,10,T,80,4,,30,,bunched,4\r\n"
    "WL3,插座,B相,12,0.9,100,5,T,60,4,空气,35,0.8,,\r\n";

TEST(BoardBatch, AHandWorkedRow) {
    const boardtest::TempLibrary lib("hand");
    Board board(readBoard(kBoard));
    BoardCalculator calculator(lib.lib());
    const RowResult r = calculator.compute(board, 0);
    ASSERT_TRUE(r.computed) << r.message;
    // Ijs = 26.3264 / (0.8 × 1.732 × 0.38) = 50 A; 1.1 × 50 = 55 → setting 60 A.
    EXPECT_EQ(r.Ijs, "50.00");
    EXPECT_EQ(r.breaker, "60");
    EXPECT_TRUE(r.automaticBreaker);
    // Drop at 16 mm²: (0.8 × 1.15 + 0.6 × 0.08) × 50 × 1.732 / 3800 = 0.02206 %/m,
    // 5 % reaches 226.7 m ≥ 100 m.
    EXPECT_EQ(r.dropSection, "16");
    EXPECT_TRUE(r.dropOk);
    // Trip at 16 mm²: 220000 / (√(3.45² + 0.16²) × 60 × 10 × 1.3) = 81.7 m < 100;
    // at 25 mm²: 220000 / (2.1859 × 780) = 129.0 m.
    EXPECT_EQ(r.sensSection, "25");
    EXPECT_TRUE(r.sensOk);
    // Rating at 16 mm²: 106 × 25 × 0.7 / 25 / 1.1 = 67.45 > 60.
    EXPECT_EQ(r.ratingSection, "16");
    EXPECT_TRUE(r.ratingOk);
    EXPECT_EQ(r.chosenSection, "25");
    EXPECT_EQ(r.governing, "灵敏度");
    // At 25 mm²: (0.8 × 0.727 + 0.6 × 0.08) × 50 × 100 × 1.732 / 3800 = 1.4348 %.
    EXPECT_EQ(r.dropPercent, "1.435");
    // Bunched, four circuits: 0.65 (IEC 60364-5-52 Table B.52.17, item 1), in air.
    const RowResult laid = calculator.compute(board, 1);
    ASSERT_TRUE(laid.computed) << laid.message;
    EXPECT_EQ(laid.coefficient, "0.65");
    EXPECT_TRUE(laid.coefficientWorkedOut);
    EXPECT_EQ(laid.mediumIndex, 1);
}

// The batch row of a single run's JSON, in the board's words.
struct Single {
    std::string Ijs, breaker, drop, sens, rating, chosen, governing;
    bool dropOk, sensOk, ratingOk;
};

Single singleRun(const std::vector<std::string>& options, const std::filesystem::path& dir) {
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--type", "T", "--format", "json"});
    const Outcome o = kelvaneCalc(args, dir);
    EXPECT_EQ(o.status, 0) << o.err;
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(o.out)).object();
    const auto number = [](const QJsonValue& v) { return common::formatGeneral(v.toDouble()); };
    // The report's third line shows the current as the schedule does: "... Ijs = 50.00A".
    const std::string line3 = doc["report"].toArray()[2].toString().toStdString();
    const std::string current = line3.substr(line3.rfind(' ') + 1);
    std::string governing = doc["governing"].toString().toStdString();
    for (const auto& [en, zh] : std::map<std::string, std::string>{
             {"drop", "压降"}, {"sensitivity", "灵敏度"}, {"rating", "载流量"}}) {
        if (const auto at = governing.find(en); at != std::string::npos)
            governing.replace(at, en.size(), zh);
    }
    return {current.substr(0, current.size() - 1),
            number(doc["inputs"].toObject()["breaker"]),
            number(doc["drop"].toObject()["section"]),
            number(doc["sens"].toObject()["section"]),
            number(doc["rating"].toObject()["section"]),
            number(doc["chosen"].toObject()["section"]),
            governing,
            doc["drop"].toObject()["ok"].toBool(),
            doc["sens"].toObject()["ok"].toBool(),
            doc["rating"].toObject()["ok"].toBool()};
}

TEST(BoardBatch, RowsAreWhatSingleRunsAndTheBatchGive) {
    const boardtest::TempLibrary lib("equal");
    lib.write("board.csv", kBoard);
    Board board(readBoard(kBoard));
    BoardCalculator calculator(lib.lib());

    const std::vector<std::vector<std::string>> options = {
        {"--phase", "三相", "--power", "26.3264", "--cos", "0.8", "--ki", "10", "--length", "100",
         "--drop", "5", "--medium", "土壤", "--temp", "25", "--coef", "0.7"},
        {"--phase", "三相", "--power", "40", "--cos", "0.85", "--ki", "10", "--length", "80",
         "--drop", "4", "--temp", "30", "--arrangement", "bunched", "--circuits", "4"},
        {"--phase",  "B相",  "--power", "12",       "--cos",  "0.9",    "--breaker",
         "100",      "--ki", "5",       "--length", "60",     "--drop", "4",
         "--medium", "空气", "--temp",  "35",       "--coef", "0.8"},
    };
    const Outcome batch = kelvaneCalc({"--batch", (lib.dir() / "board.csv").string()}, lib.dir());
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err, "");
    const std::vector<kelvanecalc::CsvRow> rows = kelvanecalc::parseCsv(batch.out);
    ASSERT_EQ(rows.size(), 4u) << batch.out;
    const std::vector<std::string>& header = rows[0].cells;
    const auto cell = [&](std::size_t row, const std::string& name) {
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << name;
        return rows[row].cells.at(static_cast<std::size_t>(at - header.begin()));
    };
    const auto flag = [](bool ok) { return std::string(ok ? "true" : "false"); };

    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        const RowResult b = calculator.compute(board, r);
        ASSERT_TRUE(b.computed) << b.message;
        const Single s = singleRun(options[static_cast<std::size_t>(r)], lib.dir());
        EXPECT_EQ(b.Ijs, s.Ijs);
        EXPECT_EQ(b.breaker, s.breaker);
        EXPECT_EQ(b.dropSection, s.drop);
        EXPECT_EQ(b.dropOk, s.dropOk);
        EXPECT_EQ(b.sensSection, s.sens);
        EXPECT_EQ(b.sensOk, s.sensOk);
        EXPECT_EQ(b.ratingSection, s.rating);
        EXPECT_EQ(b.ratingOk, s.ratingOk);
        EXPECT_EQ(b.chosenSection, s.chosen);
        EXPECT_EQ(b.governing, s.governing);

        const std::size_t row = static_cast<std::size_t>(r) + 1;
        EXPECT_EQ(cell(row, "id"), "WL" + std::to_string(r + 1));
        EXPECT_EQ(cell(row, "Ijs"), b.Ijs);
        EXPECT_EQ(cell(row, "breaker"), b.breaker);
        EXPECT_EQ(cell(row, "dropSection"), b.dropSection);
        EXPECT_EQ(cell(row, "dropOk"), flag(b.dropOk));
        EXPECT_EQ(cell(row, "sensSection"), b.sensSection);
        EXPECT_EQ(cell(row, "sensOk"), flag(b.sensOk));
        EXPECT_EQ(cell(row, "ratingSection"), b.ratingSection);
        EXPECT_EQ(cell(row, "ratingOk"), flag(b.ratingOk));
        EXPECT_EQ(cell(row, "chosenSection"), b.chosenSection);
        EXPECT_EQ(cell(row, "coef"), b.coefficient);
    }

    // Saved by the schedule, the file reads the same and the batch gives the same.
    lib.write("saved.csv", writeBoard(board.file()));
    const Outcome again = kelvaneCalc({"--batch", (lib.dir() / "saved.csv").string()}, lib.dir());
    EXPECT_EQ(again.out, batch.out);
    EXPECT_EQ(readBoard(writeBoard(board.file())), readBoard(kBoard));
}

// A row the batch refuses is refused by the schedule too, which says why in
// the window's words: the column by its title and the value given.
TEST(BoardBatch, ARowThatCannotBeComputedSaysWhyInChinese) {
    const boardtest::TempLibrary lib("bad");
    struct Case {
        std::string cells;  // id,power,cos,type,coef,arrangement,circuits,medium
        std::string message;
    };
    const std::vector<Case> cases{
        {"WL1,abc,0.8,T,,,,", "输入有误：“Pjs”的值“abc”应为 0 或以上的负荷功率（kW）"},
        {"WL2,10,0.83,T,,,,", "输入有误：“cos φ”的值“0.83”应为 0.05 至 1、步长 0.05 的功率因数"},
        {"WL3,10,0.8,NoSuchType,,,,", "无法计算：电缆数据文件“" +
                                          (lib.lib() / "NoSuchType.TXT").string() +
                                          "”无法读取（文件不存在）"},
        {"WL4,10,0.8,T,0.7,bunched,4,", "输入有误：“校正系数”不能与“敷设方式”同时给出"},
        {"WL5,10,0.8,T,,bunched,,", "输入有误：给出“敷设方式”时还须给出“回路数”"},
        {"WL6,10,0.8,,,,,", "输入有误：未选电缆型号"},
        {"WL7,10,0.8,T,,bunched,4,土壤", "输入有误：“敷设”与敷设方式所定的介质不符"},
    };
    std::string text = "id,power,cos,type,coef,arrangement,circuits,medium\r\n";
    for (const Case& c : cases) text += c.cells + "\r\n";
    lib.write("bad.csv", text);
    Board board(readBoard(text));
    BoardCalculator calculator(lib.lib());
    const Outcome batch = kelvaneCalc({"--batch", (lib.dir() / "bad.csv").string()}, lib.dir());
    for (std::size_t r = 0; r < cases.size(); ++r) {
        SCOPED_TRACE(cases[r].cells);
        const RowResult b = calculator.compute(board, static_cast<int>(r));
        EXPECT_FALSE(b.computed);
        EXPECT_EQ(b.message, cases[r].message);
        // The batch refuses the same line, in its own English.
        EXPECT_NE(batch.err.find(":" + std::to_string(r + 2) + ": "), std::string::npos)
            << batch.err;
    }
}

// A cable table that stops early still sizes the row on the records before
// the stop, as the batch does, and the row warns of it in Chinese.
TEST(BoardBatch, ARowOnATableThatStopsEarlyWarnsInChinese) {
    const boardtest::TempLibrary lib("stop");
    lib.write("LIB/S.txt", std::string(boardtest::kCableT).substr(0, 119) + "35 x\r\n");
    Board board(readBoard("id,power,cos,type,length\r\nWL1,10,0.8,S,20\r\n"));
    BoardCalculator calculator(lib.lib());
    const RowResult r = calculator.compute(board, 0);
    ASSERT_TRUE(r.computed) << r.message;
    EXPECT_TRUE(r.message.starts_with("注意：电缆数据文件在第 3 条记录处中断（")) << r.message;
    EXPECT_TRUE(r.message.ends_with("），只用了其前 2 条记录")) << r.message;
}

}  // namespace
}  // namespace kelvaneboard
