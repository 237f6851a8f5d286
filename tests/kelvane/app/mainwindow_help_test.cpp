// SPDX-License-Identifier: GPL-3.0-or-later
// The help dialog: opened modally by the three help buttons, on the page it was
// last closed on; its texts, its read-only instructions and its sample chart.

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "kelvane/app/helpdialog.h"
#include "kelvane/app/mainwindow.h"
#include "kelvane/app/samplechart.h"
#include "mainwindowtesting.h"
#include "qtcommon/testing/fakeuiservices.h"

using facetesting::child;
using kelvane::TAboutDlg;
using kelvane::TfrmFace;

namespace {

// What the dialog looked like while it was open.
struct Seen {
    bool opened = false;
    bool modal = false;
    bool blocksMainWindow = false;
    QString title;
    int page = -1;
    QString focus;
    QPoint centre;  // of the dialog, on the screen
};

int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            n += (line[x] & 0xffffff) == (colour & 0xffffff);
        }
    }
    return n;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qtcommon::FakeUiServices> fake;
    std::unique_ptr<facetesting::ProgramFolder> folder;
    std::unique_ptr<TfrmFace> face;

    TAboutDlg* dialog() { return face->AboutDlg(); }

    // Clicks `button` of the main window; while the dialog it opens is up, notes
    // what it shows, runs `act` on it and closes it with `close` (OK by default).
    Seen openWith(const char* button, const std::function<void(TAboutDlg&)>& act = {},
                  const std::function<void(TAboutDlg&)>& close = {}) {
        Seen seen;
        TAboutDlg* dlg = dialog();
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, dlg, poll] {
            if (QApplication::activeModalWidget() != dlg || !dlg->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            seen.opened = true;
            seen.modal = dlg->isModal();
            seen.blocksMainWindow = QApplication::activeModalWidget() == dlg;
            seen.title = dlg->windowTitle();
            seen.page = dlg->PageControl1->currentIndex();
            seen.focus =
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            seen.centre = dlg->geometry().center();
            if (act)
                act(*dlg);
            if (close)
                close(*dlg);
            else
                QTest::mouseClick(dlg->OKBtn, Qt::LeftButton);
        });
        poll->start(0);
        QTimer neverHang;
        neverHang.setSingleShot(true);
        connect(&neverHang, &QTimer::timeout, dlg, &QDialog::reject);
        neverHang.start(5000);
        // A click on a button that opens a modal dialog returns when it closes.
        QTest::mouseClick(child<QWidget>(face.get(), button), Qt::LeftButton);
        neverHang.stop();
        return seen;
    }

    static void showPage(TAboutDlg& dlg, int page) {
        QTabBar* tabs = dlg.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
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

    void createdHiddenWithTheWindow() {
        TAboutDlg* dlg = dialog();
        QVERIFY(dlg);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->PageControl1->count(), 2);
        QCOMPARE(dlg->PageControl1->tabText(0), QString("关于..."));
        QCOMPARE(dlg->PageControl1->tabText(1), QString("直方图"));
        QCOMPARE(dlg->PageControl1->currentIndex(), 0);
    }

    void eachHelpButtonOpensTheDialogModally_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("tool button 帮助") << "btnHelp";
        QTest::newRow("button 帮助 beside the result") << "btnHelp2";
        QTest::newRow("legend button above the chart") << "btnLabel";
    }
    void eachHelpButtonOpensTheDialogModally() {
        QFETCH(QString, button);
        // The main window off the middle of the screen: the dialog still opens
        // in the middle of the screen, not of the main window.
        const QPoint screenCentre = face->screen()->availableGeometry().center();
        face->move(screenCentre - face->rect().center() + QPoint(150, 100));
        const Seen seen = openWith(button.toLatin1().constData());
        QVERIFY(seen.opened);
        QVERIFY(seen.modal);
        QVERIFY(seen.blocksMainWindow);
        QCOMPARE(seen.title, QString("关于..."));
        QCOMPARE(seen.page, 0);
        QCOMPARE(seen.focus, QString("Memo1"));
        QVERIFY2((seen.centre - screenCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("dialog centred at %1,%2, screen at %3,%4")
                                .arg(seen.centre.x())
                                .arg(seen.centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(dialog()->result(), int(QDialog::Accepted));
        QVERIFY(fake->calls.isEmpty());
    }

    void reopensOnThePageLastShown() {
        // Closed on the legend: the help button reopens the legend.
        openWith("btnHelp", [](TAboutDlg& d) { showPage(d, 1); });
        Seen seen = openWith("btnHelp2");
        QCOMPARE(seen.page, 1);
        QCOMPARE(seen.focus, QString("ListBox1"));
        // Closed on "关于..." (with Escape this time): the legend button does
        // not turn to the legend.
        openWith(
            "btnHelp", [](TAboutDlg& d) { showPage(d, 0); },
            [](TAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); });
        seen = openWith("btnLabel");
        QCOMPARE(seen.page, 0);
    }

    // OK is the default button: Enter closes the dialog from the instructions too.
    void enterClosesTheDialog() {
        const Seen seen =
            openWith("btnHelp", {}, [](TAboutDlg& d) { QTest::keyClick(d.Memo1, Qt::Key_Return); });
        QVERIFY(seen.opened);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(dialog()->result(), int(QDialog::Accepted));
    }

    void instructionsCannotBeChanged() {
        QString before;
        QString after;
        openWith("btnHelp", [&](TAboutDlg& d) {
            before = d.Memo1->toPlainText();
            QTest::keyClicks(d.Memo1, "abc");
            QTest::keyClick(d.Memo1, Qt::Key_Delete);
            QTest::keyClick(d.Memo1, Qt::Key_Backspace);
            QTest::keyClick(d.Memo1, Qt::Key_V, Qt::ControlModifier);
            after = d.Memo1->toPlainText();
        });
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
    }

    void legendLines() {
        const QStringList expected = {"1、按计算电流计算线路压降",
                                      "     红蓝柱状图",
                                      "红色：  不满足",
                                      "蓝色：   满足",
                                      "",
                                      "2、按单相短路灵敏度检验",
                                      "     灰度柱状图",
                                      "深灰色： 不满足",
                                      "灰色：    满足",
                                      "",
                                      "3、按电缆载流量选择",
                                      "     黄白带状图",
                                      "黄色：  不满足",
                                      "白色：   满足",
                                      "",
                                      "下坐标：电缆截面（平方）",
                                      "左坐标：线路长度（米）",
                                      "右坐标：电流（安培）"};
        QListWidget* list = dialog()->ListBox1;
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        QCOMPARE(shown, expected);
    }

    void aboutPageTexts() {
        TAboutDlg* dlg = dialog();
        QCOMPARE(dlg->Label7->text(), QString("Kelvane1.1"));
        QVERIFY(!dlg->Image1->pixmap().isNull());
        QCOMPARE(dlg->Label6->text(), QString("Email:"));
        for (QLabel* l : {dlg->Label1, dlg->Label2, dlg->Label3, dlg->Label4, dlg->Label5})
            QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));

        // The sections in their order.
        const QString text = dlg->Memo1->toPlainText();
        QVERIFY(text.startsWith("Kelvane V1.1\n"));
        qsizetype at = 0;
        for (const char* heading :
             {"程序使用说明：", "安装与启动", "一、运行环境", "二、安装方法", "三、软件启动运行",
              "四、安装盘文件", "初始设置", "界面介绍：", "16、退出",
              "计算公式一：按自动开关整定电流计算", "计算公式二：按自动开关灵敏度计算",
              "计算公式三：按线路压降计算", "电缆数据库格式：", "八、"}) {
            const qsizetype next = text.indexOf(QString::fromUtf8(heading), at);
            QVERIFY2(next >= at, heading);
            at = next;
        }
        // The sample file it names is one that ships, and the data are said to
        // be sample data to check against the maker's catalogue.
        const QString sample = QStringLiteral("YJV-0.6／1kV 4芯铜电缆.txt");
        QVERIFY(text.contains(sample));
        QVERIFY(QFileInfo::exists(QStringLiteral(KELVANE_SOURCE_DIR "/LIB/") + sample));
        QVERIFY(text.contains("示例数据"));
        QVERIFY(text.contains("产品样本逐项核对"));
    }

    // Nothing cut off at the font in use: every label gets the width its text
    // needs, and the pages keep the sample chart's whole frame.
    void everythingFits() {
        TAboutDlg* dlg = dialog();
        for (int page : {0, 1}) {
            dlg->PageControl1->setCurrentIndex(page);
            dlg->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg));
            for (QLabel* l : dlg->findChildren<QLabel*>()) {
                if (l->isVisible())
                    QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->objectName()));
            }
        }
        // The legend needs no scrolling: its last line is in view.
        QListWidget* legend = dlg->ListBox1;
        QVERIFY(legend->viewport()->rect().contains(
            legend->visualItemRect(legend->item(legend->count() - 1))));
        QCOMPARE(dlg->Image2->size(), TAboutDlg::chartFrameSize());
        QVERIFY(dlg->rect().contains(dlg->OKBtn->geometry()));
        QVERIFY(dlg->width() >= 449 && dlg->height() >= 288);
        dlg->hide();
    }

    // The picture is a real calculation over the sample cable type, drawn by the
    // result chart: both bar series hold passing and failing sections.
    void sampleChartIsACalculation() {
        const kelvane::ChartData data = kelvane::sampleChartData();
        QVERIFY(data.series1.count() >= 10);
        auto has = [](const kelvane::ChartSeries& s, kelvane::Rgb c) {
            return std::any_of(s.points.begin(), s.points.end(),
                               [c](const kelvane::ChartPoint& p) { return p.color == c; });
        };
        QVERIFY(has(data.series1, kelvane::colors::clRed));
        QVERIFY(has(data.series1, kelvane::colors::clBlue));
        QVERIFY(has(data.series2, kelvane::colors::clGray));
        QVERIFY(has(data.series2, kelvane::colors::clSilver));
        QVERIFY(has(data.series3, kelvane::colors::clYellow));
        QVERIFY(has(data.series3, kelvane::colors::clWhite));

        const QImage picture =
            dialog()->Image2->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), TAboutDlg::chartFrameSize());
        QVERIFY(countPixels(picture, qRgb(255, 0, 0)) > 20);
        QVERIFY(countPixels(picture, qRgb(0, 0, 255)) > 20);
    }
};

QTEST_MAIN(HelpTest)
#include "mainwindow_help_test.moc"
