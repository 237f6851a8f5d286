// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of Kelvane's main window, by their documented names, and the
// builder that creates and arranges them. The window's handlers work on these;
// tests and screenshots find the same names as objectName.

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace kelvane {

class TCosSpinEdit;
namespace chart {
class ChartView;
}

struct FaceControls {
    // Input side
    QFrame* InPanel = nullptr;
    QFrame* Panel2 = nullptr;  // tool bar
    QToolButton* btnSave = nullptr;
    QToolButton* btnSaveAs = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnJZ = nullptr;
    QToolButton* btnIdz3K = nullptr;
    QToolButton* btnJS = nullptr;
    QToolButton* btnLog = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* btnExit = nullptr;
    QToolButton* btnShow = nullptr;

    QGroupBox* GroupBox5 = nullptr;  // 计算功率输入
    QLineEdit* editPjs = nullptr;
    TCosSpinEdit* seditCOS = nullptr;
    QComboBox* cmbPhase = nullptr;
    QLabel* labCurrent = nullptr;

    QGroupBox* GroupBox6 = nullptr;  // 自动开关整定电流输入
    QComboBox* cmbSwitchCurrent = nullptr;
    QToolButton* btnIdz3K2 = nullptr;

    QGroupBox* GroupBox7 = nullptr;  // 线路电压降输入
    QLineEdit* editVoltageDrop = nullptr;
    QLineEdit* editLength = nullptr;
    QComboBox* cmbPosition = nullptr;
    QSpinBox* seditTemperature = nullptr;
    QToolButton* btnJZMore = nullptr;
    QLineEdit* editCoefficient = nullptr;

    QFrame* Panel11 = nullptr;  // cable type and result
    QComboBox* cmbCableType = nullptr;
    QToolButton* btnCableMore = nullptr;
    QPlainTextEdit* JGMemo = nullptr;
    QPushButton* btnHelp2 = nullptr;
    QPushButton* btnCalc = nullptr;
    QPushButton* btnExit2 = nullptr;

    // Output side
    QFrame* outPanel = nullptr;
    QToolButton* btnZoomIn = nullptr;
    QToolButton* btnZoomOut = nullptr;
    QToolButton* btnZoomRes = nullptr;
    QToolButton* btnLabel = nullptr;
    QLabel* sShowL = nullptr;
    QLabel* ShowL = nullptr;
    QLabel* sShowM = nullptr;
    QLabel* ShowM = nullptr;
    QLabel* sShowR = nullptr;
    QLabel* ShowR = nullptr;
    QFrame* Panel10 = nullptr;
    chart::ChartView* Chart1 = nullptr;

    // Quick menus
    QMenu* JZPopupMenu = nullptr;
    QAction* JZCalc = nullptr;  // 计算校正系数…, the coefficient menu's last item
    QMenu* KiPopupMenu = nullptr;
};

// Creates every control inside `form` (which gets a layout), with captions,
// hints as tool tips, items, design values and tab order. Connects nothing.
FaceControls buildFaceControls(QWidget* form);

// The size the window opens with: 750 x 395 at the design font, grown with the
// font in use and never below what the layout needs.
void setStartSize(QWidget* form, const FaceControls& c);

}  // namespace kelvane
