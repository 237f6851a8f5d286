// SPDX-License-Identifier: GPL-3.0-or-later
#include "kelvane/app/titleblockdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qtcommon/qstrings.h"

namespace kelvane {
namespace {

using qtcommon::toQString;
using qtcommon::toStdString;

// Sets the widget's object name and returns the same pointer, so each field below can be created,
// named and stored in one statement. The name must be Latin-1 text.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The stages a design institute's sheets name; any other can be typed.
const QStringList kStages = {QStringLiteral("方案设计"), QStringLiteral("初步设计"),
                             QStringLiteral("施工图设计")};

}  // namespace

// The window flags give a title bar and a close button only. Together with the fixed-size layout
// at the end, they keep the dialog at one size. Each field starts with the matching value from
// `entries`.
TTitleBlockDlg::TTitleBlockDlg(const TitleBlock& entries, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint) {
    setObjectName(QStringLiteral("TitleBlockDlg"));
    setWindowTitle(QStringLiteral("计算书标题栏"));
    setModal(true);
    // The width of one CJK glyph is used as the unit for minimum widths, so these scale with the
    // font: the project field is 22 glyphs wide, name fields 9 and date fields 7.
    const int em = fontMetrics().horizontalAdvance(QStringLiteral("工"));

    auto* project = new QGroupBox(QStringLiteral("工程"), this);
    auto* form = new QFormLayout(project);
    m_project = named(new QLineEdit(toQString(entries.project), project), "editProject");
    m_project->setMinimumWidth(22 * em);
    m_subproject = named(new QLineEdit(toQString(entries.subproject), project), "editSubproject");
    m_stage = named(new QComboBox(project), "cmbStage");
    // The combo box is editable, so setCurrentText below shows `entries.stage` even when it is
    // none of the three listed stages, and any typed stage comes back through currentText().
    m_stage->setEditable(true);
    m_stage->addItems(kStages);
    m_stage->setCurrentText(toQString(entries.stage));
    m_number = named(new QLineEdit(toQString(entries.number), project), "editNumber");
    form->addRow(QStringLiteral("工程名称:"), m_project);
    form->addRow(QStringLiteral("子项:"), m_subproject);
    form->addRow(QStringLiteral("设计阶段:"), m_stage);
    form->addRow(QStringLiteral("编号:"), m_number);

    auto* signatures = new QGroupBox(QStringLiteral("签署"), this);
    auto* grid = new QGridLayout(signatures);
    grid->addWidget(new QLabel(QStringLiteral("姓名"), signatures), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("日期"), signatures), 0, 2);
    // given, roles, nameIds and dateIds are parallel arrays: index 0 is calculated, 1 checked and
    // 2 approved. Signer i goes in grid row i + 1, because row 0 holds the 姓名 and 日期 headers over
    // columns 1 and 2.
    const SheetSignature* given[3] = {&entries.calculatedBy, &entries.checkedBy,
                                      &entries.approvedBy};
    const char* roles[3] = {"计算:", "校对:", "审核:"};
    const char* nameIds[3] = {"editCalculatedBy", "editCheckedBy", "editApprovedBy"};
    const char* dateIds[3] = {"editCalculatedDate", "editCheckedDate", "editApprovedDate"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf8(roles[i]), signatures), i + 1, 0);
        m_names[i] = named(new QLineEdit(toQString(given[i]->name), signatures), nameIds[i]);
        m_dates[i] = named(new QLineEdit(toQString(given[i]->date), signatures), dateIds[i]);
        m_names[i]->setMinimumWidth(9 * em);
        m_dates[i]->setMinimumWidth(7 * em);
        grid->addWidget(m_names[i], i + 1, 1);
        grid->addWidget(m_dates[i], i + 1, 2);
    }
    // If the grid is wider than its contents, names get three parts of the extra width and dates
    // two.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);

    auto* buttons = new QDialogButtonBox(this);
    named(buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole), "btnOK");
    named(buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole), "btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(project);
    layout->addWidget(signatures);
    layout->addWidget(new QLabel(QStringLiteral("留空的栏目在计算书上留作手写。"), this));
    layout->addWidget(buttons);
    // SetFixedSize locks the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads the fields back in the same index order the constructor used. Each value is trimmed, so a
// field holding only spaces comes back empty, like one left blank for handwriting.
TitleBlock TTitleBlockDlg::entries() const {
    TitleBlock t;
    t.project = toStdString(m_project->text().trimmed());
    t.subproject = toStdString(m_subproject->text().trimmed());
    t.stage = toStdString(m_stage->currentText().trimmed());
    t.number = toStdString(m_number->text().trimmed());
    SheetSignature* out[3] = {&t.calculatedBy, &t.checkedBy, &t.approvedBy};
    for (int i = 0; i < 3; ++i) {
        out[i]->name = toStdString(m_names[i]->text().trimmed());
        out[i]->date = toStdString(m_dates[i]->text().trimmed());
    }
    return t;
}

}  // namespace kelvane
