// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule on the user's own cable library: its types are offered after
// the shipped ones as 用户/NAME, and a row of such a type is sized on the
// user's file, also where a shipped type has the same name.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/userfolders.h"
#include "kelvane/board/boardmodel.h"
#include "kelvane/board/boardwindow.h"
#include "kelvane/board/programicon.h"
#include "kelvane/core/cablelibrary.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/testing/fakeuiservices.h"
#include "tests/kelvane/board/core/boardfixture.h"

using namespace kelvaneboard;

namespace {

// The user's copy of the type T (boardfixture.h) holds only its 35 mm².
const QByteArray kUsersT = "35 25.4 1234.6 154 164 0.524 0.078 1.57 0.16 40 25 0.7 1.2 90\r\n";

const QByteArray kBoard =
    "id,phase,power,cos,breaker,ki,type,length,drop,medium,temp,coef\r\n"
    "WL1,三相,26.3264,0.8,,10,T,100,5,土壤,25,0.7\r\n"
    "WL2,三相,26.3264,0.8,,10,用户/T,100,5,土壤,25,0.7\r\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class BoardLibraryTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { setUpApplication(); }

    void userTypesFollowTheShippedOnesAndSizeOnTheirOwnFile() {
        QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        writeFile(dir.filePath("LIB/T.txt"), boardtest::kCableT);
        writeFile(dir.filePath("data/kelvane/LIB/T.txt"), kUsersT);
        writeFile(dir.filePath("data/kelvane/LIB/A.txt"), boardtest::kCableT);
        writeFile(dir.filePath("AP1.csv"), kBoard);
        qtcommon::FakeUiServices fake;
        TfrmBoard window(kelvane::CableLibrary(qtcommon::toPath(dir.filePath("LIB")),
                                               common::userCableLibrary()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.openFile(dir.filePath("AP1.csv")));

        QTableView& grid = window.grid();
        const auto chosen = [&](int row) {
            return grid.model()
                ->index(row, static_cast<int>(BoardColumn::Chosen))
                .data()
                .toString();
        };
        QCOMPARE(chosen(0), QStringLiteral("25"));
        QCOMPARE(chosen(1), QStringLiteral("35"));

        const QModelIndex type = grid.model()->index(0, static_cast<int>(BoardColumn::Type));
        grid.setCurrentIndex(type);
        grid.edit(type);
        auto* list = grid.findChild<QComboBox*>("cellList");
        QVERIFY(list);
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        QCOMPARE(items, QStringList({"T", "用户/A", "用户/T"}));
        QCOMPARE(fake.errors, QStringList());
    }
};

QTEST_MAIN(BoardLibraryTest)
#include "boardlibrary_test.moc"
