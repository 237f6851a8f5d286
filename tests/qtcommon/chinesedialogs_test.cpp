// SPDX-License-Identifier: GPL-3.0-or-later
// The standard dialogs and context menus in Chinese, as Kelvane and Lumoset
// show them: the real dialogs (Qt's own, and our file dialog) are opened
// through the real UiServices, and every text the user can see in them is read
// back. Run under several system locales: the texts are Chinese whatever the
// locale.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <map>

#include "qtcommon/chinesedialogs.h"
#include "qtcommon/filedialog.h"
#include "qtcommon/qtuiservices.h"
#include "tests/support/modalwindows.h"

using dialogtesting::whenOpen;

namespace {

bool hasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// A text in English: Latin letters and no Chinese. "...", "1 (1x1)" or a
// shortcut key beside a Chinese word do not count.
bool isEnglish(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.section(QLatin1Char('\t'), 0, 0);
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))) && !hasChinese(text);
}

// Every English text a user can see in `root`: captions of labels, buttons,
// group boxes and tabs, tool tips, and column headers. Combo boxes are left
// out: they show folders, our filters and printer and paper names.
QStringList englishTexts(QWidget* root) {
    QStringList found;
    auto check = [&](const QWidget* w, const QString& text) {
        if (isEnglish(text))
            found << QStringLiteral("%1 %2: %3")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                              text);
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        check(w, w->toolTip());
        if (w != root)
            check(w, w->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(w))
            check(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            check(w, group->title());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) check(w, tabs->tabText(i));
        if (auto* header = qobject_cast<QHeaderView*>(w)) {
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    check(w, header->model()->headerData(i, header->orientation()).toString());
        }
    }
    return found;
}

// The entries of the context menu that `target` opens on a right click. Some
// widgets run the menu in a loop of its own, others leave it open and return.
QStringList contextMenuEntries(QWidget* target) {
    QStringList entries;
    QTimer timer;
    auto readMenu = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer.stop();
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        menu->close();
    };
    QObject::connect(&timer, &QTimer::timeout, readMenu);
    timer.start(10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    readMenu();
    return entries;
}

}  // namespace

class ChineseDialogsTest : public QObject {
    Q_OBJECT
    qtcommon::QtUiServices ui;

  private slots:
    void initTestCase() {
        QVERIFY(qtcommon::useChineseStandardDialogs());
        QVERIFY(qtcommon::useChineseStandardDialogs());  // a second call changes nothing
        QVERIFY(qtcommon::chineseStandardDialogs());
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    }

    void catalogueTranslatesTheStandardTexts_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::newRow("dialog buttons: OK") << "QPlatformTheme"
                                            << "OK";
        QTest::newRow("dialog buttons: Cancel") << "QPlatformTheme"
                                                << "Cancel";
        QTest::newRow("print dialog: print") << "QPrintDialog"
                                             << "&Print";
        QTest::newRow("edit box menu: copy") << "QLineEdit"
                                             << "&Copy";
        QTest::newRow("memo menu: select all") << "QWidgetTextControl"
                                               << "Select All";
    }
    void catalogueTranslatesTheStandardTexts() {
        QFETCH(QString, context);
        QFETCH(QString, source);
        const QString text = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        QVERIFY2(hasChinese(text), qPrintable(text));
    }

    // The file list names folders and cable files, sizes and dates in Chinese
    // too.
    void openDialogIsChinese() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("图纸")));
        QFile file(dir.filePath(QStringLiteral("电缆.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QStringList english;
        std::map<QString, QString> types;
        bool widgets = false;
        auto listed = [](qtcommon::FileDialog* d) {
            const auto* view = d->findChild<QTreeView*>();
            return view && view->model()->rowCount(view->rootIndex()) == 2;
        };
        whenOpen<qtcommon::FileDialog>(
            [&](qtcommon::FileDialog* d) {
                english = englishTexts(d);
                const auto* view = d->findChild<QTreeView*>();
                widgets = view != nullptr;
                const QAbstractItemModel* model = view->model();
                for (int row = 0; row < 2; ++row) {
                    const QModelIndex name = model->index(row, 0, view->rootIndex());
                    types[name.data().toString()] = name.siblingAtColumn(2).data().toString();
                    for (int column : {1, 3}) {  // size and date
                        const QString text = name.siblingAtColumn(column).data().toString();
                        if (isEnglish(text))
                            english << text;
                    }
                }
                d->reject();
            },
            listed);
        const auto chosen =
            ui.getOpenFileName(nullptr, {QStringLiteral("选择电缆数据库"),
                                         dir.path(),
                                         {},
                                         QStringLiteral("电缆数据库 (*.txt);;所有文件 (*.*)"),
                                         {},
                                         false,
                                         {},
                                         {}});
        QVERIFY(!chosen);
        QVERIFY(widgets);  // our dialog, not the desktop's
        QCOMPARE(english, QStringList());
        const std::map<QString, QString> expected{
            {QStringLiteral("图纸"), QStringLiteral("文件夹")},
            {QStringLiteral("电缆.txt"), QStringLiteral("文本文件")}};
        QCOMPARE(types, expected);
    }

    // Lumoset's save dialog asks before it replaces a file: in Chinese, with
    // Chinese answers. "No" keeps the dialog open.
    void replaceQuestionIsChinese() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("电缆.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QString question;
        QStringList answers, english;
        bool stillOpen = false;
        whenOpen<qtcommon::FileDialog>([&](qtcommon::FileDialog* d) {
            english = englishTexts(d);
            whenOpen<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                for (const QAbstractButton* b : box->buttons()) answers << b->text();
                english += englishTexts(box);
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("否(&N)"))
                        b->click();
                if (box->isVisible())
                    box->reject();
            });
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("电缆"));
            // Asks, and stays open on "No".
            d->findChild<QPushButton*>(QStringLiteral("acceptButton"))->click();
            stillOpen = d->isVisible();
            d->reject();
        });
        const auto chosen =
            ui.getSaveFileName(nullptr, {QStringLiteral("电缆数据库另存为..."),
                                         dir.path(),
                                         {},
                                         QStringLiteral("电缆数据库 (*.txt);;所有文件 (*.*)"),
                                         QStringLiteral("txt"),
                                         true,
                                         {},
                                         {}});
        QVERIFY(!chosen);
        QVERIFY(stillOpen);
        // Chinese beyond the file's own name.
        const QString wording = QString(question).remove(QStringLiteral("电缆"));
        QVERIFY2(question.contains(QStringLiteral("电缆.txt")) && hasChinese(wording),
                 qPrintable(question));
        QCOMPARE(answers.size(), 2);
        for (const QString& answer : answers) QVERIFY2(hasChinese(answer), qPrintable(answer));
        QCOMPARE(english, QStringList());
    }

    void inputBoxIsChinese() {
        QStringList buttons, english;
        whenOpen<QInputDialog>([&](QInputDialog* d) {
            english = englishTexts(d);
            auto* box = d->findChild<QDialogButtonBox*>();
            for (const QAbstractButton* b : box->buttons()) buttons << b->text();
            d->setTextValue(QStringLiteral("李工"));
            box->button(QDialogButtonBox::Ok)->click();
        });
        const QString name = ui.inputBox(nullptr, QStringLiteral("用户名对话框"),
                                         QStringLiteral("请在下面输入您的用户名:"), QString());
        QCOMPARE(name, QStringLiteral("李工"));
        QCOMPARE(buttons.size(), 2);
        for (const QString& b : buttons) QVERIFY2(hasChinese(b), qPrintable(b));
        QCOMPARE(english, QStringList());
    }

    // The print dialog with its options opened.
    void printDialogIsChinese() {
        QStringList english;
        bool expanded = false;
        whenOpen<QPrintDialog>([&](QPrintDialog* d) {
            for (QPushButton* b : d->findChildren<QPushButton*>()) {
                if (b->text().contains(QStringLiteral(">>"))) {
                    b->click();
                    expanded = true;
                }
            }
            english = englishTexts(d);
            d->reject();
        });
        QPrinter printer;
        QVERIFY(!ui.choosePrinter(nullptr, printer));
        QVERIFY(expanded);
        QCOMPARE(english, QStringList());
    }

    // Kelvane's print preview: Chinese captions and tips, and the pages drawn
    // by the caller's function on the preview's printer.
    void printPreviewIsChinese() {
        QStringList english;
        QString title;
        bool modal = false;
        whenOpen<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
            english = englishTexts(d);
            title = d->windowTitle();
            modal = d->isModal();
            d->reject();
        });
        QPrinter printer;
        int drawn = 0;
        ui.printPreview(nullptr, printer, [&](QPrinter& pages) {
            QPainter painter(&pages);
            painter.drawText(QPointF(100, 100), QStringLiteral("截面 S = 70 平方"));
            drawn += &pages == &printer;
        });
        QVERIFY(drawn >= 1);
        QVERIFY(modal);
        QVERIFY2(hasChinese(title), qPrintable(title));
        QCOMPARE(english, QStringList());
    }

    // The context menus of the edit boxes, the result memo and the spin edits.
    void contextMenusAreChinese() {
        QLineEdit edit(QStringLiteral("50"));
        QPlainTextEdit memo(QStringLiteral("用户:"));
        QSpinBox spin;
        for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&memo),
                           static_cast<QWidget*>(&spin)}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        for (QWidget* target :
             {static_cast<QWidget*>(&edit), memo.viewport(), static_cast<QWidget*>(&spin)}) {
            const QStringList entries = contextMenuEntries(target);
            QVERIFY2(entries.size() >= 5, qPrintable(entries.join(QLatin1Char('|'))));
            for (const QString& entry : entries) QVERIFY2(!isEnglish(entry), qPrintable(entry));
        }
    }
};

QTEST_MAIN(ChineseDialogsTest)
#include "chinesedialogs_test.moc"
