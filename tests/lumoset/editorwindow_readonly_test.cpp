// SPDX-License-Identifier: GPL-3.0-or-later
// A cable file opened with the read-only box ticked is not written by Save:
// Save asks for a name as Save As does, and the file stays as it was. Saved
// under a new name, the new file is the current one and Save writes it.
#include "lumoset/application.h"
#include "windowfixture.h"

using namespace lumoset_test;

namespace {

const QByteArray kFile = "35 12 250 30 40 2.5 0.1 5.1 0.2 30 25 0.7 1.2 70\r\n";

}  // namespace

class FrmSJKReadOnlyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> m;

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    void init() {
        m = std::make_unique<WindowFixture>();
        QVERIFY(m->show());
    }
    void cleanup() { m.reset(); }

    void saveGoesToSaveAsForAFileOpenedReadOnly() {
        const QString file = m->path("cable.txt");
        writeFile(file, kFile);
        m->fake.readOnlyAnswers = {true};
        m->open(file);
        QCOMPARE(m->fake.fileRequests.size(), 1);
        QVERIFY(m->fake.fileRequests[0].readOnly);  // the open dialog offers the box
        m->selectCell(0, 0);
        type("50");
        press(Qt::Key_Down);

        m->click("btnSave");  // the save dialog, cancelled
        QCOMPARE(m->fake.calls.mid(1), QStringList({"save: 电缆数据库另存为..."}));
        QCOMPARE(readAll(file), kFile);

        const QString copy = m->path("copy.txt");
        m->fake.saveFileAnswers = {copy};
        m->click("btnSave");
        QCOMPARE(readAll(file), kFile);
        QVERIFY(readAll(copy).startsWith("50 12 250"));
        QCOMPARE(m->window.currentFile(), copy);

        // Now the copy is the current file, Save writes it without a dialog.
        m->selectCell(0, 1);
        type("13");
        press(Qt::Key_Down);
        const int dialogs = static_cast<int>(m->fake.calls.size());
        m->click("btnSave");
        QCOMPARE(m->fake.calls.size(), dialogs);
        QVERIFY(readAll(copy).startsWith("50 13 250"));
    }

    // Unticked, Save writes the file opened, as before.
    void saveWritesAFileOpenedForWriting() {
        const QString file = m->path("cable.txt");
        writeFile(file, kFile);
        m->open(file);
        m->selectCell(0, 0);
        type("50");
        press(Qt::Key_Down);
        m->click("btnSave");
        QCOMPARE(m->fake.calls, QStringList({"open: 选择电缆数据库"}));
        QVERIFY(readAll(file).startsWith("50 12 250"));
    }
};

QTEST_MAIN(FrmSJKReadOnlyTest)
#include "editorwindow_readonly_test.moc"
