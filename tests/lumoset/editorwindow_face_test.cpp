// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of Lumoset's windows: the start state, the captions and
// hints of the controls, the grid's columns, where the windows open, and the
// help window beside the editor.
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolTip>

#include "lumoset/application.h"
#include "lumoset/helpwindow.h"
#include "windowfixture.h"

using namespace lumoset_test;

// Each test gets a freshly shown WindowFixture from init, which cleanup destroys again, so no
// window state carries from one test to the next; initTestCase sets up the application once before
// all of them.
class FrmSJKFaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> m;

  private slots:
    void initTestCase() { lumoset::setUpApplication(); }
    // If the window cannot be shown, the QVERIFY in init fails, and Qt Test then skips that test's
    // body.
    void init() {
        m = std::make_unique<WindowFixture>();
        QVERIFY(m->show());
    }
    void cleanup() { m.reset(); }

    void startsWithOneEmptyRow() {
        QCOMPARE(m->window.windowTitle(), QString("Lumoset []"));
        QVERIFY(!m->window.fileChosen());
        QCOMPARE(m->rows(), QStringList{QString(13, QLatin1Char(' '))});  // fourteen empty cells
        // The top-left cell is current and the grid holds keyboard focus, so typing goes straight
        // into the first cell.
        QCOMPARE(m->grid()->currentIndex(), m->window.model().index(0, 0));
        QCOMPARE(QApplication::focusWidget(), m->grid());
        QVERIFY(!m->window.windowIcon().isNull());
    }

    // Each row names a control by its object name, with its button caption and its tooltip; an
    // empty caption means the control is not checked as a QPushButton, and an empty hint means no
    // tooltip may appear.
    void controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");

        // The grid's tooltip is looked for on its viewport, the widget that receives the pointer
        // events over the cells.
        QTest::newRow("a cell of the grid") << "sg"
                                            << ""
                                            << "双击可编辑数据,按保存钮存盘";
        QTest::newRow("new section") << "btnInsert"
                                     << "新截面"
                                     << "加入新的截面";
        QTest::newRow("delete section") << "btnDel"
                                        << "删除截面"
                                        << "删除该截面所有数据";
        QTest::newRow("tidy up") << "btnSort"
                                 << "整理"
                                 << "按截面从大到小排列";
        QTest::newRow("help") << "btnHelp"
                              << "帮助"
                              << "显示数据格式要求 (F1)";
        QTest::newRow("new cable") << "btnNew"
                                   << "新电缆"
                                   << "增加新的电缆种类";
        QTest::newRow("open") << "btnOpen"
                              << "打开"
                              << "打开现有的电缆数据库 (Ctrl+O)";
        QTest::newRow("save") << "btnSave"
                              << "保存"
                              << "保存当前电缆数据 (Ctrl+S)";
        QTest::newRow("save as") << "btnSaveAs"
                                 << "另存为"
                                 << "当前电缆换名存盘 (Ctrl+Shift+S)";
        QTest::newRow("exit, without a hint") << "btnExit"
                                              << "退出"
                                              << "";
        // The arrow is found by name as a plain widget; it has no caption, so it is never looked
        // up as a button.
        QTest::newRow("an arrow of the spin button") << "down"
                                                     << ""
                                                     << "整行数据上下移动";
    }
    void controls() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        if (!caption.isEmpty()) {
            auto* button = m->window.findChild<QPushButton*>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
        }
        // The hint shows wherever the pointer rests on the control.
        QWidget* target =
            control == "sg" ? m->grid()->viewport() : m->window.findChild<QWidget*>(control);
        QVERIFY(target);
        // Hiding first stops a tooltip left over from the previous row from counting as this
        // control's hint; hiding afterwards keeps it from reaching the next row.
        QToolTip::hideText();
        const QPoint pos(10, 10);
        // A ToolTip help event at (10, 10) in the target's coordinates, with the matching global
        // point, acts as the pointer resting there; sendEvent delivers it at once.
        QHelpEvent event(QEvent::ToolTip, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        // A control without a hint leaves no tooltip visible, and that case compares as the empty
        // string.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
        QToolTip::hideText();
    }

    void gridColumns() {
        const QStringList headers = {"截面",     "直径",     "重量",     "空气A",    "土壤A",
                                     "正序电阻", "正序电抗", "相保电阻", "相保电抗", "空气温度",
                                     "土壤温度", "埋深m",    "土壤热阻", "耐热温度"};
        // Minimum widths in pixels, one per header in the same order; both lists have fourteen
        // entries to match the model's column count.
        const int widths[] = {44, 44, 55, 55, 55, 88, 88, 88, 88, 88, 88, 55, 88, 88};
        QCOMPARE(m->window.model().columnCount(), headers.size());
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(m->window.model().headerData(c, Qt::Horizontal).toString(), headers[c]);
            // At least the standard width; wider where the bold header needs it.
            QVERIFY2(m->grid()->columnWidth(c) >= widths[c], qPrintable(headers[c]));
        }
    }

    void bothWindowsOpenCentredOnTheScreen() {
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The centres may differ by at most 2 pixels, summed over x and y, so an offset of (1, 1)
        // passes and (3, 0) fails.
        QVERIFY((m->window.geometry().center() - centre).manhattanLength() <= 2);
        m->window.move(0, 0);  // the help window does not follow the main window
        m->click("btnHelp");
        QVERIFY((m->window.helpWindow().geometry().center() - centre).manhattanLength() <= 2);
        QCOMPARE(m->window.helpWindow().size(), QSize(521, 272));
    }

    void helpOpensOnceBesideTheWindow() {
        m->click("btnHelp");
        // A second click must reuse the first help window rather than build another, so
        // findChildren finds exactly one TOKBottomDlg.
        m->click("btnHelp");
        const auto helps = m->window.findChildren<lumoset::TOKBottomDlg*>();
        QCOMPARE(helps.size(), 1);
        auto* help = helps.front();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QString("帮助...电缆数据库"));
        // No modal widget is active, so the editor stays usable beside the help window.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        auto* memo = help->findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo->toPlainText().startsWith("电缆数据库格式：\n一、"));
        QVERIFY(memo->toPlainText().contains("\n    14、样本中电缆最高工作温度\n\t单位：摄氏度\n"));
        QVERIFY(!memo->isReadOnly());

        // The memo keeps what was typed into it; Enter there is a new line,
        // Tab goes on to OK, and Enter on OK closes the window.
        QApplication::setActiveWindow(help);  // the offscreen platform activates nothing itself
        // Waiting for activation lets the focus check below see the dialog's own focus widget,
        // which starts on OK.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->findChild<QPushButton*>("OKBtn"));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        type("x");
        // Return inside the memo adds a line break and does not accept the dialog, so the window
        // stays open.
        press(Qt::Key_Return);
        QVERIFY(help->isVisible());
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), help->findChild<QPushButton*>("OKBtn"));
        press(Qt::Key_Return);
        QVERIFY(!help->isVisible());
        // Reopening shows the same memo, whose text must still end with the typed x and the line
        // break.
        m->click("btnHelp");
        QVERIFY(memo->toPlainText().endsWith("x\n"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(FrmSJKFaceTest)
#include "editorwindow_face_test.moc"
