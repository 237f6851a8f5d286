// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/mainwindowcontrols.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>

#include "common/numbertext.h"
#include "kelvane/app/cosspinedit.h"
#include "kelvane/app/toolicons.h"
#include "kelvane/chart/chartview.h"
#include "kelvane/core/loadcurrent.h"
#include "kelvane/core/startinputs.h"

namespace kelvane {
namespace {

// Design sizes are for a 13-pixel font; larger fonts widen the boxes with them.
class Scale {
  public:
    explicit Scale(const QWidget* form)
        : m_factor(std::max(1.0, QFontMetricsF(form->font()).height() / 16.0)) {}
    int operator()(int designPixels) const { return qRound(designPixels * m_factor); }

  private:
    double m_factor;
};

QString tr8(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QFrame* panel(QWidget* parent, const char* name, bool bevel) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    if (bevel) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    return frame;
}

template <typename Layout>
Layout* tightLayout(QWidget* owner, int margin = 0, int spacing = 0) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

// Speed buttons take no focus, so clicking one never runs a box's exit check.
QToolButton* speedButton(QWidget* parent, const char* name, const QIcon& icon, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tr8(hint));
    return button;
}

QToolButton* speedButton(QWidget* parent, const char* name, ToolIcon icon, const char* hint) {
    return speedButton(parent, name, toolIcon(icon), hint);
}

QLabel* label(QWidget* parent, const char* text) {
    return new QLabel(tr8(text), parent);
}

QLineEdit* edit(QWidget* parent, const char* name, std::string_view text, const char* hint,
                int maxLength, int width) {
    auto* box =
        new QLineEdit(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tr8(hint));
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
    }
    box->setMinimumWidth(width);
    // Characters come only as key presses, so the numeric key filter sees each one.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    return box;
}

// QSpinBox takes the pace of its held arrows from its style; this one gives it
// the pace of every other spin arrow in the window.
class SpinRepeatStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold) {
            return kSpinRepeatDelayMs;
        }
        if (hint == SH_SpinBox_ClickAutoRepeatRate) {
            return kSpinRepeatIntervalMs;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QSpinBox* temperatureSpin(QWidget* parent, int width) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("seditTemperature"));
    spin->setRange(kLimits.temperatureMin, kLimits.temperatureMax);
    spin->setSingleStep(kLimits.temperatureStep);
    spin->setValue(0);
    spin->setMinimumWidth(width);
    // The widget keeps a guarded pointer to its style, so owning it is safe.
    auto* style = new SpinRepeatStyle(QApplication::style()->name());
    style->setParent(spin);
    spin->setStyle(style);
    return spin;
}

template <typename Items>
QComboBox* dropDownList(QWidget* parent, const char* name, const Items& items, int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (std::string_view item : items) {
        box->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    box->setMinimumWidth(width);
    box->setMaxVisibleItems(16);
    return box;
}

QAction* radioItem(QMenu* menu, QActionGroup* group, const char* name, const char* caption,
                   const char* hint, bool checked) {
    auto* action = menu->addAction(tr8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tr8(hint));  // the value the item stands for
    action->setCheckable(true);
    action->setChecked(checked);
    group->addAction(action);
    return action;
}

QMenu* coefficientMenu(QWidget* form) {
    auto* menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("JZPopupMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    // The item of the start coefficient is checked.
    const long double start = common::parseNumberToken<long double>(kStart.editCoefficient);
    const auto item = [&](const char* name, const char* caption, const char* value) {
        radioItem(menu, group, name, caption, value,
                  common::parseNumberToken<long double>(value) == start);
    };
    item("JZ04", "0.4 极端气候", "0.4");
    item("JZ05", "0.5 桥架(中密)、山区丘陵干燥", "0.5");
    item("JZ06", "0.6 桥架(稀疏)、排管、华北东北", "0.6");
    item("JZ07", "0.7 直埋、地沟、华东华南", "0.7");
    item("JZ08", "0.8 穿管", "0.8");
    item("JZ09", "1.0 不校正", "1.0");
    return menu;
}

// The coefficient menu's last item opens the coefficient calculator; it is
// no radio item, so the marks stay as the value items set them.
QAction* coefficientCalculatorItem(QMenu* menu) {
    menu->addSeparator();
    auto* action = menu->addAction(tr8("计算校正系数…"));
    action->setObjectName(QStringLiteral("JZCalc"));
    return action;
}

QMenu* tripMultipleMenu(QWidget* form) {
    auto* menu = new QMenu(form);
    menu->setObjectName(QStringLiteral("KiPopupMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    static const char* const names[] = {"JZ3", "JZ4", "JZ5",  "JZ6",  "JZ7",
                                        "JZ8", "JZ9", "JZ10", "JZ11", "JZ12"};
    for (int multiple = 3; multiple <= 12; ++multiple) {
        const QByteArray caption = QByteArray::number(multiple) + "倍";
        const QByteArray hint = QByteArray::number(multiple);
        radioItem(menu, group, names[multiple - 3], caption.constData(), hint.constData(),
                  multiple == kStart.Ki);
    }
    return menu;
}

void buildToolBar(FaceControls& c, const Scale& s) {
    auto* bar = tightLayout<QHBoxLayout>(c.Panel2, 0, 0);
    bar->setContentsMargins(s(6), 2, s(6), 2);
    c.btnSave = speedButton(c.Panel2, "btnSave", ToolIcon::Save, "存盘");
    c.btnSaveAs = speedButton(c.Panel2, "btnSaveAs", ToolIcon::SaveAs, "另存为...");
    c.btnPrint = speedButton(c.Panel2, "btnPrint", ToolIcon::Print, "打印");
    c.btnJZ = speedButton(c.Panel2, "btnJZ", ToolIcon::Coefficient, "校正系数快捷...");
    c.btnIdz3K = speedButton(c.Panel2, "btnIdz3K", ToolIcon::TripMultiple, "自动开关瞬动倍数");
    c.btnJS = speedButton(c.Panel2, "btnJS", ToolIcon::Calculate, "计算");
    c.btnLog = speedButton(c.Panel2, "btnLog", ToolIcon::UserName, "用户名");
    c.btnHelp = speedButton(c.Panel2, "btnHelp", ToolIcon::Help, "帮助");
    c.btnExit = speedButton(c.Panel2, "btnExit", ToolIcon::Exit, "退出");
    c.btnShow = speedButton(c.Panel2, "btnShow", ToolIcon::Chart, "图表");
    // Spread evenly over the bar, as on the designed 357-pixel panel.
    QToolButton* const buttons[] = {c.btnSave, c.btnSaveAs, c.btnPrint, c.btnJZ,   c.btnIdz3K,
                                    c.btnJS,   c.btnLog,    c.btnHelp,  c.btnExit, c.btnShow};
    for (QToolButton* button : buttons) {
        if (button != buttons[0]) {
            bar->addStretch(1);
        }
        bar->addWidget(button);
    }
}

QGroupBox* buildPowerGroup(QWidget* parent, FaceControls& c, const Scale& s) {
    auto* group = new QGroupBox(tr8("计算功率输入:"), parent);
    group->setObjectName(QStringLiteral("GroupBox5"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(s(4));
    c.editPjs = edit(group, "editPjs", kStart.editPjs, "建议1000KW以内", 5, s(61));
    c.seditCOS = new TCosSpinEdit(group);
    c.seditCOS->setObjectName(QStringLiteral("seditCOS"));
    c.seditCOS->setMinValue(kLimits.cosMinPercent);
    c.seditCOS->setMaxValue(kLimits.cosMaxPercent);
    c.seditCOS->setIncrement(kLimits.cosStepPercent);
    c.seditCOS->setValue(kStart.seditCOS);
    c.seditCOS->setMinimumWidth(s(85));
    c.cmbPhase = dropDownList(group, "cmbPhase", kPhaseItems, s(85));
    c.labCurrent = new QLabel(QStringLiteral("labCurrent"), group);
    c.labCurrent->setObjectName(QStringLiteral("labCurrent"));

    grid->addWidget(label(group, "计算功率:"), 0, 0);
    grid->addWidget(c.editPjs, 0, 1);
    grid->addWidget(label(group, "KW"), 0, 2);
    grid->addWidget(label(group, "功率因素:"), 1, 0);
    grid->addWidget(c.seditCOS, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(label(group, "相位:"), 2, 0);
    grid->addWidget(c.cmbPhase, 2, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(label(group, "计算电流:"), 3, 0);
    grid->addWidget(c.labCurrent, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    return group;
}

QGroupBox* buildBreakerGroup(QWidget* parent, FaceControls& c, const Scale& s) {
    auto* group = new QGroupBox(tr8("自动开关整定电流输入:"), parent);
    group->setObjectName(QStringLiteral("GroupBox6"));
    auto* row = new QHBoxLayout(group);
    row->setSpacing(s(4));
    c.cmbSwitchCurrent = dropDownList(group, "cmbSwitchCurrent", kSwitchCurrentItems, s(101));
    // The same picture as the tool bar's btnIdz3K, drawn once for both.
    c.btnIdz3K2 = speedButton(group, "btnIdz3K2", c.btnIdz3K->icon(), "自动开关瞬动倍数");
    row->addWidget(c.cmbSwitchCurrent);
    row->addWidget(label(group, "A"));
    row->addStretch(1);
    row->addWidget(c.btnIdz3K2);
    return group;
}

QGroupBox* buildLineGroup(QWidget* parent, FaceControls& c, const Scale& s) {
    auto* group = new QGroupBox(tr8("线路电压降输入:"), parent);
    group->setObjectName(QStringLiteral("GroupBox7"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(s(4));
    c.editVoltageDrop =
        edit(group, "editVoltageDrop", kStart.editVoltageDrop, "建议15％以内", 0, s(69));
    c.editLength = edit(group, "editLength", kStart.editLength, "建议1500米以内", 5, s(69));
    c.cmbPosition = dropDownList(group, "cmbPosition", kPositionItems, s(77));
    c.seditTemperature = temperatureSpin(group, s(69));
    c.btnJZMore = new QToolButton(group);
    c.btnJZMore->setObjectName(QStringLiteral("btnJZMore"));
    c.btnJZMore->setText(tr8("校正系数:"));
    c.btnJZMore->setToolTip(tr8("详细..."));
    c.btnJZMore->setAutoRaise(true);
    c.btnJZMore->setFocusPolicy(Qt::NoFocus);
    c.editCoefficient =
        edit(group, "editCoefficient", kStart.editCoefficient, "建议0.4~0.9", 0, s(69));

    grid->addWidget(label(group, "允许电压降:"), 0, 0);
    grid->addWidget(c.editVoltageDrop, 0, 1);
    grid->addWidget(label(group, "%"), 0, 2);
    grid->addWidget(label(group, "线路长度:"), 1, 0);
    grid->addWidget(c.editLength, 1, 1);
    grid->addWidget(label(group, "米"), 1, 2);
    grid->addWidget(label(group, "敷设位置:"), 2, 0);
    grid->addWidget(c.cmbPosition, 2, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(label(group, "环境温度:"), 3, 0);
    grid->addWidget(c.seditTemperature, 3, 1);
    grid->addWidget(label(group, "度"), 3, 2);
    grid->addWidget(c.btnJZMore, 4, 0, Qt::AlignLeft);
    grid->addWidget(c.editCoefficient, 4, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

void buildCablePanel(FaceControls& c, const Scale& s) {
    QWidget* p = c.Panel11;
    auto* grid = tightLayout<QGridLayout>(p, s(4), s(4));
    c.cmbCableType = new QComboBox(p);
    c.cmbCableType->setObjectName(QStringLiteral("cmbCableType"));
    c.cmbCableType->setToolTip(tr8("可使用“Lumoset”修改电缆数据"));
    c.cmbCableType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.cmbCableType->setMinimumContentsLength(12);
    c.cmbCableType->setMaxVisibleItems(16);
    c.btnCableMore = new QToolButton(p);
    c.btnCableMore->setObjectName(QStringLiteral("btnCableMore"));
    c.btnCableMore->setText(QStringLiteral(">>"));
    c.btnCableMore->setToolTip(tr8("详细..."));
    c.btnCableMore->setAutoRaise(true);
    c.btnCableMore->setFocusPolicy(Qt::NoFocus);

    c.JGMemo = new QPlainTextEdit(p);
    c.JGMemo->setObjectName(QStringLiteral("JGMemo"));
    c.JGMemo->setReadOnly(true);
    c.JGMemo->setTabChangesFocus(true);
    c.JGMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    c.JGMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.JGMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.JGMemo->setMinimumSize(s(240), s(93));

    auto pushButton = [p](const char* name, const char* caption) {
        auto* button = new QPushButton(tr8(caption), p);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    c.btnHelp2 = pushButton("btnHelp2", "帮助");
    c.btnCalc = pushButton("btnCalc", "计算");
    c.btnExit2 = pushButton("btnExit2", "退出");
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(s(6));
    buttons->addWidget(c.btnHelp2);
    buttons->addWidget(c.btnCalc);
    buttons->addWidget(c.btnExit2);
    buttons->addStretch(1);

    grid->addWidget(label(p, "电缆"), 0, 0);
    grid->addWidget(c.cmbCableType, 0, 1);
    grid->addWidget(c.btnCableMore, 0, 2, Qt::AlignLeft);
    grid->addWidget(label(p, "结果"), 1, 0, 1, 2);
    grid->addWidget(c.JGMemo, 2, 0, 1, 2);
    grid->addLayout(buttons, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

QFrame* readOut(QWidget* parent, const char* panelName, const char* titleName, const char* title,
                const char* valueName, QLabel*& titleLabel, QLabel*& valueLabel) {
    QFrame* frame = panel(parent, panelName, true);
    auto* column = tightLayout<QVBoxLayout>(frame, 1, 0);
    titleLabel = new QLabel(tr8(title), frame);
    titleLabel->setObjectName(QString::fromLatin1(titleName));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setAutoFillBackground(true);  // the read-out colours it by pass or fail
    valueLabel = new QLabel(frame);
    valueLabel->setObjectName(QString::fromLatin1(valueName));
    valueLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(titleLabel);
    column->addWidget(valueLabel, 1);
    return frame;
}

void buildOutputSide(FaceControls& c, const Scale& s) {
    auto* column = tightLayout<QVBoxLayout>(c.outPanel);
    QFrame* panel5 = panel(c.outPanel, "Panel5", true);
    auto* strip = tightLayout<QHBoxLayout>(panel5, 1, s(2));

    QFrame* panel6 = panel(panel5, "Panel6", false);
    auto* zoom = tightLayout<QHBoxLayout>(panel6, 0, s(4));
    zoom->setContentsMargins(s(3), 0, s(3), 0);
    c.btnZoomIn = speedButton(panel6, "btnZoomIn", ToolIcon::ZoomIn, "放大");
    c.btnZoomOut = speedButton(panel6, "btnZoomOut", ToolIcon::ZoomOut, "缩小");
    c.btnZoomRes = speedButton(panel6, "btnZoomRes", ToolIcon::ZoomReset, "还原");
    c.btnLabel = speedButton(panel6, "btnLabel", ToolIcon::Legend, "曲线图例");
    for (QToolButton* b : {c.btnZoomIn, c.btnZoomOut, c.btnZoomRes, c.btnLabel}) {
        zoom->addWidget(b);
    }

    QFrame* panel7 = panel(panel5, "Panel7", false);
    auto* readOuts = tightLayout<QHBoxLayout>(panel7, 0, s(2));
    QFrame* left = readOut(panel7, "pShowL", "sShowL", "校正电流:", "ShowL", c.sShowL, c.ShowL);
    QFrame* middle = readOut(panel7, "pShowM", "sShowM", "电压降长:", "ShowM", c.sShowM, c.ShowM);
    QFrame* right = readOut(panel7, "pShowR", "sShowR", "灵敏度长:", "ShowR", c.sShowR, c.ShowR);
    left->setMinimumWidth(s(89));
    right->setMinimumWidth(s(96));
    readOuts->addWidget(left);
    readOuts->addWidget(middle, 1);
    readOuts->addWidget(right);

    strip->addWidget(panel6);
    strip->addWidget(panel7, 1);

    c.Panel10 = panel(c.outPanel, "Panel10", false);
    c.Panel10->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);  // the chart's lowered bevel
    auto* chartPlace = tightLayout<QVBoxLayout>(c.Panel10);
    // The chart brings its own hint ("鼠标右键拖动") and draws every pixel itself.
    c.Chart1 = new chart::ChartView(c.Panel10);
    c.Chart1->setObjectName(QStringLiteral("Chart1"));
    chartPlace->addWidget(c.Chart1);

    column->addWidget(panel5);
    column->addWidget(c.Panel10, 1);
}

}  // namespace

FaceControls buildFaceControls(QWidget* form) {
    const Scale s(form);
    FaceControls c;
    auto* halves = tightLayout<QHBoxLayout>(form);

    c.InPanel = panel(form, "InPanel", false);
    auto* inColumn = tightLayout<QVBoxLayout>(c.InPanel);
    c.Panel2 = panel(c.InPanel, "Panel2", true);
    buildToolBar(c, s);

    QFrame* panel9 = panel(c.InPanel, "Panel9", false);
    auto* middle = tightLayout<QHBoxLayout>(panel9, s(2), s(4));
    QFrame* panel12 = panel(panel9, "Panel12", false);
    auto* leftColumn = tightLayout<QVBoxLayout>(panel12, 0, s(2));
    QFrame* panel14 = panel(panel12, "Panel14", false);
    c.GroupBox5 = buildPowerGroup(panel14, c, s);
    tightLayout<QVBoxLayout>(panel14)->addWidget(c.GroupBox5);
    QFrame* panel15 = panel(panel12, "Panel15", false);
    c.GroupBox6 = buildBreakerGroup(panel15, c, s);
    tightLayout<QVBoxLayout>(panel15)->addWidget(c.GroupBox6);
    leftColumn->addWidget(panel14);
    leftColumn->addWidget(panel15);
    leftColumn->addStretch(1);
    QFrame* panel13 = panel(panel9, "Panel13", false);
    auto* rightColumn = tightLayout<QVBoxLayout>(panel13);
    c.GroupBox7 = buildLineGroup(panel13, c, s);
    rightColumn->addWidget(c.GroupBox7);
    rightColumn->addStretch(1);
    middle->addWidget(panel12);
    middle->addWidget(panel13);

    c.Panel11 = panel(c.InPanel, "Panel11", false);
    buildCablePanel(c, s);

    inColumn->addWidget(c.Panel2);
    inColumn->addWidget(panel9);
    inColumn->addWidget(c.Panel11, 1);
    c.InPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    c.outPanel = panel(form, "outPanel", false);
    buildOutputSide(c, s);

    halves->addWidget(c.InPanel);
    halves->addWidget(c.outPanel, 1);

    c.JZPopupMenu = coefficientMenu(form);
    c.JZCalc = coefficientCalculatorItem(c.JZPopupMenu);
    c.KiPopupMenu = tripMultipleMenu(form);
    c.btnJZ->setContextMenuPolicy(Qt::CustomContextMenu);

    QWidget* tabOrder[] = {c.editPjs,         c.seditCOS,     c.cmbPhase,    c.cmbSwitchCurrent,
                           c.editVoltageDrop, c.editLength,   c.cmbPosition, c.seditTemperature,
                           c.editCoefficient, c.cmbCableType, c.JGMemo,      c.btnHelp2,
                           c.btnCalc,         c.btnExit2};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    return c;
}

void setStartSize(QWidget* form, const FaceControls& c) {
    const Scale s(form);
    const int inWidth = std::max(s(357), c.InPanel->minimumSizeHint().width());
    c.InPanel->setFixedWidth(inWidth);
    // 750 x 395 is the outer size; the frame and caption take about 8 x 27 of it.
    const QSize wanted(inWidth + s(385), s(368));
    form->resize(wanted.expandedTo(form->minimumSizeHint()));
}

}  // namespace kelvane
