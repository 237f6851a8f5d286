// SPDX-License-Identifier: GPL-3.0-or-later
// kelvane_checks_grab: pictures of the coefficient calculator and the
// source and short-circuit dialog, for a person to check the look (not a test).
//
//     kelvane_checks_grab <program folder> <output folder> [font point size]
//
// The program folder is where Kelvane would run from, with its LIB. Pictures:
// coefficient-air.png (two trays of four cables), coefficient-soil.png (three
// circuits buried 0.25 m apart in soil of 2 K·m/W), coefficient-refused.png
// (21 bunched circuits), source.png (the source dialog with a transformer, an
// upstream line and the withstand taking Ik3), source-typed.png (a typed loop
// impedance too large for the setting, on a type whose name does not tell),
// and the two menus that open them: coefficient-menu.png and result-menu.png.
// Run it under xvfb-run, or with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <memory>

#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/sourcedialog.h"
#include "kelvane/core/libraryscan.h"
#include "kelvane/core/startinputs.h"
#include "kelvane/dialogs/coefficientdialog.h"

namespace {

bool save(QWidget& window, const QString& file) {
    window.show();
    QApplication::processEvents();
    QTest::qWait(100);
    const bool ok = window.grab().save(file);
    std::printf("%s%s\n", ok ? "" : "cannot write ", qPrintable(file));
    window.hide();
    return ok;
}

template <typename T>
T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

void choose(QWidget& d, const char* box, const QString& item) {
    auto* combo = child<QComboBox>(d, box);
    combo->setCurrentIndex(combo->findText(item));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kelvane::setUpApplication(app);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: kelvane_checks_grab <program folder> <output folder> [point size]\n");
        return 2;
    }
    if (argc > 3) {
        QFont font = QApplication::font();
        font.setPointSize(QString::fromLocal8Bit(argv[3]).toInt());
        QApplication::setFont(font);
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);

    // Taken before the window starts, which may change the current folder.
    const std::filesystem::path lib = std::filesystem::absolute(argv[1]) / "LIB";
    kelvane::TfrmFace face(QString::fromLocal8Bit(argv[1]));
    const kelvane::TCableString& cables = face.cables();
    bool ok = true;
    {
        kelvane::TCoefficientDlg d(cables, QStringLiteral("YJV-0.6／1kV 4芯铜电缆"), 1, &face);
        choose(d, "cmbArrangement", QStringLiteral("有孔托盘（水平）"));
        child<QSpinBox>(d, "spinCircuits")->setValue(4);
        child<QSpinBox>(d, "spinTrays")->setValue(2);
        ok = save(d, out + "/coefficient-air.png") && ok;
    }
    {
        kelvane::TCoefficientDlg d(cables, QStringLiteral("YJV-0.6／1kV 4芯铜电缆"), 0, &face);
        child<QSpinBox>(d, "spinCircuits")->setValue(3);
        choose(d, "cmbSpacing", QStringLiteral("0.25 m"));
        child<QLineEdit>(d, "editSoilResistivity")->setText(QStringLiteral("2"));
        ok = save(d, out + "/coefficient-soil.png") && ok;
    }
    {
        kelvane::TCoefficientDlg d(cables, QStringLiteral("YJV-0.6／1kV 4芯铜电缆"), 1, &face);
        child<QSpinBox>(d, "spinCircuits")->setValue(21);
        ok = save(d, out + "/coefficient-refused.png") && ok;
    }

    // The source dialog on the start type with 60 kW over 180 m (breaker
    // 150 A): a 1000 kVA transformer, 50 m of 95 mm² upstream, 0.2 s.
    kelvane::CalculationInputs inputs = kelvane::startInputs();
    inputs.Pjs = 60;
    inputs.Ijs = 130.23L;
    inputs.Idz = 150;
    inputs.cmbSwitchCurrentText = "150";
    inputs.lineLength = 180;
    kelvane::ChartData chart;
    auto copy = std::make_shared<kelvane::TCableString>();
    for (int i = 0; i < cables.Count(); ++i) copy->AddRecord(cables.GetRecord(i));
    kelvane::CalculatedCable cable{face.controls().cmbCableType->currentText().toStdString(), copy,
                                   inputs, kelvane::calculate(cables, inputs, chart)};
    const std::vector<kelvane::LibraryType> library{
        {face.controls().cmbCableType->currentText(),
         kelvane::findCableTypeFile(lib, cable.typeName)}};
    kelvane::SourceDialogInputs typed;
    typed.kva = QStringLiteral("1000");
    typed.uk = QStringLiteral("6");
    typed.pk = QStringLiteral("10.3");
    typed.time = QStringLiteral("0.2");
    for (int i = 0; i < cables.Count(); ++i) {
        if (cables.GetRecord(i).section == 95)
            typed.upstream.push_back({cable.typeName, cables.GetRecord(i), 50});
    }
    {
        kelvane::TSourceDlg d(cable, library, typed, &face);
        ok = save(d, out + "/source.png") && ok;
    }
    typed = {};
    typed.typedLoop = true;
    typed.r = QStringLiteral("100");
    typed.x = QStringLiteral("65");
    typed.current = QStringLiteral("15");
    typed.time = QStringLiteral("0.5");
    cable.typeName = "KVV 控制电缆";
    {
        kelvane::TSourceDlg d(cable, library, typed, &face);
        ok = save(d, out + "/source-typed.png") && ok;
    }

    // The menus, over the window after a calculation.
    face.show();
    ok = QTest::qWaitForWindowExposed(&face) && ok;
    QTest::mouseClick(face.controls().btnCalc, Qt::LeftButton);
    QTest::mouseClick(face.controls().btnJZ, Qt::LeftButton);
    QTest::qWait(200);
    if (QWidget* menu = QApplication::activePopupWidget()) {
        ok = menu->grab().save(out + "/coefficient-menu.png") && ok;
        std::printf("%s\n", qPrintable(out + "/coefficient-menu.png"));
        menu->close();
    }
    QWidget* memo = face.controls().JGMemo->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 30),
                            memo->mapToGlobal(QPoint(30, 30)));
    QApplication::sendEvent(memo, &click);
    QTest::qWait(200);
    if (QWidget* menu = QApplication::activePopupWidget()) {
        ok = menu->grab().save(out + "/result-menu.png") && ok;
        std::printf("%s\n", qPrintable(out + "/result-menu.png"));
        menu->close();
    }
    return ok ? 0 : 1;
}
