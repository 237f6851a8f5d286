// SPDX-License-Identifier: GPL-3.0-or-later
// The two design aids beside the documented window: the coefficient
// calculator (the coefficient menu's last item 计算校正系数…) and the
// checks with the source upstream and the short-circuit withstand (上级电源与
// 短路校验… in the result box's menu),
// driven through the real window, with key clicks in their dialogs.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "calctesting.h"
#include "kelvane/app/mainwindow.h"
#include "mainwindowtesting.h"
#include "pdftext.h"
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

    QAction* sourceItem(QMenu* menu) {
        auto* item = menu->findChild<QAction*>("SourceCheck");
        if (item)
            [&] { QCOMPARE(item->text(), QString("上级电源与短路校验…")); }();
        return item;
    }

    // Opens 上级电源与短路校验… from the result box's menu and runs `act` on it.
    bool withSourceDialog(const std::function<void(QDialog&)>& act) {
        QMenu* menu = openResultMenu();
        return menu && withDialog(
                           "SourceDlg", [&] { clickItem(menu, sourceItem(menu)); }, act);
    }

    // The titles of the check tables the dialog shows, top to bottom.
    static QStringList checkTitles(const QDialog& d) {
        QStringList titles;
        for (int i = 0;; ++i) {
            auto* box = d.findChild<QGroupBox*>(QStringLiteral("grpCheck%1").arg(i));
            if (!box)
                return titles;
            titles << box->title();
        }
    }

    // The rows, item to value, of the check table whose title starts with `title`.
    static QMap<QString, QString> checkRows(const QDialog& d, const QString& title) {
        QMap<QString, QString> rows;
        for (int i = 0;; ++i) {
            auto* box = d.findChild<QGroupBox*>(QStringLiteral("grpCheck%1").arg(i));
            if (!box)
                return rows;
            if (!box->title().startsWith(title))
                continue;
            auto* table = box->findChild<QTableWidget*>("tblCheck");
            for (int r = 0; table && r < table->rowCount(); ++r)
                rows[table->item(r, 0)->text()] = table->item(r, 1)->text();
            return rows;
        }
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

    void sourceCheckNeedsACalculation() {
        QMenu* menu = openResultMenu();
        QVERIFY(menu);
        QAction* item = sourceItem(menu);
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
        // The withstand has no entry of its own any more: it is in the same dialog.
        QVERIFY(!menu->findChild<QAction*>("ShortCircuitWithstand"));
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
        QMap<QString, QString> withstand, pe;
        QString kind, tables;
        QVERIFY(withSourceDialog([&](QDialog& d) {
            kind = child<QComboBox>(&d, "cmbConductorInsulation")->currentText();
            typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "15");
            typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.5");
            withstand = checkRows(d, "短路热稳定");
            pe = checkRows(d, "保护导体");
            tables = checkTitles(d).join('|');
            QTest::mouseClick(child<QPushButton>(&d, "btnClose"), Qt::LeftButton);
        }));
        QCOMPARE(kind, QString("铜芯交联聚乙烯绝缘"));
        // Without a source the withstand, the protective conductor (the 4-core
        // cable's fourth core, 70 mm²: 143 × 70 = 10010 < 10606.6 fails), the
        // standard's rating (in soil at its sample temperature: K = 1, as
        // documented) and all checks (95 mm² withstands, its core too).
        QCOMPARE(tables, QString("短路热稳定（k²S² ≥ I²t）：不满足|保护导体：不满足|"
                                 "按标准的温度校正载流量：满足|满足全部校验的最小截面：满足"));
        QCOMPARE(pe["推荐截面的保护导体"], QString("70 mm²（电缆芯线）"));
        QCOMPARE(pe["故障电流 I，开断时间 t"], QString("15000 A，0.5 s"));
        QCOMPARE(pe["绝热校验 S ≥ √(I²t)/k"], QString("74.17 mm²，k = 143"));
        QCOMPARE(withstand["短路电流"], QString("15 kA（输入）"));
        QCOMPARE(withstand["k"], QString("143"));
        QCOMPARE(withstand["最小截面"], QString("74.17 mm²"));
        QCOMPARE(withstand["本类型满足的最小截面"], QString("95 mm²"));
        QCOMPARE(withstand["推荐截面"], QString("70 mm²，不满足"));
        QCOMPARE(withstand["四项均满足的最小截面"], QString("95 mm²"));
        // The check stays out of the report.
        QCOMPARE(calctesting::memoLines(*face), report);

        // Reopened, it keeps what was typed; 10 kA for 0.4 s needs 44.23 mm².
        QString current, problem;
        QVERIFY(withSourceDialog([&](QDialog& d) {
            current = child<QLineEdit>(&d, "editShortCircuitCurrent")->text();
            typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "10");
            typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.4");
            withstand = checkRows(d, "短路热稳定");
            typeInto(child<QLineEdit>(&d, "editClearingTime"), "6");
            problem = textOf(&d, "labProblem");
        }));
        QCOMPARE(current, QString("15"));
        QCOMPARE(withstand["最小截面"], QString("44.23 mm²"));
        QCOMPARE(withstand["推荐截面"], QString("70 mm²，满足"));
        QCOMPARE(withstand["四项均满足的最小截面"], QString("70 mm²"));
        QVERIFY2(problem.contains("5 s"), qPrintable(problem));
        QCOMPARE(fake->calls, QStringList());
    }

    // A name that does not tell conductor and insulation: the dialog asks.
    // Copper PVC (k 115), 15 kA for 0.5 s: 10606.6 / 115 = 92.23 mm².
    void withstandAsksWhatTheNameDoesNotTell() {
        face.reset();
        startWith(QStringLiteral("KVV 控制电缆.txt"));
        calctesting::pressCalc(*face);
        QMap<QString, QString> seen;
        QMap<QString, QString> withstand;
        QVERIFY(withSourceDialog([&](QDialog& d) {
            typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "15");
            typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.5");
            seen["note"] = textOf(&d, "labKindNote");
            seen["before"] = textOf(&d, "labProblem");
            choose(child<QComboBox>(&d, "cmbConductorInsulation"),
                   QStringLiteral("铜芯聚氯乙烯绝缘"));
            withstand = checkRows(d, "短路热稳定");
        }));
        QVERIFY2(seen["note"].contains("请选择"), qPrintable(seen["note"]));
        QVERIFY2(seen["before"].contains("导体与绝缘"), qPrintable(seen["before"]));
        QCOMPARE(withstand["k"], QString("115"));
        QCOMPARE(withstand["最小截面"], QString("92.23 mm²"));
    }

    // The worked example: 60 kW three-phase (130.23 A, breaker 150 A × 10),
    // 180 m of YJV 4-core; 95 mm² (Rphp 0.495, Xphp 0.154) passes criterion 2
    // with 217.6 m. Behind 1000 kVA, uk 6 %, ΔPk 10.3 kW (Z_T = 1.648 +
    // j9.457489 mΩ): |1.648 + 0.495L + j(9.457489 + 0.154L)| = 220 V / 1950 A
    // gives L = 208.55 m, Id(180 m) = 220 / 98.0683 mΩ = 2243 A; Ik3 =
    // 1.05 × 380 / (√3 × 0.963335 × 9.6) = 24.91 kA. At 300 MVA: 208.2 m and
    // 23.43 kA. 50 m of 95 mm² upstream leave 95 mm² 158.55 m: 120 mm²
    // (194.27 m) is then the smallest passing.
    void sourceChecksOfTheWorkedExample() {
        typeInto(child<QLineEdit>(face.get(), "editPjs"), "60");
        typeInto(child<QLineEdit>(face.get(), "editLength"), "180");
        calctesting::pressCalc(*face);
        QVERIFY2(calctesting::memoLines(*face).first().contains("截面 S = 95 平方"),
                 qPrintable(calctesting::memoLines(*face).first()));
        QMap<QString, QString> infinite, network, withLine, lineRemoved;
        QStringList titles;
        QVERIFY(withSourceDialog([&](QDialog& d) {
            QVERIFY(child<QRadioButton>(&d, "radTransformer")->isChecked());
            typeInto(child<QLineEdit>(&d, "editSourceKva"), "1000");
            typeInto(child<QLineEdit>(&d, "editSourceUk"), "6");
            typeInto(child<QLineEdit>(&d, "editSourcePk"), "10.3");
            titles = checkTitles(d);
            infinite = checkRows(d, "按灵敏度选择");
            infinite.insert(checkRows(d, "配电盘处三相短路电流"));
            typeInto(child<QLineEdit>(&d, "editSourceMva"), "300");
            network = checkRows(d, "按灵敏度选择");
            network.insert(checkRows(d, "配电盘处三相短路电流"));
            child<QLineEdit>(&d, "editSourceMva")->clear();

            QCOMPARE(child<QComboBox>(&d, "cmbUpstreamType")->currentText(),
                     QString::fromUtf8(kYjvType));
            choose(child<QComboBox>(&d, "cmbUpstreamSection"), QStringLiteral("95"));
            typeInto(child<QLineEdit>(&d, "editUpstreamLength"), "50");
            QTest::mouseClick(child<QPushButton>(&d, "btnAddUpstream"), Qt::LeftButton);
            withLine = checkRows(d, "按灵敏度选择");
            withLine["上级线路"] = checkRows(d, "上级电源")["上级线路"];
            auto* list = child<QListWidget>(&d, "lstUpstream");
            list->setCurrentRow(0);
            QTest::mouseClick(child<QPushButton>(&d, "btnRemoveUpstream"), Qt::LeftButton);
            lineRemoved = checkRows(d, "按灵敏度选择");
        }));
        QCOMPARE(titles,
                 QStringList({"上级电源", "按灵敏度选择，计入上级电源：满足",
                              "配电盘处三相短路电流（最大）", "保护导体：满足",
                              "按标准的温度校正载流量：满足", "满足全部校验的最小截面：满足"}));
        QCOMPARE(infinite["截面"], QString("95 平方  满足"));
        QCOMPARE(infinite["线路允许长度"], QString("208.6m ≥ 180.0m"));
        QCOMPARE(infinite["线路末端单相短路电流"],
                 QString("Id = 220V/|Zs+(0.4950+j0.1540)x180.0m| = 2243 A ≥ 1950 A"));
        QCOMPARE(infinite["三相短路电流 Ik3"], QString("1.05x380V/(√3x|Zk|) = 24.91 kA"));
        QCOMPARE(network["线路允许长度"], QString("208.2m ≥ 180.0m"));
        QCOMPARE(network["三相短路电流 Ik3"], QString("1.05x380V/(√3x|Zk|) = 23.43 kA"));
        QCOMPARE(withLine["截面"], QString("120 平方  满足"));
        QCOMPARE(withLine["线路允许长度"], QString("194.3m ≥ 180.0m"));
        QVERIFY2(withLine["上级线路"].contains("95 mm² 50 m"), qPrintable(withLine["上级线路"]));
        QCOMPARE(lineRemoved["截面"], QString("95 平方  满足"));
    }

    // Ik3 is the withstand's current unless one is typed; copy and print take
    // the tables as text; reopened, the dialog has kept every input.
    void withstandTakesIk3AndTheResultsCopyAndPrint() {
        typeInto(child<QLineEdit>(face.get(), "editPjs"), "60");
        typeInto(child<QLineEdit>(face.get(), "editLength"), "180");
        calctesting::pressCalc(*face);
        QMap<QString, QString> fromSource, typed;
        QString clipboard;
        const QString pdf = QDir(folder->path()).filePath("checks.pdf");
        fake->printAnswers.push_back([pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
        QVERIFY(withSourceDialog([&](QDialog& d) {
            typeInto(child<QLineEdit>(&d, "editSourceKva"), "1000");
            typeInto(child<QLineEdit>(&d, "editSourceUk"), "6");
            typeInto(child<QLineEdit>(&d, "editSourcePk"), "10.3");
            typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.2");
            fromSource = checkRows(d, "短路热稳定");
            QTest::mouseClick(child<QPushButton>(&d, "btnCopy"), Qt::LeftButton);
            clipboard = QApplication::clipboard()->text();
            QTest::mouseClick(child<QPushButton>(&d, "btnPrint"), Qt::LeftButton);
            typeInto(child<QLineEdit>(&d, "editShortCircuitCurrent"), "10");
            typed = checkRows(d, "短路热稳定");
            child<QLineEdit>(&d, "editShortCircuitCurrent")->clear();
        }));
        // 24.91 kA for 0.2 s: 24909.4 × 0.44721 = 11139.8 A·√s, / 143 = 77.90 mm².
        QCOMPARE(fromSource["短路电流"], QString("24.91 kA（上级电源的 Ik3）"));
        QCOMPARE(fromSource["最小截面"], QString("77.90 mm²"));
        QCOMPARE(typed["短路电流"], QString("10 kA（输入）"));
        for (const char* line :
             {"电缆类型：YJV22-0.6／1kV 4芯铜电缆", "  线路允许长度：208.6m ≥ 180.0m",
              "  三相短路电流 Ik3：1.05x380V/(√3x|Zk|) = 24.91 kA",
              "  短路电流：24.91 kA（上级电源的 Ik3）",
              "按灵敏度选择，计入上级电源（GB 50054-2011 第 6.2.4 条）"}) {
            QVERIFY2(clipboard.split('\n').contains(QString::fromUtf8(line)),
                     qPrintable(QString::fromUtf8(line) + "\n--- in ---\n" + clipboard));
        }
        QCOMPARE(fake->calls, QStringList({"print dialog"}));
        QCOMPARE(fake->errors, QStringList());
        if (pdftext::available()) {
            const auto pages = pdftext::pages(pdf);
            QVERIFY(pages && !pages->isEmpty());
            QVERIFY2(pages->first().join('\n').contains("24.91 kA"),
                     qPrintable(pages->first().join('\n')));
        }

        // Kept until the program ends: reopened, the boxes hold what was typed.
        QString kva, time, current;
        QVERIFY(withSourceDialog([&](QDialog& d) {
            kva = child<QLineEdit>(&d, "editSourceKva")->text();
            time = child<QLineEdit>(&d, "editClearingTime")->text();
            current = child<QLineEdit>(&d, "editShortCircuitCurrent")->text();
        }));
        QCOMPARE(kva, QString("1000"));
        QCOMPARE(time, QString("0.2"));
        QCOMPARE(current, QString());
    }

    // 100 + j65 mΩ typed for the board (119.27 mΩ) leave 220 V / 119.27 mΩ =
    // 1844.6 A < 1950 A: no section passes, said plainly; a typed loop has no
    // Ik3, so the withstand asks for its current.
    void typedLoopTooLargeForTheSetting() {
        typeInto(child<QLineEdit>(face.get(), "editPjs"), "60");
        calctesting::pressCalc(*face);
        QMap<QString, QString> sens, ik3;
        QString title, problem;
        QVERIFY(withSourceDialog([&](QDialog& d) {
            QTest::mouseClick(child<QRadioButton>(&d, "radTypedLoop"), Qt::LeftButton);
            QVERIFY(!child<QLineEdit>(&d, "editSourceKva")->isEnabled());
            typeInto(child<QLineEdit>(&d, "editSourceR"), "100");
            typeInto(child<QLineEdit>(&d, "editSourceX"), "65");
            typeInto(child<QLineEdit>(&d, "editClearingTime"), "0.2");
            sens = checkRows(d, "按灵敏度选择");
            ik3 = checkRows(d, "配电盘处三相短路电流");
            title = checkTitles(d).value(1);
            problem = textOf(&d, "labProblem");
        }));
        QCOMPARE(title, QString("按灵敏度选择，计入上级电源：不满足"));
        QVERIFY2(sens["结论"].contains("112.82 mΩ，任何截面都不能满足"), qPrintable(sens["结论"]));
        QVERIFY(!sens.contains("截面"));
        QVERIFY2(ik3["Ik3"].contains("无正序阻抗"), qPrintable(ik3["Ik3"]));
        QVERIFY2(problem.contains("请输入短路电流"), qPrintable(problem));
    }
};

QTEST_MAIN(ChecksTest)
#include "mainwindow_checks_test.moc"
