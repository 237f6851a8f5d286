// SPDX-License-Identifier: GPL-3.0-or-later
// The coefficient calculator (the coefficient menu's last item 计算校正系数…)
// in every combination a designer may try: the factor it hands over always
// belongs to the situation the window then calculates. Driven through the
// real window, with key clicks in the dialog.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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

const char* const kMultiCoreType = "YJV-0.6／1kV 4芯铜电缆";
const char* const kSingleCoreType = "YJV-0.6／1kV 单芯铜电缆";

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

}  // namespace

class CoefficientTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<TfrmFace> face;

    QLineEdit* coefficientBox() { return child<QLineEdit>(face.get(), "editCoefficient"); }
    QComboBox* position() { return child<QComboBox>(face.get(), "cmbPosition"); }

    void startWith(const char* type) {
        face.reset();
        folder = std::make_unique<facetesting::ProgramFolder>();
        folder->addFile(QString::fromUtf8(type) + ".txt", calctesting::yjvLines());
        face = std::make_unique<TfrmFace>(folder->path());
        face->show();
        QVERIFY(QTest::qWaitForWindowActive(face.get()));
    }

    // Opens the calculator from the coefficient menu; while it is up, `act`
    // works on it and closes it. Returns whether it opened.
    bool withCalculator(const std::function<void(QDialog&)>& act) {
        bool opened = false;
        bool done = false;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->objectName() != QLatin1String("CoefficientDlg") ||
                !dlg->isActiveWindow())
                return;
            poll->stop();
            opened = true;
            act(*dlg);
            if (dlg->isVisible())
                dlg->reject();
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
        QTest::mouseClick(child<QToolButton>(face.get(), "btnJZ"), Qt::LeftButton);
        auto* menu = face->findChild<QMenu*>("JZPopupMenu");
        [&] { QTRY_VERIFY(menu->isVisible()); }();
        QAction* last = menu->actions().last();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(last).center());
        const bool finished = QTest::qWaitFor([&] { return done || !neverHang.isActive(); }, 11000);
        neverHang.stop();
        poll->stop();
        poll->deleteLater();
        return opened && finished;
    }

  private slots:
    void init() {
        fake = std::make_unique<qtcommon::FakeUiServices>();
        startWith(kMultiCoreType);
    }
    void cleanup() {
        face.reset();
        folder.reset();
        fake.reset();
    }

    // An arrangement in air chosen while the window lays the cable in soil:
    // the laying position follows the arrangement, so 计算 applies the factor
    // to the air rating. Worked by hand: four cables on one perforated tray,
    // B.52.20, 1 tray, 4 cables: 0.79. 35 mm² in air: 157 A × 0.79 × 30 / 25 =
    // 148.836 A, / 1.1 = 135.31 A > 125 A; 25 mm²: 126 A gives 108.59 A.
    void anArrangementInAirSetsTheMediumToAir() {
        QCOMPARE(position()->currentText(), QString("土壤"));
        QVERIFY(withCalculator([&](QDialog& d) {
            choose(child<QComboBox>(&d, "cmbArrangement"), QStringLiteral("有孔托盘（水平）"));
            typeInto(child<QSpinBox>(&d, "spinCircuits"), 4);
            QTest::mouseClick(child<QPushButton>(&d, "btnOK"), Qt::LeftButton);
        }));
        QCOMPARE(coefficientBox()->text(), QString("0.79"));
        QCOMPARE(position()->currentText(), QString("空气"));
        calctesting::pressCalc(*face);
        const QStringList report = calctesting::memoLines(*face);
        QCOMPARE(report.at(14), QString("3:按整定电流选择时，截面 S = 35 平方  满足"));
        QCOMPARE(report.at(16), QString("     148.84 A=157.00Ax0.79x30.00/25"));
    }

    // And the other way round: buried directly while the window says air.
    // One circuit alone in the ground: factor 1; the soil as the type's.
    void anArrangementInTheGroundSetsTheMediumToSoil() {
        facetesting::chooseItem(position(), 1);
        QVERIFY(withCalculator([&](QDialog& d) {
            QCOMPARE(child<QComboBox>(&d, "cmbArrangement")->currentText(),
                     QString("成束敷设（空气中、表面上或封闭）"));
            choose(child<QComboBox>(&d, "cmbArrangement"), QStringLiteral("直埋"));
            QTest::mouseClick(child<QPushButton>(&d, "btnOK"), Qt::LeftButton);
        }));
        QCOMPARE(coefficientBox()->text(), QString("1"));
        QCOMPARE(position()->currentText(), QString("土壤"));
    }

    // Cancel leaves the laying position as it was.
    void cancelLeavesTheMediumAlone() {
        QVERIFY(withCalculator([&](QDialog& d) {
            choose(child<QComboBox>(&d, "cmbArrangement"), QStringLiteral("梯架或夹具"));
            QTest::mouseClick(child<QPushButton>(&d, "btnCancel"), Qt::LeftButton);
        }));
        QCOMPARE(position()->currentText(), QString("土壤"));
        QCOMPARE(coefficientBox()->text(), QString("0.70"));
    }

    // Six bunched circuits: B.52.17 item 1, 0.57, and the box shows 0.57,
    // not the fifteen digits of a binary fraction.
    void theBoxGetsTheRoundedCoefficient() {
        QVERIFY(withCalculator([&](QDialog& d) {
            choose(child<QComboBox>(&d, "cmbArrangement"),
                   QStringLiteral("成束敷设（空气中、表面上或封闭）"));
            typeInto(child<QSpinBox>(&d, "spinCircuits"), 6);
            QCOMPARE(child<QLabel>(&d, "labProduct")->text(), QString("0.57"));
            QTest::mouseClick(child<QPushButton>(&d, "btnOK"), Qt::LeftButton);
        }));
        QCOMPARE(coefficientBox()->text(), QString("0.57"));
        QCOMPARE(face->JZ(), 0.57L);
    }

    // A single-core type reads the tables of single-core circuits: three
    // circuits in touching ducts, B.52.19 b) 0.70 (a) would give 0.75).
    void aSingleCoreTypeStartsWithSingleCoreTables() {
        startWith(kSingleCoreType);
        QString kind, product;
        QVERIFY(withCalculator([&](QDialog& d) {
            choose(child<QComboBox>(&d, "cmbArrangement"), QStringLiteral("穿管埋地"));
            typeInto(child<QSpinBox>(&d, "spinCircuits"), 3);
            kind = child<QComboBox>(&d, "cmbCableKind")->currentText();
            product = child<QLabel>(&d, "labProduct")->text();
            QTest::mouseClick(child<QPushButton>(&d, "btnOK"), Qt::LeftButton);
        }));
        QCOMPARE(kind, QString("单芯电缆（三相回路）"));
        QCOMPARE(product, QString("0.7"));
        QCOMPARE(coefficientBox()->text(), QString("0.7"));
    }

    // Choosing the other kind of cable than the type's asks, No by default:
    // No (or Esc) keeps the type's kind, Yes takes the other tables. Two
    // multi-core cables of the 4-core type in touching ducts: B.52.19 a) 0.85;
    // read as two single-core circuits: b) 0.80.
    void theOtherCableKindIsTakenOnlyWhenConfirmed() {
        QStringList kinds, products;
        fake->questionAnswers = {QStringLiteral("否"), QStringLiteral("是")};
        QVERIFY(withCalculator([&](QDialog& d) {
            choose(child<QComboBox>(&d, "cmbArrangement"), QStringLiteral("穿管埋地"));
            typeInto(child<QSpinBox>(&d, "spinCircuits"), 2);
            auto* kind = child<QComboBox>(&d, "cmbCableKind");
            for (int answer = 0; answer < 2; ++answer) {
                choose(kind, QStringLiteral("单芯电缆（三相回路）"));
                kinds << kind->currentText();
                products << child<QLabel>(&d, "labProduct")->text();
            }
        }));
        QCOMPARE(kinds, QStringList({"多芯电缆", "单芯电缆（三相回路）"}));
        QCOMPARE(products, QStringList({"0.85", "0.8"}));
        QCOMPARE(fake->questions.size(), 2);
        const qtcommon::Question& q = fake->questions.first();
        QVERIFY2(q.text.contains(QString::fromUtf8(kMultiCoreType)) && q.text.contains("多芯电缆"),
                 qPrintable(q.text));
        QCOMPARE(q.buttons.at(q.defaultButton), QString("否"));
        QCOMPARE(q.buttons.at(q.escapeButton), QString("否"));
    }

    // The enclosed and duct arrangements assume another installation method
    // than the library's ratings; the dialog says so there, and only there.
    void theInstallationMethodIsNotedWhereItDiffers() {
        QMap<QString, bool> noted;
        QString ductsNote;
        QVERIFY(withCalculator([&](QDialog& d) {
            auto* arrangement = child<QComboBox>(&d, "cmbArrangement");
            auto* note = child<QLabel>(&d, "labMethodNote");
            for (int i = 0; i < arrangement->count(); ++i) {
                facetesting::chooseItem(arrangement, i);
                noted[arrangement->currentText()] = note->isVisible();
                if (arrangement->currentText() == QStringLiteral("穿管埋地"))
                    ductsNote = note->text();
            }
        }));
        QCOMPARE(noted.value(QStringLiteral("成束敷设（空气中、表面上或封闭）")), true);
        QCOMPARE(noted.value(QStringLiteral("穿管埋地")), true);
        QCOMPARE(noted.value(QStringLiteral("有孔托盘（水平）")), false);
        QCOMPARE(noted.value(QStringLiteral("直埋")), false);
        QVERIFY2(ductsNote.contains(QStringLiteral("安装方式")), qPrintable(ductsNote));
    }

    // The dialog's number box takes the editing shortcuts (the main window's
    // documented boxes keep their strict filter): select all, copy, paste.
    void theSoilBoxTakesTheEditingShortcuts() {
        QString copied, pasted;
        QVERIFY(withCalculator([&](QDialog& d) {
            auto* rho = child<QLineEdit>(&d, "editSoilResistivity");
            rho->setFocus();
            rho->setCursorPosition(0);
            QTest::keyClick(rho, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(rho, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            QApplication::clipboard()->setText(QStringLiteral("2"));
            QTest::keyClick(rho, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(rho, Qt::Key_V, Qt::ControlModifier);
            pasted = rho->text();
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());  // Esc closes
        }));
        QCOMPARE(copied, QString("1.2"));
        QCOMPARE(pasted, QString("2"));
        QCOMPARE(fake->beeps, 0);
        QCOMPARE(coefficientBox()->text(), QString("0.70"));
    }
};

QTEST_MAIN(CoefficientTest)
#include "mainwindow_coefficient_test.moc"
