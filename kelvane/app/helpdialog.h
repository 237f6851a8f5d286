// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAboutDlg: Kelvane's help window, which is also its About box. Page "关于..."
// names the program, credits the maker and holds the usage instructions; page
// "直方图" explains the colours of the result chart with a legend and a sample
// chart drawn by the chart itself. The main window creates one, hidden, and
// shows it modally from its help buttons; the page last shown stays selected.

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kelvane {

class TAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutDlg(QWidget* parent = nullptr);

    // The frame the sample chart is stretched to.
    static constexpr QSize chartFrameSize() { return {225, 213}; }

    // The controls by their documented names, for tests and pictures.
    QFrame* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* OKBtn = nullptr;

    QLabel* Image1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    QListWidget* ListBox1 = nullptr;
    QLabel* Image2 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildAboutPage();
    QWidget* buildLegendPage();
    QFrame* buildButtonStrip();
};

}  // namespace kelvane
