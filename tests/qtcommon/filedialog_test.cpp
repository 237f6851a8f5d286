// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog of Kelvane and Lumoset, opened as a user opens it and used
// as a user would (its questions and warnings answered through the fake UI
// services), on folders unpacked from Windows archives: names
// in GBK bytes, a byte of neither GBK nor UTF-8, and a UTF-8 name shown like a
// GBK one. Every name is listed as it reads, and the dialog hands back the
// chosen file's own bytes.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "qtcommon/filedialog.h"
#include "qtcommon/foldermodel.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/qtuiservices.h"
#include "qtcommon/replacequestion.h"
#include "qtcommon/testing/fakeuiservices.h"
#include "tests/support/modalwindows.h"

using dialogtesting::whenOpen;
using qtcommon::FileDialog;
namespace fs = std::filesystem;

namespace {

const std::string kGbkCable = "\xB5\xE7\xC0\xC2.txt";  // 电缆.txt in GBK
const std::string kGbkFolder = "\xD7\xCA\xC1\xCF";     // 资料 in GBK
const QString kFilter = QStringLiteral("电缆数据库 (*.txt);;所有文件 (*)");

QTreeView* listOf(FileDialog* d) {
    return d->findChild<QTreeView*>(QStringLiteral("fileList"));
}

QStringList listed(FileDialog* d) {
    QStringList texts;
    const QAbstractItemModel* model = listOf(d)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// The row of the entry held under `name`, or -1.
int rowHeldAs(FileDialog* d, const std::string& name) {
    return dynamic_cast<const qtcommon::FolderModel&>(*listOf(d)->model()).rowOf(name);
}

// Runs `act` on the file dialog once it is open and has listed its folder.
void whenListed(std::function<void(FileDialog*)> act) {
    whenOpen<FileDialog>(std::move(act), [](FileDialog* d) { return !d->isListing(); });
}

// Opens the dialog for `r` modally, runs `act` on it once its folder is
// listed, and returns the file chosen.
std::optional<QString> run(const qtcommon::FileDialogRequest& r, FileDialog::Mode mode,
                           std::function<void(FileDialog*)> act) {
    FileDialog dialog(nullptr, r, mode);
    whenListed(std::move(act));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFile();
}

// Waits until `d` has listed its folder again.
bool listedAgain(FileDialog* d) {
    return QTest::qWaitFor([d] { return !d->isListing(); }, 20000);
}

// Types `text` into the emptied file-name box, as an input method commits
// Chinese text, and presses Enter there.
void enterName(FileDialog* d, const QString& text) {
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    edit->setFocus();
    edit->clear();
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(edit, &typed);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT
    qtcommon::FakeUiServices fake;  // answers the dialog's questions and warnings
    qtcommon::QtUiServices real;    // opens the dialog itself
    std::optional<QTemporaryDir> m_temp;
    fs::path m_dir;

    void make(const std::string& name, const std::string& bytes = "16 1 1\r\n") {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        QVERIFY(fs::exists(m_dir / name));
    }
    qtcommon::FileDialogRequest request(const QString& title) const {
        return {title, qtcommon::fromPath(m_dir), {}, kFilter, QStringLiteral("txt"), true, {}, {}};
    }

  private slots:
    void init() {
        m_temp.emplace();
        QVERIFY(m_temp->isValid());
        m_dir = qtcommon::toPath(m_temp->path());
        fake.calls.clear();
        fake.questions.clear();
    }
    void cleanup() {
        fs::remove_all(m_dir);  // QTemporaryDir cannot remove names that are not UTF-8
        m_temp.reset();
    }

    // Folders first, then the files of the filter; the one chosen in the list
    // with the keyboard is the one returned, byte for byte.
    void listsEveryNameAndReturnsTheOneChosen() {
        make(kGbkCable);
        make("电缆.txt");
        make("a\xFF.txt");
        make("notes.md");
        make(".hidden.txt");
        fs::create_directory(m_dir / kGbkFolder);

        QStringList cableFiles, allFiles;
        int gbkRow = -1;
        const auto chosen = run(
            request(QStringLiteral("选择电缆数据库")), FileDialog::Mode::Open, [&](FileDialog* d) {
                cableFiles = listed(d);
                d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(1);
                listedAgain(d);
                allFiles = listed(d);
                gbkRow = rowHeldAs(d, kGbkCable);
                QTreeView* list = listOf(d);
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Home);
                for (int i = 0; i < gbkRow; ++i) QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
                if (d->isVisible())
                    d->reject();
            });
        QCOMPARE(cableFiles, QStringList({"资料", "a\\xFF.txt", "电缆.txt", "电缆.txt"}));
        QCOMPARE(allFiles, QStringList({"资料", "a\\xFF.txt", "notes.md", "电缆.txt", "电缆.txt"}));
        QVERIFY(gbkRow > 0);
        QVERIFY(chosen);
        QCOMPARE(qtcommon::toPath(*chosen), m_dir / kGbkCable);
        QCOMPARE(qtcommon::fileNameText(*chosen),
                 qtcommon::fileNameText(qtcommon::fromPath(m_dir)) + QStringLiteral("/电缆.txt"));
    }

    // Names typed in the box: a folder to go into (a GBK one too), a name
    // without its extension, a name as the list shows it, and one that is not
    // there, which the open dialog refuses with a warning.
    void typedNamesFindTheirFiles() {
        make(kGbkCable);
        fs::create_directory(m_dir / kGbkFolder);
        make(kGbkFolder + "/x.txt");

        QString lookIn;
        whenListed([&](FileDialog* d) {
            enterName(d, QStringLiteral("资料"));
            lookIn = d->findChild<QComboBox*>(QStringLiteral("lookInCombo"))->currentText();
            enterName(d, QStringLiteral("x"));
            if (d->isVisible())
                d->reject();
        });
        auto chosen = real.getOpenFileName(nullptr, request(QStringLiteral("选择电缆数据库")));
        QVERIFY(lookIn.endsWith(QStringLiteral("/资料")));
        QVERIFY(chosen);
        QCOMPARE(qtcommon::toPath(*chosen), m_dir / kGbkFolder / "x.txt");

        whenListed([&](FileDialog* d) {
            enterName(d, QStringLiteral("电缆"));
            if (d->isVisible())
                d->reject();
        });
        chosen = real.getOpenFileName(nullptr, request(QStringLiteral("选择电缆数据库")));
        QVERIFY(chosen);
        QCOMPARE(qtcommon::toPath(*chosen), m_dir / kGbkCable);

        bool stayedOpen = false;
        whenListed([&](FileDialog* d) {
            enterName(d, QStringLiteral("缺少"));
            stayedOpen = d->isVisible();
            d->reject();
        });
        chosen = real.getOpenFileName(nullptr, request(QStringLiteral("选择电缆数据库")));
        QVERIFY(!chosen);
        QVERIFY(stayedOpen);
        QCOMPARE(fake.calls, QStringList({"warning: 选择电缆数据库 | 缺少.txt\n找不到文件。\n"
                                          "请检查文件名是否正确。"}));
    }

    // Moving the focus into the list gives it a current row, the first file,
    // but picks nothing: the name box stays as it was and Enter there saves
    // nothing (an empty box) or the typed name, never the file under the
    // cursor. Only a row the user selects fills the name box.
    void focusInTheListPicksNoFile() {
        make("a.txt", "old results\r\n");
        make("b.txt");
        QString afterFocus, afterEnter, afterTyped, afterArrow;
        bool activated = false, focusInList = false, openAfterEnter = false;
        whenListed([&](FileDialog* d) {
            auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QTreeView* list = listOf(d);
            QApplication::setActiveWindow(d);
            activated = QTest::qWaitForWindowActive(d);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
            focusInList = list->hasFocus() && list->currentIndex().isValid();
            afterFocus = edit->text();
            QTest::keyClick(list, Qt::Key_Return);
            openAfterEnter = d->isVisible();
            afterEnter = edit->text();
            // A name typed first, then the focus into the list and Enter: the
            // typed name is the one saved.
            edit->setText(QStringLiteral("new"));
            list->setFocus();
            afterTyped = edit->text();
            QTest::keyClick(list, Qt::Key_Return);
            if (d->isVisible())
                d->reject();
        });
        auto chosen = real.getSaveFileName(nullptr, request(QStringLiteral("计算结果存盘对话框")));
        QVERIFY(activated);
        QVERIFY(focusInList);
        QCOMPARE(afterFocus, QString());
        QVERIFY(openAfterEnter);
        QCOMPARE(afterEnter, QString());
        QCOMPARE(afterTyped, QStringLiteral("new"));
        QVERIFY(chosen);
        QCOMPARE(qtcommon::toPath(*chosen), m_dir / "new.txt");

        // A row the user selects with the arrow keys does fill the box.
        whenListed([&](FileDialog* d) {
            QTreeView* list = listOf(d);
            QApplication::setActiveWindow(d);
            activated = activated && QTest::qWaitForWindowActive(d);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            afterArrow = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->reject();
        });
        chosen = real.getSaveFileName(nullptr, request(QStringLiteral("计算结果存盘对话框")));
        QVERIFY(!chosen);
        QVERIFY(activated);
        QCOMPARE(afterArrow, QStringLiteral("b.txt"));
    }

    // The question before a file is replaced, in a real message box: Enter
    // and Esc both answer 取消; each button gives its own answer.
    void theReplaceQuestionDefaultsToCancel() {
        qtcommon::setUiServices(&real);  // the real message box
        const auto restore = qScopeGuard([this] { qtcommon::setUiServices(&fake); });
        make(kGbkCable);
        const QString file = qtcommon::fromPath(m_dir / kGbkCable);
        QString text;
        QStringList buttons;
        const auto answerWith = [&](std::function<void(QMessageBox*)> act) {
            whenOpen<QMessageBox>([&, act](QMessageBox* box) {
                text = box->text();
                buttons.clear();
                for (QAbstractButton* b : box->buttons()) buttons << b->text();
                act(box);
            });
            return qtcommon::askBeforeReplacing(nullptr, file, true);
        };
        using qtcommon::ReplaceAnswer;
        QCOMPARE(answerWith([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }),
                 ReplaceAnswer::Cancel);
        QCOMPARE(text, QStringLiteral("电缆.txt 已存在。"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({"取消", "替换", "追加"}));
        QCOMPARE(answerWith([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }),
                 ReplaceAnswer::Cancel);
        const auto press = [](const QString& caption) {
            return [caption](QMessageBox* box) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == caption)
                        b->click();
                if (box->isVisible())
                    box->reject();
            };
        };
        QCOMPARE(answerWith(press(QStringLiteral("替换"))), ReplaceAnswer::Replace);
        QCOMPARE(answerWith(press(QStringLiteral("追加"))), ReplaceAnswer::Append);
        // Nothing there: no question.
        QCOMPARE(qtcommon::askBeforeReplacing(nullptr, qtcommon::fromPath(m_dir / "new.txt"), true),
                 ReplaceAnswer::Replace);
    }

    // Lumoset's Save As proposes the file it has open: the dialog offers that
    // very file, asks before replacing it, and returns its bytes.
    void saveOffersAndReplacesTheFileItWasGiven() {
        make(kGbkCable);
        make("电缆.txt");
        QString shownName;
        fake.questionAnswers = {QStringLiteral("是(&Y)")};
        whenListed([&](FileDialog* d) {
            shownName = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->findChild<QPushButton*>(QStringLiteral("acceptButton"))->click();
            if (d->isVisible())
                d->reject();
        });
        qtcommon::FileDialogRequest r = request(QStringLiteral("电缆数据库另存为..."));
        r.directory.clear();
        r.fileName = qtcommon::fromPath(m_dir / kGbkCable);
        const auto chosen = real.getSaveFileName(nullptr, r);
        QCOMPARE(shownName, QStringLiteral("电缆.txt"));
        QCOMPARE(fake.questions.size(), 1);
        QCOMPARE(fake.questions[0].text, QStringLiteral("电缆.txt 已存在。\n要替换它吗？"));
        QCOMPARE(fake.questions[0].buttons, QStringList({"是(&Y)", "否(&N)"}));
        QCOMPARE(fake.questions[0].escapeButton, 1);
        QCOMPARE(fake.questions[0].defaultButton, 1);
        QVERIFY(chosen);
        QCOMPARE(qtcommon::toPath(*chosen), m_dir / kGbkCable);
    }
};

QTEST_MAIN(FileDialogTest)
#include "filedialog_test.moc"
