// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TOKBottomDlg: Lumoset's help window, stating the rules of a cable data file.
// One instance lives as long as the main window; it opens beside it without
// blocking it and OK only hides it, so the memo, which the user may type into,
// keeps its text until the program ends.

#include <QDialog>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace lumoset {

class TOKBottomDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is already open.
    void showHelp();

  public slots:
    void OKBtnClick();

  private:
    QFrame* Panel1;
    QPlainTextEdit* Memo1;
    QPushButton* OKBtn;
};

}  // namespace lumoset
