// SPDX-License-Identifier: GPL-3.0-or-later
// The board being edited: cells by column name, rows in and out, new rows.

#include "kelvane/board/core/board.h"

#include <gtest/gtest.h>

#include "kelvane/board/core/boardcolumns.h"

namespace kelvaneboard {
namespace {

Board handMade() {
    // A file made by hand: options spelt as on the command line, a column the
    // schedule does not show, no "_用途".
    return Board(BoardFile{{},
                           {"ID", "--Power", "user", "type"},
                           {{"A", "1", "u1", "T"}, {"B", "2", "u2", "T"}, {"C", "3", "u3", "T"}}});
}

TEST(Board, CellsAreFoundByTheNameTheBatchReads) {
    Board b = handMade();
    EXPECT_EQ(b.text(1, "power"), "2");
    EXPECT_EQ(b.text(1, "id"), "B");
    EXPECT_EQ(b.text(1, "_用途"), "");
    // A cell of a missing column adds the column at the end; others keep theirs.
    EXPECT_TRUE(b.setText(1, "_用途", "照明\r\n二楼"));
    EXPECT_EQ(b.columns(), (std::vector<std::string>{"ID", "--Power", "user", "type", "_用途"}));
    EXPECT_EQ(b.text(1, "_用途"), "照明  二楼");
    EXPECT_FALSE(b.setText(1, "_用途", "照明  二楼"));
    EXPECT_FALSE(b.setText(0, "ki", ""));  // nothing to keep: no column
    EXPECT_EQ(b.columns().size(), 5u);
    const BoardFile f = b.file();
    EXPECT_EQ(f.rows[0], (BoardRow{"A", "1", "u1", "T", ""}));
    EXPECT_EQ(f.rows[1], (BoardRow{"B", "2", "u2", "T", "照明  二楼"}));
}

TEST(Board, RowsMoveAndComeBackWhereTheyWere) {
    Board b = handMade();
    const auto ids = [&b] {
        std::string s;
        for (int r = 0; r < b.rowCount(); ++r) s += b.text(r, "id");
        return s;
    };
    b.moveRow(0, 2);
    EXPECT_EQ(ids(), "BCA");
    b.moveRow(2, 0);
    EXPECT_EQ(ids(), "ABC");
    auto taken = b.takeRows(1, 2);
    EXPECT_EQ(ids(), "A");
    b.setText(0, "_用途", "x");  // a column added while the rows are out
    b.insertRows(1, std::move(taken));
    EXPECT_EQ(ids(), "ABC");
    EXPECT_EQ(b.text(2, "user"), "u3");
    EXPECT_EQ(b.text(2, "_用途"), "");
    EXPECT_THROW(b.moveRow(0, 3), std::out_of_range);
    EXPECT_THROW(b.takeRows(2, 2), std::out_of_range);
}

TEST(Board, NewRowsTakeKelvanesStartValuesAndAFreeName) {
    Board b = handMade();
    b.setText(0, "id", "WL1");
    b.setText(2, "id", "WL3");
    const BoardRow row = b.newRow("T");
    b.insertRows(3, {row});
    EXPECT_EQ(b.text(3, "id"), "WL2");
    EXPECT_EQ(b.text(3, "power"), "50");
    EXPECT_EQ(b.text(3, "cos"), "0.70");
    EXPECT_EQ(b.text(3, "phase"), "三相");
    EXPECT_EQ(b.text(3, "breaker"), "");  // chosen from the load current
    EXPECT_EQ(b.text(3, "ki"), "10");
    EXPECT_EQ(b.text(3, "type"), "T");
    EXPECT_EQ(b.text(3, "length"), "100");
    EXPECT_EQ(b.text(3, "drop"), "4.00");
    EXPECT_EQ(b.text(3, "medium"), "土壤");
    EXPECT_EQ(b.text(3, "temp"), "25");
    EXPECT_EQ(b.text(3, "coef"), "0.70");
    EXPECT_EQ(b.text(3, "user"), "");
    EXPECT_GE(b.columnIndex("_用途"), 0);  // the input columns it lacked
}

}  // namespace
}  // namespace kelvaneboard
