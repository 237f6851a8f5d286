// The two design aids beside the documented window: the coefficient
// calculator (the coefficient menu's last item 计算校正系数…) and the
// short-circuit withstand check (短路热稳定校验… in the result box's menu),
// driven through the real window, with key clicks in their dialogs.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "calctesting.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TfrmFace;

namespace {

// The YJV of calctesting under a name that tells copper and XLPE; with the
// start inputs its proposal is 70 mm².
const char* const kYjvType = "YJV22-0.6／1kV 4芯铜电缆";

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void typeInto(QSpinBox* spin, int value) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
}

void choose(QComboBox* box, const QString& item) {
    const int index = box->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    facetesting::chooseItem(box, index);
}

QString textOf(const QWidget* dialog, const char* label) {
    return child<QLabel>(dialog, label)->text();
}

}  // namespace

class ChecksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<TfrmFace> face;

    QLineEdit* coefficientBox() { return child<QLineEdit>(face.get(), "editCoefficient"); }

    QStringList marked() {
        QStringList names;
        for (QAction* a : face->findChild<QMenu*>("JZPopupMenu")->actions()) {
            if (a->isChecked())
                names << a->objectName();
        }
        return names;
    }

    // Runs `open`, which opens a modal dialog named `dialogName` at once or,
    // as the result box's menu does, once the menu has closed; while it is up,
    // `act` works on it and closes it. Returns whether it opened.
    bool withDialog(const char* dialogName, const std::function<void()>& open,
                    const std::function<void(QDialog&)>& act) {
        bool opened = false;
        bool done = false;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->objectName() != QLatin1String(dialogName) || !dlg->isActiveWindow())
                return;
            poll->stop();
            opened = true;
            act(*dlg);
            if (dlg->isVisible())
                dlg->reject();
            // The dialog's exec() returns, and so does what opened it, only
            // after this event: the wait below sees `done` then.
            done = true;
        });
        poll->start(0);
        QTimer neverHang;
        neverHang.setSingleShot(true);
        connect(&neverHang, &QTimer::timeout, this, [] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        neverHang.start(10000);
        open();
        const bool finished = QTest::qWaitFor([&] { return done || !neverHang.isActive(); }, 11000);
        neverHang.stop();
        poll->stop();
        poll->deleteLater();
        return opened && finished;
    }

    // Opens the coefficient menu and clicks its last item.
    void openCalculator() {
        QTest::mouseClick(child<QToolButton>(face.get(), "btnJZ"), Qt::LeftButton);
        auto* m = face->findChild<QMenu*>("JZPopupMenu");
        QTRY_VERIFY(m->isVisible());
        QAction* last = m->actions().last();
        QCOMPARE(last->objectName(), QString("JZCalc"));
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(last).center());
    }

    // Right-clicks the result box; returns the menu that opened.
    QMenu* openResultMenu() {
        auto* memo = child<QPlainTextEdit>(face.get(), "JGMemo");
        const QPoint at(20, 20);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
        QApplication::sendEvent(memo->viewport(), &click);
        QMenu* menu = nullptr;
        [&] { QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))); }();
        return menu;
    }

    QAction* withstandItem(QMenu* menu) {
        auto* item = menu->findChild<QAction*>("ShortCircuitWithstand");
        if (item)
            [&] { QCOMPARE(item->text(), QString("短路热稳定校验…")); }();
        return item;
    }

    void clickItem(QMenu* menu, QAction* item) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    void startWith(const QString& typeFile) {
        folder = std::make_unique<facetesting::ProgramFolder>();
        folder->addFile(typeFile, calctesting::yjvLines());
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
    }

  private slots:
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        startWith(QString::fromUtf8(kYjvType) + ".txt");
    }
    void cleanup() {
        face.reset();
        folder.reset();
        fake.reset();
    }

    // Worked by hand: four multi-core cables on each of two perforated
    // horizontal trays, touching: table B.52.20, row 2 trays, column 4 cables:
    // 0.77. OK writes it into the box as if typed; the menu's marks stay.
    void groupingInAirFillsTheBox() {
        QComboBox* position = child<QComboBox>(face.get(), "cmbPosition");
        facetesting::chooseItem(position, 1);  // 空气: the dialog starts in air
        QString product, grouping, source;
        bool okEnabled = false;
        QVERIFY(withDialog(
            "CoefficientDlg", [&] { openCalculator(); },
            [&](QDialog& d) {
                auto* arrangement = child<QComboBox>(&d, "cmbArrangement");
                QCOMPARE(arrangement->currentText(), QString("成束敷设（空气中、表面上或封闭）"));
                choose(arrangement, QStringLiteral("有孔托盘（水平）"));
                typeInto(child<QSpinBox>(&d, "spinCircuits"), 4);
                typeInto(child<QSpinBox>(&d, "spinTrays"), 2);
                grouping = textOf(&d, "labGroupingValue");
                source = textOf(&d, "labGroupingSource");
                product = textOf(&d, "labProduct");
                okEnabled = child<QPushButton>(&d, "btnOK")->isEnabled();
                // The soil's inputs are not asked in air.
                QVERIFY(!child<QLineEdit>(&d, "editSoilResistivity")->isVisible());
                QTest::mouseClick(child<QPushButton>(&d, "btnOK"), Qt::LeftButton);
            }));
        QCOMPARE(grouping, QString("0.77"));
        QVERIFY2(source.contains("B.52.20") && source.contains("2 层托盘"), qPrintable(source));
        QCOMPARE(product, QString("0.77"));
        QVERIFY(okEnabled);
        QCOMPARE(coefficientBox()->text(), QString("0.77"));
        QCOMPARE(face->JZ(), 0.77L);
        QCOMPARE(marked(), QStringList({"JZ07"}));
        QCOMPARE(fake->calls, QStringList());
    }

    // Worked by hand: three circuits directly in the ground 0.25 m apart
    // (B.52.18: 0.80), soil of 2 K·m/W against the type's 1.2 (B.52.16, direct:
    // 1.12 / 1.412 = 0.7932): 0.80 × 1.12 / 1.412 = 0.63456..., rounded down to 0.63.
    void soilCaseCombinesGroupingAndResistivity() {
        QString grouping, soil, soilSource, typeNote, product;
        QVERIFY(withDialog(
            "CoefficientDlg", [&] { openCalculator(); },
            [&](QDialog& d) {
                QCOMPARE(child<QComboBox>(&d, "cmbArrangement")->currentText(), QString("直埋"));
                auto* rho = child<QLineEdit>(&d, "editSoilResistivity");
                // Starts at the type's own soil: no resistivity correction.
                QCOMPARE(rho->text(), QString("1.2"));
                QCOMPARE(textOf(&d, "labSoilValue"), QString("1.0000"));
                typeInto(child<QSpinBox>(&d, "spinCircuits"), 3);
                choose(child<QComboBox>(&d, "cmbSpacing"), QStringLiteral("0.25 m"));
                typeInto(rho, QStringLiteral("2"));
                grouping = textOf(&d, "labGroupingValue");
                soil = textOf(&d, "labSoilValue");
                soilSource = textOf(&d, "labSoilSource");
                typeNote = textOf(&d, "labTypeSoil");
                product = textOf(&d, "labProduct");
                QTest::mouseClick(child<QPushButton>(&d, "btnOK"), Qt::LeftButton);
            }));
        QCOMPARE(grouping, QString("0.80"));
        QCOMPARE(soil, QString("0.7932"));
        QVERIFY2(soilSource.contains("1.12") && soilSource.contains("1.412"),
                 qPrintable(soilSource));
        QVERIFY2(typeNote.contains("1.2 K·m/W"), qPrintable(typeNote));
        QCOMPARE(product, QString("0.63"));
        QCOMPARE(coefficientBox()->text(), product);
        QCOMPARE(face->JZ(), 0.63L);
    }

    void cancelAndRefusalChangeNothing() {
        QString refusal;
        bool okEnabled = true;
        QVERIFY(withDialog(
            "CoefficientDlg", [&] { openCalculator(); },
            [&](QDialog& d) {
                choose(child<QComboBox>(&d, "cmbArrangement"),
                       QStringLiteral("成束敷设（空气中、表面上或封闭）"));
                typeInto(child<QSpinBox>(&d, "spinCircuits"), 21);
                refusal = textOf(&d, "labRefusal");
                okEnabled = child<QPushButton>(&d, "btnOK")->isEnabled();
                // Enter would take the default button; with OK disabled nothing is taken.
                QTest::keyClick(&d, Qt::Key_Escape);
            }));
        QVERIFY2(refusal.contains("20"), qPrintable(refusal));
        QVERIFY(!okEnabled);
        QCOMPARE(coefficientBox()->text(), QString("0.70"));
        QCOMPARE(face->JZ(), 0.7L);

        QVERIFY(withDialog(
            "CoefficientDlg", [&] { openCalculator(); },
            [&](QDialog& d) {
                typeInto(child<QSpinBox>(&d, "spinCircuits"), 6);
                QTest::mouseClick(child<QPushButton>(&d, "btnCancel"), Qt::LeftButton);
            }));
        QCOMPARE(coefficientBox()->text(), QString("0.70"));
        QCOMPARE(face->JZ(), 0.7L);
        QCOMPARE(marked(), QStringList({"JZ07"}));
    }

    void withstandNeedsACalculation() {
        QMenu* menu = openResultMenu();
        QVERIFY(menu);
        QAction* item = withstandItem(menu);
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
        menu->close();
    }

    // Worked by hand: YJV (copper XLPE, k 143), 15 kA cleared in 0.5 s:
    // I·√t = 15000 × 0.70711 = 10606.6 A·√s, S ≥ 10606.6 / 143 = 74.17 mm².
    // The proposal of 70 mm² carries 143 × 70 = 10010, too little; 95 mm² is
    // the smallest section that withstands and so the smallest meeting all four.
    void withstandOfTheProposedCable() {
        calctesting::pressCalc(*face);
        const QStringList report = calctesting::memoLines(*face);
        QVERIFY(report.first().contains("截面 S = 70 平方"));
        QMap<QString, QString> seen;
        QMenu* menu = openResultMenu();
        QVERIFY(withDialog(
            "WithstandDlg", [&] { clickItem(menu, withstandItem(menu)); },
            [&](QDialog& d) {
                seen["kind"] = child<QComboBox>(&d, "cmbConductorInsulation")->currentText();
                typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "15");
                typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.5");
                for (const char* l :
                     {"labK", "labMinSection", "labFirstSection", "labProposed", "labAllFour"})
                    seen[l] = textOf(&d, l);
                QTest::mouseClick(child<QPushButton>(&d, "btnClose"), Qt::LeftButton);
            }));
        QCOMPARE(seen["kind"], QString("铜芯交联聚乙烯绝缘"));
        QCOMPARE(seen["labK"], QString("143"));
        QCOMPARE(seen["labMinSection"], QString("74.17 mm²"));
        QCOMPARE(seen["labFirstSection"], QString("95 mm²"));
        QCOMPARE(seen["labProposed"], QString("70 mm²，不满足"));
        QCOMPARE(seen["labAllFour"], QString("95 mm²"));
        // The check stays out of the report.
        QCOMPARE(calctesting::memoLines(*face), report);

        // Reopened, it keeps what was typed; 10 kA for 0.4 s needs 44.23 mm².
        menu = openResultMenu();
        QVERIFY(withDialog(
            "WithstandDlg", [&] { clickItem(menu, withstandItem(menu)); },
            [&](QDialog& d) {
                seen["current"] = child<QLineEdit>(&d, "editShortCircuitCurrent")->text();
                typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "10");
                typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.4");
                seen["labMinSection"] = textOf(&d, "labMinSection");
                seen["labProposed"] = textOf(&d, "labProposed");
                seen["labAllFour"] = textOf(&d, "labAllFour");
                typeInto(child<QLineEdit>(&d, "editClearingTime"), "6");
                seen["labProblem"] = textOf(&d, "labProblem");
            }));
        QCOMPARE(seen["current"], QString("15"));
        QCOMPARE(seen["labMinSection"], QString("44.23 mm²"));
        QCOMPARE(seen["labProposed"], QString("70 mm²，满足"));
        QCOMPARE(seen["labAllFour"], QString("70 mm²"));
        QVERIFY2(seen["labProblem"].contains("5 s"), qPrintable(seen["labProblem"]));
        QCOMPARE(fake->calls, QStringList());
    }

    // A name that does not tell conductor and insulation: the dialog asks.
    // Copper PVC (k 115), 15 kA for 0.5 s: 10606.6 / 115 = 92.23 mm².
    void withstandAsksWhatTheNameDoesNotTell() {
        face.reset();
        startWith(QStringLiteral("KVV 控制电缆.txt"));
        calctesting::pressCalc(*face);
        QMap<QString, QString> seen;
        QMenu* menu = openResultMenu();
        QVERIFY(withDialog(
            "WithstandDlg", [&] { clickItem(menu, withstandItem(menu)); },
            [&](QDialog& d) {
                typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "15");
                typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.5");
                seen["note"] = textOf(&d, "labKindNote");
                seen["before"] = textOf(&d, "labProblem");
                choose(child<QComboBox>(&d, "cmbConductorInsulation"),
                       QStringLiteral("铜芯聚氯乙烯绝缘"));
                seen["labK"] = textOf(&d, "labK");
                seen["labMinSection"] = textOf(&d, "labMinSection");
                seen["problemShown"] = child<QLabel>(&d, "labProblem")->isVisible() ? "yes" : "no";
            }));
        QVERIFY2(seen["note"].contains("请选择"), qPrintable(seen["note"]));
        QVERIFY2(seen["before"].contains("导体与绝缘"), qPrintable(seen["before"]));
        QCOMPARE(seen["labK"], QString("115"));
        QCOMPARE(seen["labMinSection"], QString("92.23 mm²"));
        QCOMPARE(seen["problemShown"], QString("no"));
    }
};

QTEST_MAIN(ChecksTest)
#include "mainwindow_checks_test.moc"
