// SPDX-License-Identifier: GPL-3.0-or-later
// Moving about in the file dialog as a user does: the places beside the list,
// hidden entries, sorting by a column, a new folder named in place, completion
// of a typed path, the keys for back, forward, up and refresh, a folder that
// changes or disappears while it is shown, odd names (GBK bytes, a newline),
// the read-only box of the open dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "qtcommon/filedialog.h"
#include "qtcommon/foldermodel.h"
#include "qtcommon/qstrings.h"
#include "qtcommon/qtuiservices.h"
#include "qtcommon/testing/fakeuiservices.h"
#include "tests/support/modalwindows.h"

using qtcommon::FileDialog;
namespace fs = std::filesystem;

namespace {

const std::string kGbkFolder = "\xD7\xCA\xC1\xCF";  // 资料 in GBK

QTreeView* listOf(FileDialog* d) {
    return d->findChild<QTreeView*>(QStringLiteral("fileList"));
}

QStringList column(FileDialog* d, int column) {
    QStringList texts;
    const QAbstractItemModel* model = listOf(d)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

QStringList listed(FileDialog* d) {
    return column(d, qtcommon::FolderModel::Name);
}

bool listedNow(FileDialog* d) {
    return QTest::qWaitFor([d] { return !d->isListing(); }, 20000);
}

// Types `text` as an input method commits Chinese text.
void typeText(QWidget* widget, const QString& text) {
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(widget, &typed);
}

QAction* actionOf(FileDialog* d, const char* name) {
    return d->findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

class FileDialogBrowseTest : public QObject {
    Q_OBJECT
    qtcommon::FakeUiServices fake;
    std::optional<QTemporaryDir> m_temp;
    fs::path m_dir;

    void make(const fs::path& name, std::size_t bytes = 3) {
        std::ofstream(m_dir / name, std::ios::binary) << std::string(bytes, 'x');
        QVERIFY(fs::exists(m_dir / name));
    }
    qtcommon::FileDialogRequest request(
        const fs::path& folder,
        const QString& filter = QStringLiteral("电缆数据库 (*.txt);;所有文件 (*.*)")) const {
        qtcommon::FileDialogRequest r;
        r.title = QStringLiteral("选择电缆数据库");
        r.directory = qtcommon::fromPath(folder);
        r.filter = filter;
        r.defaultSuffix = QStringLiteral("txt");
        return r;
    }
    // A dialog shown (not modal) and active, its folder listed.
    std::unique_ptr<FileDialog> open(const qtcommon::FileDialogRequest& r,
                                     FileDialog::Mode mode = FileDialog::Mode::Open) {
        auto d = std::make_unique<FileDialog>(nullptr, r, mode);
        d->show();
        QApplication::setActiveWindow(d.get());
        if (!QTest::qWaitForWindowActive(d.get()) || !listedNow(d.get()))
            return nullptr;
        return d;
    }

  private slots:
    void init() {
        m_temp.emplace();
        QVERIFY(m_temp->isValid());
        m_dir = qtcommon::toPath(m_temp->path());
        fake.calls.clear();
    }
    void cleanup() {
        fs::remove_all(m_dir);  // QTemporaryDir cannot remove names that are not UTF-8
        m_temp.reset();
    }

    // The places: the desktop's (a home with 桌面 and 文档), the program's
    // folders and the recent ones under their headings; a click on one goes
    // there.
    void placesGoWhereTheySay() {
        fs::create_directories(m_dir / "home/Desktop");
        fs::create_directories(m_dir / "home/Documents");
        fs::create_directories(m_dir / "LIB");
        fs::create_directories(m_dir / "jobs" / kGbkFolder);
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(qtcommon::fromPath(m_dir / "home")));
        qtcommon::FileDialogRequest r = request(m_dir);
        r.places = {qtcommon::fromPath(m_dir / "LIB")};
        r.recentFolders = {qtcommon::fromPath(m_dir / "jobs" / kGbkFolder)};
        auto d = open(r);
        qputenv("HOME", home);
        QVERIFY(d);
        auto* places = d->findChild<QListWidget*>(QStringLiteral("placesList"));
        QStringList texts;
        for (int row = 0; row < places->count(); ++row) texts << places->item(row)->text();
        const QString lib = m_temp->path().section('/', -1) + QStringLiteral("/LIB");
        QVERIFY2(texts.mid(0, 5) == QStringList({"位置", "主文件夹", "桌面", "文档", "文件系统"}),
                 qPrintable(texts.join('|')));
        QVERIFY2(
            texts.mid(texts.size() - 4) == QStringList({"程序的文件夹", lib, "最近使用", "资料"}),
            qPrintable(texts.join('|')));

        const auto click = [&](const QString& text) {
            const QList<QListWidgetItem*> items = places->findItems(text, Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            const QRect rect = places->visualItemRect(items.constFirst());
            QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, rect.center());
        };
        click(QStringLiteral("资料"));
        QCOMPARE(d->folder(), m_dir / "jobs" / kGbkFolder);
        click(lib);
        QCOMPARE(d->folder(), m_dir / "LIB");
        click(QStringLiteral("桌面"));
        QCOMPARE(d->folder(), m_dir / "home/Desktop");
        click(QStringLiteral("位置"));  // a heading goes nowhere
        QCOMPARE(d->folder(), m_dir / "home/Desktop");
    }

    // A folder holding only hidden entries shows them on Ctrl+H, and hides
    // them again from the list's context menu.
    void hiddenEntriesOnCtrlHAndFromTheMenu() {
        make(".profile.txt");
        make(".bashrc");
        fs::create_directory(m_dir / ".config");
        auto d = open(request(m_dir, QStringLiteral("所有文件 (*.*)")));
        QVERIFY(d);
        QCOMPARE(listed(d.get()), QStringList());
        QTest::keyClick(listOf(d.get()), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(listedNow(d.get()));
        QCOMPARE(listed(d.get()), QStringList({".config", ".bashrc", ".profile.txt"}));
        // A hidden name's dot starts no extension.
        QCOMPARE(column(d.get(), qtcommon::FolderModel::Type),
                 QStringList({"文件夹", "文件", "文本文件"}));

        QStringList menuTexts;
        QTimer::singleShot(0, d.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                menuTexts << a->text() + (a->isChecked() ? QStringLiteral(" ✓") : QString());
            }
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("显示隐藏文件(&H)"))
                    a->trigger();
            menu->close();
        });
        QTreeView* list = listOf(d.get());
        emit list->customContextMenuRequested(QPoint(10, 10));
        QCOMPARE(menuTexts, QStringList({"新建文件夹(&W)", "显示隐藏文件(&H) ✓", "刷新(&R)"}));
        QVERIFY(listedNow(d.get()));
        QCOMPARE(listed(d.get()), QStringList());
    }

    // A click on a column's header sorts by it, a second click the other way
    // round; folders stay first either way.
    void headersSortWithFoldersFirst() {
        make("b.txt", 3000);
        make("a.txt", 20);
        make("c.txt", 1536);
        fs::create_directory(m_dir / "z");
        fs::create_directory(m_dir / "y");
        auto d = open(request(m_dir));
        QVERIFY(d);
        QCOMPARE(listed(d.get()), QStringList({"y", "z", "a.txt", "b.txt", "c.txt"}));
        QCOMPARE(column(d.get(), qtcommon::FolderModel::Size),
                 QStringList({"", "", "20 字节", "2.9 KB", "1.5 KB"}));
        QHeaderView* header = listOf(d.get())->header();
        const auto clickHeader = [&](int section) {
            const QPoint at(header->sectionViewportPosition(section) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        clickHeader(qtcommon::FolderModel::Size);
        QCOMPARE(listed(d.get()), QStringList({"y", "z", "a.txt", "c.txt", "b.txt"}));
        clickHeader(qtcommon::FolderModel::Size);
        QCOMPARE(listed(d.get()), QStringList({"z", "y", "b.txt", "c.txt", "a.txt"}));
        clickHeader(qtcommon::FolderModel::Name);
        QCOMPARE(listed(d.get()), QStringList({"y", "z", "a.txt", "b.txt", "c.txt"}));
    }

    // 新建文件夹 makes a folder and opens its name for editing; the name typed
    // is its new name, also inside a folder whose name is GBK bytes. The
    // context menu does the same; a name taken already is refused.
    void newFolderIsNamedInPlace() {
        fs::create_directory(m_dir / kGbkFolder);
        fs::create_directory(m_dir / kGbkFolder / "旧");
        auto d = open(request(m_dir / kGbkFolder));
        QVERIFY(d);
        d->findChild<QToolButton*>(QStringLiteral("newFolderButton"))->click();
        QVERIFY(fs::is_directory(m_dir / kGbkFolder / "新建文件夹"));
        QLineEdit* editor = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            editor = listOf(d.get())->viewport()->findChild<QLineEdit*>();
            return editor && editor->isVisible();
        }));
        QCOMPARE(editor->text(), QStringLiteral("新建文件夹"));
        editor->selectAll();
        typeText(editor, QStringLiteral("电缆资料"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return fs::is_directory(m_dir / kGbkFolder / "电缆资料"); }));
        QVERIFY(!fs::exists(m_dir / kGbkFolder / "新建文件夹"));
        QVERIFY(d->isVisible());  // Enter named the folder; it did not open it or the dialog
        QCOMPARE(d->folder(), m_dir / kGbkFolder);
        QVERIFY(QTest::qWaitFor([&] { return listed(d.get()).contains("电缆资料"); }));

        // From the menu, twice: the second is 新建文件夹 (2); naming it as the
        // first one warns and keeps it.
        actionOf(d.get(), "newFolderAction")->trigger();
        QVERIFY(
            QTest::qWaitFor([&] { return listOf(d.get())->viewport()->findChild<QLineEdit*>(); }));
        QTest::keyClick(listOf(d.get())->viewport()->findChild<QLineEdit*>(), Qt::Key_Return);
        actionOf(d.get(), "newFolderAction")->trigger();
        QVERIFY(fs::is_directory(m_dir / kGbkFolder / "新建文件夹 (2)"));
        QVERIFY(QTest::qWaitFor([&] {
            editor = listOf(d.get())->viewport()->findChild<QLineEdit*>();
            return editor && editor->isVisible() && editor->text() == "新建文件夹 (2)";
        }));
        editor->setText(QStringLiteral("旧"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return !fake.calls.isEmpty(); }));
        QCOMPARE(fake.calls,
                 QStringList({"warning: 选择电缆数据库 | 旧 已存在。\n请换一个名称。"}));
        QVERIFY(fs::is_directory(m_dir / kGbkFolder / "新建文件夹 (2)"));
    }

    // A path typed in the name box is completed from the folder it leads
    // into, a GBK folder too; Enter on a folder goes into it.
    void typedPathsAreCompleted() {
        fs::create_directories(m_dir / kGbkFolder / "cables");
        make(kGbkFolder + "/cable list.txt");
        make("readme.txt");
        auto d = open(request(m_dir));
        QVERIFY(d);
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QCompleter* completer = edit->completer();
        QVERIFY(completer);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("re"));
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), QStringLiteral("readme.txt"));
        edit->clear();
        typeText(edit, QStringLiteral("资料/CA"));
        QStringList offered;
        for (int i = 0; completer->setCurrentRow(i); ++i) offered << completer->currentCompletion();
        QCOMPARE(offered, QStringList({"资料/cable list.txt", "资料/cables/"}));
        edit->setText(QStringLiteral("资料/cables/"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(d->folder(), m_dir / kGbkFolder / "cables");
    }

    // Backspace in the list and Alt+Up go up; Alt+Left and Alt+Right go back
    // and forward; F5 lists the folder again.
    void keysMoveAbout() {
        fs::create_directories(m_dir / "a/b");
        auto d = open(request(m_dir / "a/b"));
        QVERIFY(d);
        QTreeView* list = listOf(d.get());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(d->folder(), m_dir / "a");
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(d->folder(), m_dir);
        QTest::keyClick(list, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(d->folder(), m_dir / "a");
        QTest::keyClick(list, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(d->folder(), m_dir / "a/b");
        QVERIFY(!d->findChild<QToolButton*>(QStringLiteral("backButton"))->isEnabled());
        QTest::keyClick(list, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(d->folder(), m_dir / "a");
        QVERIFY(d->findChild<QToolButton*>(QStringLiteral("forwardButton"))->isEnabled());
        // The name box keeps its Backspace.
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("a"));
        QCOMPARE(d->folder(), m_dir / "a");

        QVERIFY(listedNow(d.get()));
        QCOMPARE(listed(d.get()), QStringList({"b"}));
        QSignalSpy listedSpy(d.get(), &FileDialog::listed);
        QTest::keyClick(list, Qt::Key_F5);
        QVERIFY(d->isListing());
        QVERIFY(listedSpy.wait(20000));
    }

    // The listing follows the folder: a file written there appears, one
    // removed goes; when the folder itself is deleted the dialog goes to its
    // nearest existing parent.
    void followsTheFolderAndLeavesADeletedOne() {
        fs::create_directories(m_dir / "a/b/c");
        auto d = open(request(m_dir / "a/b/c"));
        QVERIFY(d);
        make("a/b/c/new.txt");
        QTRY_COMPARE_WITH_TIMEOUT(listed(d.get()), QStringList({"new.txt"}), 20000);
        fs::remove(m_dir / "a/b/c/new.txt");
        QTRY_COMPARE_WITH_TIMEOUT(listed(d.get()), QStringList(), 20000);
        fs::remove_all(m_dir / "a/b");
        QTRY_COMPARE_WITH_TIMEOUT(d->folder(), m_dir / "a", 20000);
        QVERIFY(listedNow(d.get()));
        QCOMPARE(listed(d.get()), QStringList());
        QCOMPARE(fake.calls, QStringList());
    }

    // A name with a newline is listed as it reads and returned byte for byte;
    // "所有文件 (*.*)" lists a name without a dot.
    void oddNamesAreListedAndReturned() {
        make("two\nlines.txt");
        make("README");
        auto d = open(request(m_dir));
        QVERIFY(d);
        const QStringList cableFiles = listed(d.get());
        QCOMPARE(cableFiles.size(), 1);
        d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->setCurrentIndex(1);
        QVERIFY(listedNow(d.get()));
        QCOMPARE(listed(d.get()).size(), 2);
        QVERIFY(listed(d.get()).contains("README"));
        const int row = dynamic_cast<const qtcommon::FolderModel&>(*listOf(d.get())->model())
                            .rowOf("two\nlines.txt");
        QVERIFY(row >= 0);
        QCOMPARE(listed(d.get()).at(row), cableFiles.constFirst());
        QCOMPARE(cableFiles.constFirst(), QStringLiteral("two\\x0Alines.txt"));
        QTreeView* list = listOf(d.get());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(),
                 cableFiles.constFirst());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(qtcommon::toPath(d->selectedFile()), m_dir / "two\nlines.txt");
    }

    // The open dialog offers the read-only box when asked to, and says
    // whether it was ticked; the save dialog never shows it.
    void readOnlyBox() {
        make("a.txt");
        qtcommon::QtUiServices real;
        bool readOnly = false;
        qtcommon::FileDialogRequest r = request(m_dir);
        r.readOnly = &readOnly;
        QString text;
        dialogtesting::whenOpen<FileDialog>([&](FileDialog* d) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("readOnlyCheck"));
            text = box && box->isVisible() ? box->text() : QString();
            if (box)
                box->click();
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("a");
            d->findChild<QPushButton*>(QStringLiteral("acceptButton"))->click();
            if (d->isVisible())
                d->reject();
        });
        const auto chosen = real.getOpenFileName(nullptr, r);
        QCOMPARE(text, QStringLiteral("以只读方式打开(&R)"));
        QVERIFY(chosen);
        QVERIFY(readOnly);

        dialogtesting::whenOpen<FileDialog>([&](FileDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText("a");
            d->findChild<QPushButton*>(QStringLiteral("acceptButton"))->click();
            if (d->isVisible())
                d->reject();
        });
        QVERIFY(real.getOpenFileName(nullptr, r));
        QVERIFY(!readOnly);  // unticked this time

        FileDialog save(nullptr, r, FileDialog::Mode::Save);
        QVERIFY(!save.findChild<QCheckBox*>());
        r.readOnly = nullptr;
        FileDialog plainOpen(nullptr, r, FileDialog::Mode::Open);
        QVERIFY(!plainOpen.findChild<QCheckBox*>());
    }
};

QTEST_MAIN(FileDialogBrowseTest)
#include "filedialog_browse_test.moc"
