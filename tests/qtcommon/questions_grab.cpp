// SPDX-License-Identifier: GPL-3.0-or-later
// questions_grab: pictures of the questions asked before work is destroyed, as
// the real message boxes show them over the real windows, for a person to
// check the look (not a test):
//
//     questions_grab <output folder>
//
// kelvane-replace.png: Kelvane's first Save onto a result file of an earlier
// run (替换 / 追加 / 取消); lumoset-unsaved.png: Lumoset's 退出 with an edited
// grid (保存 / 不保存 / 取消). Each box is answered 取消 once pictured. Run it
// under xvfb-run for the desktop's fonts, or with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "common/gbk.h"
#include "kelvane/app/application.h"
#include "kelvane/app/mainwindow.h"
#include "lumoset/application.h"
#include "lumoset/editorwindow.h"
#include "qtcommon/qtuiservices.h"
#include "qtcommon/uiservices.h"

namespace {

// The real message boxes, with the file dialogs answered by the script.
class ScriptedFiles final : public qtcommon::UiServices {
  public:
    QString saveAnswer;

    void showError(QWidget* p, const QString& t) override { m_real.showError(p, t); }
    void showInformation(QWidget* p, const QString& c, const QString& t) override {
        m_real.showInformation(p, c, t);
    }
    void showWarning(QWidget* p, const QString& c, const QString& t) override {
        m_real.showWarning(p, c, t);
    }
    void beep() override {}
    std::optional<QString> getOpenFileName(QWidget*, const qtcommon::FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> getSaveFileName(QWidget*, const qtcommon::FileDialogRequest&) override {
        return saveAnswer;
    }
    QString inputBox(QWidget*, const QString&, const QString&, const QString& text) override {
        return text;
    }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void printPreview(QWidget*, QPrinter&, const std::function<void(QPrinter&)>&) override {}
    QStringList fontFamilies() override { return m_real.fontFamilies(); }
    int ask(QWidget* p, const qtcommon::Question& q) override { return m_real.ask(p, q); }

  private:
    qtcommon::QtUiServices m_real;
};

// Once the next message box is up, saves its picture as `file` and presses 取消.
void pictureNextBox(const QString& file, bool& saved) {
    QTimer::singleShot(300, [file, &saved] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            std::fprintf(stderr, "no question for %s\n", qPrintable(file));
            return;
        }
        // The box alone: without a window manager (Xvfb) it has no frame of
        // its own to set it apart from the window behind it.
        const QPixmap picture = box->grab();
        saved = picture.save(file);
        std::printf("%s%s\n", saved ? "" : "cannot write ", qPrintable(file));
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("取消"))
                button->click();
    });
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: questions_grab <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    // Nothing of a real home is read or written.
    qputenv("XDG_CONFIG_HOME", work.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", work.filePath("data").toUtf8());
    ScriptedFiles services;
    qtcommon::setUiServices(&services);
    bool keptKelvane = false, keptLumoset = false;

    {
        kelvane::setUpApplication(app);
        QDir().mkpath(work.filePath("LIB"));
        write(work.filePath("LIB/YJV.txt"),
              "16 19.8 812.4 94 106 1.15 0.08 3.45 0.16 40 25 0.7 1.2 90\r\n");
        const QString results = work.filePath("配电箱AP1计算结果.txt");
        write(results, QByteArray::fromStdString(
                           common::utf8ToGbk("\r\n第1次保存计算结果 2024年6月7日 14:03:05\r\n"
                                             "用户: 计算结果: 截面 S = 16 平方\r\n")));
        services.saveAnswer = results;
        kelvane::TfrmFace face(work.path());
        face.show();
        if (!QTest::qWaitForWindowExposed(&face))
            return 1;
        pictureNextBox(out.filePath("kelvane-replace.png"), keptKelvane);
        face.findChild<QToolButton*>("btnSave")->click();
    }
    {
        lumoset::setUpApplication();
        const QString cable = work.filePath("YJV22-0.6／1kV 4芯铜电缆.txt");
        write(cable, "35 12 250 30 40 2.5 0.1 5.1 0.2 30 25 0.7 1.2 70\r\n");
        lumoset::TfrmSJK window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        window.openFile(cable);
        window.btnInsertClick();
        pictureNextBox(out.filePath("lumoset-unsaved.png"), keptLumoset);
        window.findChild<QPushButton*>("btnExit")->click();
    }
    qtcommon::setUiServices(nullptr);
    return keptKelvane && keptLumoset ? 0 : 1;
}
