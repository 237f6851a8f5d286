// SPDX-License-Identifier: GPL-3.0-or-later
// The quick menus: opened under their buttons, items set the coefficient box
// and the trip multiple, one mark per menu.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

// Every test function gets a fresh window with the start marks from init.
class MenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    // The program folder holds one cable type with a single record.
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<TfrmFace> face;

    // Finds the menu by object name among all of the window's children; returns null if it is
    // absent.
    QMenu* menu(const char* name) { return face->findChild<QMenu*>(name); }
    // The action is looked up among the menu's own children.
    QAction* item(const char* menuName, const char* itemName) {
        return menu(menuName)->findChild<QAction*>(itemName);
    }
    // Object names of the checked actions, in menu order. The tests expect exactly one name for
    // each menu.
    QStringList marked(const char* menuName) {
        QStringList names;
        for (QAction* a : menu(menuName)->actions()) {
            if (a->isChecked())
                names << a->objectName();
        }
        return names;
    }
    // Clicks the button and then the item in the menu that opened.
    void pick(const char* button, const char* menuName, const char* itemName) {
        // The menu may open after the click returns, so QTRY_VERIFY waits for it.
        QTest::mouseClick(child<QToolButton>(face.get(), button), Qt::LeftButton);
        QMenu* m = menu(menuName);
        QTRY_VERIFY(m->isVisible());
        // Clicks the centre of the item's rectangle, in the menu's own coordinates.
        QTest::mouseClick(m, Qt::LeftButton, {},
                          m->actionGeometry(item(menuName, itemName)).center());
        // Waits for the menu to close so that later checks see the value it chose.
        QTRY_VERIFY(!m->isVisible());
    }

  private slots:
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        folder = std::make_unique<facetesting::ProgramFolder>();
        folder->addFile("VV.txt", facetesting::recordLines({16}));
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
    }
    void cleanup() {
        face.reset();
        folder.reset();
        fake.reset();
    }

    // At start JZ07 is marked in the coefficient menu and JZ10 in the trip multiple menu.
    void startMarks() {
        QCOMPARE(marked("JZPopupMenu"), QStringList({"JZ07"}));
        QCOMPARE(marked("KiPopupMenu"), QStringList({"JZ10"}));
        // Six values, then apart from them the coefficient calculator, which
        // is no radio item.
        const QList<QAction*> items = menu("JZPopupMenu")->actions();
        // Eight actions: six values, a separator, then the calculator item.
        QCOMPARE(items.size(), 8);
        QVERIFY(items[6]->isSeparator());
        QCOMPARE(items[7]->text(), QString("计算校正系数…"));
        QVERIFY(!items[7]->isCheckable());
        QCOMPARE(item("JZPopupMenu", "JZ05")->text(), QString("0.5 桥架(中密)、山区丘陵干燥"));
        // The trip multiple menu has ten items.
        QCOMPARE(menu("KiPopupMenu")->actions().size(), 10);
    }

    // Each row gives an item's object name and the text it puts in the box.
    void coefficientItemsFillTheBox_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.5") << "JZ05"
                             << "0.5";
        // The box keeps the item's written form, "1.0" rather than "1".
        QTest::newRow("1.0 is shown as written") << "JZ09"
                                                 << "1.0";
    }
    void coefficientItemsFillTheBox() {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        pick("btnJZ", "JZPopupMenu", item.toLatin1().constData());
        QCOMPARE(child<QLineEdit>(face.get(), "editCoefficient")->text(), shown);
        // The number the window holds matches the shown text read as a double.
        QCOMPARE(face->JZ(), shown.toDouble());
        QCOMPARE(marked("JZPopupMenu"), QStringList({item}));
    }

    void typedCoefficientLeavesTheMarkAlone() {
        pick("btnJZ", "JZPopupMenu", "JZ05");
        auto* box = child<QLineEdit>(face.get(), "editCoefficient");
        box->setFocus();
        // Selecting all first lets the typed text replace the box's content rather than add to it.
        box->selectAll();
        QTest::keyClicks(box, "0.65");
        QCOMPARE(face->JZ(), 0.65L);
        // Typing a value changes JZ but leaves the mark on the last item picked.
        QCOMPARE(marked("JZPopupMenu"), QStringList({"JZ05"}));
    }

    // Both buttons open the same menu, and the single mark follows each pick.
    void tripMultipleFromEitherButton() {
        pick("btnIdz3K2", "KiPopupMenu", "JZ12");
        QCOMPARE(face->Ki(), 12);
        QCOMPARE(marked("KiPopupMenu"), QStringList({"JZ12"}));
        pick("btnIdz3K", "KiPopupMenu", "JZ3");
        QCOMPARE(face->Ki(), 3);
        QCOMPARE(marked("KiPopupMenu"), QStringList({"JZ3"}));
        // Picking from the menus raises no dialog and no beep.
        QCOMPARE(fake->calls, QStringList());
    }

    void menusOpenUnderTheirButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menuName");
        QTest::newRow("coefficient") << "btnJZ"
                                     << "JZPopupMenu";
        QTest::newRow("trip multiple, tool bar") << "btnIdz3K"
                                                 << "KiPopupMenu";
        QTest::newRow("trip multiple, beside the setting") << "btnIdz3K2"
                                                           << "KiPopupMenu";
    }
    void menusOpenUnderTheirButton() {
        QFETCH(QString, button);
        QFETCH(QString, menuName);
        auto* b = face->findChild<QToolButton*>(button);
        QTest::mouseClick(b, Qt::LeftButton);
        QMenu* m = face->findChild<QMenu*>(menuName);
        QTRY_VERIFY(m->isVisible());
        // The menu's top-left corner sits at the button's bottom-left, in global coordinates.
        QCOMPARE(m->pos(), b->mapToGlobal(QPoint(0, b->height())));
        // Escape closes the menu without choosing anything.
        QTest::keyClick(m, Qt::Key_Escape);
        QTRY_VERIFY(!m->isVisible());
        // Both values stay at their start values, 10 and 0.7.
        QCOMPARE(face->Ki(), 10);
        QCOMPARE(face->JZ(), 0.7L);
    }

    void rightClickOpensTheCoefficientMenuAtTheMouse() {
        auto* b = child<QToolButton>(face.get(), "btnJZ");
        const QPoint at(5, 6);
        // What the platform delivers for a right click.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, b->mapToGlobal(at));
        QApplication::sendEvent(b, &click);
        QMenu* m = menu("JZPopupMenu");
        QTRY_VERIFY(m->isVisible());
        // A right click opens the menu at the mouse, not under the button.
        QCOMPARE(m->pos(), b->mapToGlobal(at));
        QTest::keyClick(m, Qt::Key_Escape);
    }
};

// Builds the QApplication and runs the private slots, with init and cleanup around each test
// function.
QTEST_MAIN(MenusTest)
#include "mainwindow_menus_test.moc"
