// SPDX-License-Identifier: GPL-3.0-or-later
// The board's source, kept in its "# key=value" notes under kelvane-calc's
// option names, is every row's source in the batch and in the schedule alike:
// the same as giving it on the command line, unless the row gives its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>

#include "boardfixture.h"
#include "common/numberformat.h"
#include "kelvane/board/core/board.h"
#include "kelvane/board/core/boardfile.h"
#include "kelvane/board/core/rowresult.h"
#include "kelvane/cli/csvtable.h"
#include "kelvane/cli/kelvanecalc.h"

namespace kelvaneboard {
namespace {

struct Batch {
    int status;
    std::vector<kelvanecalc::CsvRow> rows;
    std::string err;

    std::string cell(std::size_t row, const std::string& name) const {
        const std::vector<std::string>& header = rows.at(0).cells;
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << name;
        return at == header.end()
                   ? std::string()
                   : rows.at(row).cells.at(static_cast<std::size_t>(at - header.begin()));
    }
};

Batch batch(const boardtest::TempLibrary& lib, const std::string& name, const std::string& text,
            std::vector<std::string> options = {}) {
    lib.write(name, text);
    options.insert(options.begin(), {"--batch", (lib.dir() / name).string()});
    std::ostringstream out, err;
    const int status = kelvanecalc::runKelvaneCalc(options, out, err, lib.dir().string());
    return {status, kelvanecalc::parseCsv(out.str()), err.str()};
}

// A 1000 kVA transformer (uk 6 %, Pk 10.3 kW) feeds the board; WL2 is fed
// through a loop impedance of its own.
const std::string kHeader = "id,phase,power,cos,type,length,source-r,source-x\r\n";
const std::string kRows =
    "WL1,三相,30,0.8,T,120,,\r\n"
    "WL2,三相,30,0.8,T,120,40,20\r\n"
    "WL3,A相,8,0.9,T,200,,\r\n";
const std::string kNotes =
    "# name=AP1\r\n# source-kva=1000\r\n# source-uk = 6\r\n# source-pk=10.3\r\n";

TEST(BoardSource, TheNotesSourceIsEveryRowsUnlessTheRowGivesItsOwn) {
    const boardtest::TempLibrary lib("source");
    const Batch noted = batch(lib, "noted.csv", kNotes + kHeader + kRows);
    ASSERT_EQ(noted.status, 0) << noted.err;
    ASSERT_EQ(noted.rows.size(), 4u);
    // The same transformer on the command line, for the rows without a source.
    const Batch typed = batch(lib, "typed.csv",
                              kHeader + "WL1,三相,30,0.8,T,120,,\r\n" + "WL3,A相,8,0.9,T,200,,\r\n",
                              {"--source-kva", "1000", "--source-uk", "6", "--source-pk", "10.3"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    // The row's own source, without notes.
    const Batch own = batch(lib, "own.csv", kHeader + "WL2,三相,30,0.8,T,120,40,20\r\n");
    ASSERT_EQ(own.status, 0) << own.err;

    const std::vector<std::pair<std::size_t, std::pair<const Batch*, std::size_t>>> same{
        {1, {&typed, 1}}, {2, {&own, 1}}, {3, {&typed, 2}}};
    for (const auto& [row, other] : same) {
        SCOPED_TRACE(row);
        EXPECT_EQ(noted.rows[row].cells, other.first->rows.at(other.second).cells);
    }
    // The source changes what the rows give: WL1's fault current is the
    // transformer's, and not WL2's.
    EXPECT_FALSE(noted.cell(1, "faultCurrent").empty());
    EXPECT_NE(noted.cell(1, "faultCurrent"), noted.cell(2, "faultCurrent"));

    // The schedule sizes each row as the batch does.
    Board board(readBoard(kNotes + kHeader + kRows));
    BoardCalculator calculator(lib.lib());
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const RowResult b = calculator.compute(board, r);
        ASSERT_TRUE(b.computed) << b.message;
        const auto row = static_cast<std::size_t>(r) + 1;
        EXPECT_EQ(b.sensSection, noted.cell(row, "sensSection"));
        EXPECT_EQ(b.chosenSection, noted.cell(row, "chosenSection"));
        EXPECT_TRUE(b.withSource);
        EXPECT_EQ(b.faultCurrent, noted.cell(row, "faultCurrent"));
    }
    // The section meeting every check is a single run's, with the same source.
    std::ostringstream out, err;
    ASSERT_EQ(
        kelvanecalc::runKelvaneCalc(
            {"--phase", "三相", "--power", "30", "--cos", "0.8", "--type", "T", "--length", "120",
             "--source-kva", "1000", "--source-uk", "6", "--source-pk", "10.3", "--format", "json"},
            out, err, lib.dir().string()),
        0)
        << err.str();
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    const QJsonValue all = doc["allChecks"];
    const RowResult first = calculator.compute(board, 0);
    ASSERT_TRUE(all.isObject()) << out.str();
    EXPECT_EQ(first.allChecksSection, common::formatGeneral(all.toObject()["section"].toDouble()));
    // A source note edited in the schedule is read at once; taken out, the
    // rows go back to no source.
    ASSERT_TRUE(board.setNote("source-kva", "abc"));
    EXPECT_EQ(calculator.compute(board, 0).message,
              "输入有误：“变压器容量”的值“abc”应为大于 0 的额定容量（kVA）");
    for (const char* key : {"source-kva", "source-uk", "source-pk"}) board.setNote(key, "");
    const Batch bare = batch(lib, "bare.csv", writeBoard(board.file()));
    ASSERT_EQ(bare.status, 0) << bare.err;
    EXPECT_EQ(bare.rows[0].cells, own.rows[0].cells);  // WL2's source still asks for the columns
    EXPECT_EQ(calculator.compute(board, 0).sensSection, bare.cell(1, "sensSection"));
}

TEST(BoardSource, NotesAreKeptInPlaceAndEdited) {
    Board board(readBoard("# name=AP1\r\n# 备注 without a key\r\n#kp = 0.8\r\nid,power\r\n"));
    EXPECT_EQ(board.note("name"), "AP1");
    EXPECT_EQ(board.note("kp"), "0.8");
    EXPECT_EQ(board.note("kq"), "");
    EXPECT_FALSE(board.setNote("kp", "0.8"));  // the same value: no change, no rewrite
    EXPECT_TRUE(board.setNote("name", "AP2\r\n二层"));
    EXPECT_TRUE(board.setNote("kq", "0.9"));
    EXPECT_TRUE(board.setNote("kp", ""));
    EXPECT_EQ(board.notes(),
              (std::vector<std::string>{"# name=AP2  二层", "# 备注 without a key", "# kq=0.9"}));
}

}  // namespace
}  // namespace kelvaneboard
