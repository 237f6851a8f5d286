// SPDX-License-Identifier: GPL-3.0-or-later
// The grid model's row operations, run on the model alone with Qt's model
// tester watching every change.
#include <QAbstractItemModelTester>
#include <QTest>

#include "common/runtimeerror.h"
#include "lumoset/cablegridmodel.h"

using lumoset::CableGridModel;

namespace {

// A grid whose rows are told apart by a letter in every cell ("a0" .. "a13"),
// so a test sees whole rows move.
void fill(CableGridModel& model, const QString& letters) {
    // Cells are the row's letter and its column, e.g. row 'b', column 3 gives "b3".
    std::vector<lumoset::TextRow> rows;
    for (QChar letter : letters) {
        lumoset::TextRow row;
        for (int c = 0; c < lumoset::kColumnCount; ++c) {
            row[static_cast<std::size_t>(c)] = QString(letter).toStdString() + std::to_string(c);
        }
        rows.push_back(row);
    }
    // After the reset the model holds one empty row, which row 0 fills; with no letters it stays,
    // so the empty grid has one empty row.
    model.loadFileText("");  // through a reset, as the window does
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Inserting at r, which equals the row count, appends the next row.
        if (r > 0)
            model.insertEmptyRow(static_cast<int>(r));
        for (int c = 0; c < lumoset::kColumnCount; ++c) {
            model.setData(model.index(static_cast<int>(r), c),
                          QString::fromStdString(rows[r][static_cast<std::size_t>(c)]));
        }
    }
}

// The rows as their letters; "_" for an empty row. Fails on a torn row.
QString letters(const CableGridModel& model) {
    QString out;
    for (int r = 0; r < model.rowCount(); ++r) {
        // An empty first cell marks an empty row, so every other cell must be empty too.
        const QString first = model.text(r, 0);
        const QString letter = first.isEmpty() ? QStringLiteral("_") : first.left(1);
        for (int c = 0; c < CableGridModel::ColumnCount; ++c) {
            const QString expected = first.isEmpty() ? QString() : letter + QString::number(c);
            // The message can never equal an expected string, so the comparison fails and names
            // the row.
            if (model.text(r, c) != expected)
                return QStringLiteral("torn row %1").arg(r);
        }
        out += letter;
    }
    return out;
}

std::vector<std::string> sections(const CableGridModel& model) {
    std::vector<std::string> out;
    for (int r = 0; r < model.rowCount(); ++r) out.push_back(model.grid().cell(r, 0));
    return out;
}

}  // namespace

class CableGridModelTest : public QObject {
    Q_OBJECT
  private slots:
    // selected is the row the operation returns; −1 when it returns none.
    void rowOperation_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("selected");  // -1: the operation did nothing

        // The insert cases report their own row; the model's insert returns nothing here.
        QTest::newRow("insert at the first row") << "abc"
                                                 << "insert" << 0 << "_abc" << 0;
        QTest::newRow("insert in the middle") << "abc"
                                              << "insert" << 1 << "a_bc" << 1;
        QTest::newRow("insert at the last row") << "abc"
                                                << "insert" << 2 << "ab_c" << 2;
        QTest::newRow("insert on the empty grid") << ""
                                                  << "insert" << 0 << "__" << 0;
        QTest::newRow("delete the first row") << "abc"
                                              << "delete" << 0 << "bc" << 0;
        QTest::newRow("delete in the middle") << "abc"
                                              << "delete" << 1 << "ac" << 1;
        // Deleting the last row selects the new last row.
        QTest::newRow("delete the last row") << "abc"
                                             << "delete" << 2 << "ab" << 1;
        // Deleting the only row leaves one empty row, selected.
        QTest::newRow("delete the only row") << "a"
                                             << "delete" << 0 << "_" << 0;
        // Moving a row swaps it with its neighbour, and the returned row is where it landed.
        QTest::newRow("down from the first row") << "abc"
                                                 << "down" << 0 << "bac" << 1;
        QTest::newRow("down from the middle") << "abc"
                                              << "down" << 1 << "acb" << 2;
        // Down on the last row and up on the first return nothing and leave the grid as it was.
        QTest::newRow("down on the last row") << "abc"
                                              << "down" << 2 << "abc" << -1;
        QTest::newRow("up on the first row") << "abc"
                                             << "up" << 0 << "abc" << -1;
        QTest::newRow("up from the second row") << "abc"
                                                << "up" << 1 << "bac" << 0;
        QTest::newRow("up from the last row") << "abc"
                                              << "up" << 2 << "acb" << 1;
    }
    void rowOperation() {
        QFETCH(QString, grid);
        QFETCH(QString, operation);
        QFETCH(int, row);
        QFETCH(QString, after);
        QFETCH(int, selected);

        CableGridModel model;
        // Made before fill, so the reset, inserts and edits are all checked against the model
        // contract and any breach fails the test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(model, grid);
        std::optional<int> result;
        if (operation == "insert") {
            model.insertEmptyRow(row);
            result = row;
        } else if (operation == "delete") {
            result = model.deleteRow(row);
        } else if (operation == "down") {
            result = model.moveRowDown(row);
        } else {
            result = model.moveRowUp(row);
        }
        QCOMPARE(letters(model), after);
        // value_or(−1) maps an operation that selected nothing to the table's −1.
        QCOMPARE(result.value_or(-1), selected);
    }

    void deletingEveryRowLeavesOneEmptyRow() {
        CableGridModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(model, "abcd");
        // From row 1: abcd → acd (1) → ad (1) → a (0, the last row went) → one empty row (0).
        int selected = 1;
        for (int i = 0; i < 4; ++i) selected = model.deleteRow(selected);
        QCOMPARE(letters(model), QString("_"));
        QCOMPARE(selected, 0);
    }

    void moveDownThenUpRestores() {
        CableGridModel model;
        fill(model, "abcd");
        // Row 1 moves to 2, and moving it back up returns 1.
        const auto down = model.moveRowDown(1);
        QVERIFY(down);
        QCOMPARE(model.moveRowUp(*down), std::optional<int>(1));
        QCOMPARE(letters(model), QString("abcd"));
    }

    void tidyUpAndSortOrderRowsBySection() {
        CableGridModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Sections 95, 4, 35, 4, with column 1 holding 1 to 4 so the rows can be told apart.
        model.loadFileText(
            "95 1 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
            "4 2 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
            "35 3 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
            "4 4 0 0 0 0 0 0 0 0 0 0 0 0\r\n");
        // Row 2 is section 35: a cell that is not a number and one with a trailing zero.
        model.setData(model.index(2, 5), "x1");
        model.setData(model.index(2, 6), "2.50");
        model.tidyUp();
        // The order 4, 4, 35, 95 is numeric; sorting the text would put "35" before "4".
        model.sortBySection();
        QCOMPARE(sections(model), (std::vector<std::string>{"4", "4", "35", "95"}));
        // The two rows of section 4 keep the order the exchanges give them.
        QCOMPARE(model.text(0, 1), QString("2"));
        QCOMPARE(model.text(1, 1), QString("4"));
        QCOMPARE(model.text(2, 5), QString("0"));  // "x1" was not a number
        QCOMPARE(model.text(2, 6), QString("2.50"));
        // Tidying and sorting neither add nor drop rows.
        QCOMPARE(model.rowCount(), 4);
    }

    void editingKeepsTheTextAsTyped() {
        CableGridModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A fresh model has one row, so row 0 can be edited.
        QVERIFY(model.setData(model.index(0, 3), "2.50"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QString("2.50"));
        // The file line is written with the text "2.50" unchanged and ends in CRLF.
        QCOMPARE(model.fileText(), std::string("   2.50          \r\n"));
    }

    void aBadRecordKeepsTheRowsBeforeIt() {
        CableGridModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        fill(model, "abcde");
        // The second record's last field "1.1.1" is not a number, so loading throws.
        QVERIFY_THROWS_EXCEPTION(common::RuntimeError,
                                 model.loadFileText("1 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n"
                                                    "1 2 3 4 5 6 7 8 9 10 11 12 13 1.1.1\r\n"
                                                    "3 2 3 4 5 6 7 8 9 10 11 12 13 14\r\n"));
        // Only the record before the bad one is left: the five rows filled earlier are gone and
        // the third record is not loaded.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.text(0, 13), QString("14"));
    }
};

// Runs with a core application only, with no GUI.
QTEST_GUILESS_MAIN(CableGridModelTest)
#include "cablegridmodel_test.moc"
